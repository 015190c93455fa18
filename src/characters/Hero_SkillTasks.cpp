#include <memory>
#include <utility>

#include "characters/Hero.h"
#include "core/GControl.h"
#include "enemies/ActionEffect.h"
#include "enemies/Bullet.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/QVManagerSound.h"
#include "run/BattleMain.h"

// The hero's skill tasks. Every wait is in game seconds. What each task checks
// after a wait is part of how skills interrupt one another: a base attack
// gives up once another skill owns `state`; the upper attack, the sword wave
// and the dash run to their end and then stop whatever skill is current.

namespace {

using Skill = SkillSystem::ActiveSkillSkills;

void PlaySkillSound(QVManagerSound::SOUND_ID sound) {
    if (sound != QVManagerSound::SOUND_ID::NONE) QVManagerSound::Ins().PlaySound(sound);
}

// A wait for landing ends after this long in the air whatever holds the hero,
// and after this long hanging still in the air, free to fall.
constexpr float LANDING_WAIT_SECONDS = 5.0f;
constexpr float HANGING_SECONDS = 0.25f;
// Below this squared speed the body stands still.
constexpr float STILL_SQUARED_SPEED = 1e-10f;

}  // namespace

bool Hero::WaitsToLand(float& inAir, float& still) {
    if (ground) return false;
    const float dt = GControl::deltaTime();
    inAir += dt;
    // A body held in place on purpose (an attack in the air) is not hanging.
    const engine::Rigidbody2D* rb = getThisRigidbody2D();
    const bool free = rb && (rb->constraints & engine::RigidbodyConstraints2D::FreezePosition) == 0;
    const engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
    still = free && v.x * v.x + v.y * v.y < STILL_SQUARED_SPEED ? still + dt : 0;
    return still < HANGING_SECONDS && inAir < LANDING_WAIT_SECONDS;
}

void Hero::ShowEffect(const engine::Ref<ActionEffect>& effect,
                      std::shared_ptr<const ActiveSkill> activeSkill) {
    if (ActionEffect* e = effect.get()) e->Init(this, std::move(activeSkill), nullptr);
}

// Until the clip of `table` has played once, another clip took over, or the hero died.
engine::Task Hero::WhileClipPlays(const Clips& table) {
    co_await engine::WaitWhile([this, &table] { return isLive && IsPlaying(table) && !IsCompleteAction(); });
}

engine::Task Hero::RunBaseAttack(std::shared_ptr<ActiveSkill> activeSkill) {
    // The step follows the one running, not the button pressed.
    Skill step = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01;
    const Clips* clips = &attack_begin_Animations;
    const engine::Ref<ActionEffect>* effect = &attack1_Effect;
    if (state == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02) {
        step = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03;
        clips = &attack_end_Animations;
        effect = &attack3_Effect;
    } else if (state == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01) {
        step = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02;
        clips = &attack_middle_Animations;
        effect = &attack2_Effect;
    }
    state = step;
    SetAnimation(ClipOf(*clips), false);
    ShowEffect(*effect, nullptr);
    attackTimer = finalStat.attackSpeed;
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    if (!isLive || state != step) co_return;
    IsHitting(activeSkill.get());
    FreezeGravity(finalStat.attackSpeed * attackGravityRate);
    co_await engine::WaitForSeconds(finalStat.attackSpeed + activeSkill->restDelay);

    if (isLive && state == step) co_await StopActiveSkill(step);
}

engine::Task Hero::RunHeroJump(std::shared_ptr<ActiveSkill> activeSkill) {
    state = Skill::HERO_ARMING_SWORD_SKILL_JUMP;
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    if (!isLive) co_return;
    if (jumpState == HERO_JUMP_STATE::NONE) {
        SetAnimation(ClipOf(jump_Animations), false);
        jumpState = HERO_JUMP_STATE::ONCE;
    } else if (jumpState == HERO_JUMP_STATE::ONCE) {
        SetAnimation(ClipOf(jump_double_Animations), false);
        jumpState = HERO_JUMP_STATE::DOUBLE;
        ShowEffect(additional_upper_dust_Effect, activeSkill);
    }
    ResetGravity();
    SetVelocity(activeSkill->momentumVelocity);
    PlaySkillSound(activeSkill->playSkillEffectSound);  // the take-off (BATTLE_HERO_JUMP)
    if (jumpState == HERO_JUMP_STATE::ONCE) co_await engine::WaitWhile([this] { return ground; });

    const HERO_JUMP_STATE jumped = jumpState;
    float inAir = 0, still = 0;
    co_await engine::WaitWhile([this, &inAir, &still] { return WaitsToLand(inAir, still); });
    co_await engine::WaitForSeconds(activeSkill->restDelay);

    // A later jump owns the landing.
    if (jumpState != jumped) co_return;
    jumpState = HERO_JUMP_STATE::NONE;
    if (isLive && state == Skill::HERO_ARMING_SWORD_SKILL_JUMP) {
        state = Skill::None;
        Idle();
    }
}

