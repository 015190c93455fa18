#include <utility>

#include "enemies/ActionEffect.h"
#include "enemies/Bullet.h"
#include "enemies/Monster.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "run/BattleMain.h"

// The attack gate and the attack task that every monster and boss follows.
// The gate starts a task only while the monster is free and its timer is 0,
// and every task goes on after a wait only while the monster lives and its
// `state` still names the task: a hit that clears `state`, a death or a newer
// attack ends it at its next step, and nothing is undone.

using Skill = SkillSystem::ActiveSkillSkills;

bool Monster::GateFrame(Character* target, const ActiveSkill* chosen) {
    if (!IsTouching(target, chosen)) return false;
    if (skillTimer != 0) {
        if (target) MoveStop();
        return true;
    }
    if (target) {
        const float x = getThisTransform()->position().x;
        const float targetX = target->getThisTransform()->position().x;
        if (direction == DIRECTION::RIGHT && targetX < x)
            TurnToward(DIRECTION::LEFT);
        else if (direction == DIRECTION::LEFT && x < targetX)
            TurnToward(DIRECTION::RIGHT);
    }
    if (isLive && skillTimer == 0 && state == Skill::None && CanStartAttack()) {
        engine::Task task = MakeAttackTask(std::make_shared<const ActiveSkill>(*chosen), target);
        if (task.valid()) {
            if (skill) StopCoroutine(skill);
            skill = StartCoroutine(std::move(task));
        }
    }
    return true;
}

void Monster::TurnToward(DIRECTION side) {
    if (side == DIRECTION::LEFT)
        MoveLeft();
    else
        MoveRight();
}

engine::Task Monster::MakeAttackTask(std::shared_ptr<const ActiveSkill> /*activeSkill*/,
                                     Character* /*target*/) {
    return {};
}

float Monster::CommonRest(const ActiveSkill& activeSkill) const {
    return finalStat.attackSpeed + activeSkill.restDelay;
}

void Monster::BeginAttack(Skill id, float timer, const std::string& animation) {
    state = id;
    skillTimer = timer;
    SetAnimation(animation, false);
}

bool Monster::AttackGoesOn(Skill id) const {
    return isLive && state == id;
}

Bullet* Monster::FireBullet(const engine::data::TemplateRef& bullet,
                            std::shared_ptr<const ActiveSkill> activeSkill, Character* target) {
    if (!bullet) return nullptr;
    BattleMain* battle = getBattleMain();
    engine::GameObject* panel = battle ? battle->PANEL_EFFECT.get() : nullptr;
    engine::GameObject* made = bullet.Instantiate(scene(), panel);
    if (!made) return nullptr;
    Bullet* shot = made->GetComponent<Bullet>();
    if (shot)
        shot->Init(this, std::move(activeSkill), target);
    else
        scene().Destroy(made);  // a template without a bullet would only stay there
    return shot;
}

void Monster::ShowAttackEffect(const engine::Ref<ActionEffect>& effect,
                               std::shared_ptr<const ActiveSkill> activeSkill) {
    if (ActionEffect* e = effect.get()) e->Init(this, std::move(activeSkill), nullptr);
}

void Monster::EndAttack(Skill id) {
    if (!AttackGoesOn(id)) return;
    state = Skill::None;
    IdleAfterAttack();
}

engine::Task Monster::RunAttack(std::shared_ptr<const ActiveSkill> activeSkill, engine::Ref<Character> target,
                                AttackPlan plan) {
    const auto id = static_cast<Skill>(activeSkill->skill_ID);
    BeginAttack(id, finalStat.attackSpeed, plan.animation);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    if (!AttackGoesOn(id)) co_return;
    if (plan.areaHit) IsHitting(activeSkill.get());
    // The bullet flies at the target the attack began with, if it still exists.
    FireBullet(plan.bullet, activeSkill, target.get());
    ShowAttackEffect(plan.effect, activeSkill);
    if (plan.landAfterDelivery) co_await engine::WaitUntil([this] { return ground; });
    co_await engine::WaitForSeconds(plan.rest);

    EndAttack(id);
}