engine::Task Hero::RunAdditionalUpper(std::shared_ptr<ActiveSkill> activeSkill) {
    state = Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER;
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    SetAnimation(ClipOf(additional_upper_Animations), false);
    ResetGravity();
    ShowEffect(additional_upper_dust_Effect, nullptr);
    if (additional_upper_splash_Effect) {
        ShowEffect(additional_upper_splash_Effect, nullptr);
        IsHitting(activeSkill.get());
    }
    SetVelocity(activeSkill->momentumVelocity);
    co_await engine::WaitForSeconds(activeSkill->restDelay);

    co_await WhileClipPlays(additional_upper_Animations);
    co_await StopActiveSkill(state);
}

engine::Task Hero::RunGroundHit(std::shared_ptr<ActiveSkill> activeSkill) {
    state = Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT;
    SetAnimation(ClipOf(ground_hit_Animations), false);
    FreezeGravity(activeSkill->hitDelay);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    if (!isLive) co_return;
    ShowEffect(ground_hit_falling_Effect, nullptr);
    // The hold ends on this very frame, after this task: a body still frozen
    // would drop the plunge's velocity, so it is let go first.
    ResetGravity();
    SetVelocity(activeSkill->momentumVelocity);
    float inAir = 0, still = 0;
    co_await engine::WaitWhile([this, &inAir, &still] { return WaitsToLand(inAir, still); });

    if (ground_hit_explosion_Effect) {
        ShowEffect(ground_hit_explosion_Effect, nullptr);
        IsHitting(activeSkill.get());
    }
    co_await engine::WaitForSeconds(activeSkill->restDelay);

    co_await WhileClipPlays(ground_hit_Animations);
    state = Skill::None;
    if (isLive) Idle();
}

engine::Task Hero::RunMagicWave(std::shared_ptr<ActiveSkill> activeSkill) {
    state = Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE;
    bulletTimer = activeSkill->hitDelay;
    SetAnimation(ClipOf(sword_wave_Animations), false);
    FreezeGravity(activeSkill->hitDelay);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    if (magic_wave_Bullet) {
        BattleMain* battle = getBattleMain();
        engine::GameObject* panel = battle ? battle->PANEL_EFFECT.get() : nullptr;
        if (engine::GameObject* made = magic_wave_Bullet.Instantiate(scene(), panel)) {
            if (Bullet* wave = made->GetComponent<Bullet>())
                wave->Init(this, activeSkill, nullptr);
            else
                scene().Destroy(made);  // a template without a bullet would only stay there
        }
    }
    co_await engine::WaitForSeconds(activeSkill->restDelay);

    co_await WhileClipPlays(sword_wave_Animations);
    co_await StopActiveSkill(state);
}

engine::Task Hero::RunMomentDash(std::shared_ptr<ActiveSkill> activeSkill) {
    state = Skill::HERO_ARMING_SWORD_SKILL_DASH;
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    SetAnimation(ClipOf(dash_Animations), false);
    DefyGravity(activeSkill->restDelay);
    const engine::Vec2 m = activeSkill->momentumVelocity;
    const float reach = 1 + finalStat.addRollingDistance;
    const float x = m.x * reach;
    SetVelocity({direction == DIRECTION::RIGHT ? x : -x, m.y});
    ShowEffect(dash_dust_Effect, activeSkill);
    PlaySkillSound(activeSkill->playSkillEffectSound);  // BATTLE_HERO_DASH
    co_await engine::WaitForSeconds(activeSkill->restDelay);

    co_await StopActiveSkill(state);
}

engine::Task Hero::StopActiveSkill(Skill id) {
    if (!isLive || state != id) co_return;
    state = Skill::None;
    if (!ground && !IsPlaying(jump_Animations)) {
        SetAnimation(ClipOf(jump_Animations), false);
        co_await engine::WaitWhile([this] { return isLive && !ground && IsPlaying(jump_Animations); });
    }
    if (isLive && ground && state == Skill::None) Idle();
}
