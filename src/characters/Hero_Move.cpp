#include "characters/Hero.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/QVManagerSound.h"

// Running and stopping under the move buttons. A skill decides how much of
// the run gets through: a base attack keeps a little of it on the ground, a
// jump and the lighter weapons' upper attack all of it, the other skills none.

namespace {

using Skill = SkillSystem::ActiveSkillSkills;

bool IsBaseAttack(Skill s) {
    return s == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01 ||
           s == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02 ||
           s == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03;
}

bool IsHeavyWeapon(WEAPON_TYPE w) {
    return w == WEAPON_TYPE::HAMMER || w == WEAPON_TYPE::KING_BLADE || w == WEAPON_TYPE::PIKE;
}

// The run sound's volume factor.
constexpr float RUN_SOUND_VOLUME = 2;

}  // namespace

void Hero::MoveLeft(float speed) {
    Run(DIRECTION::LEFT, speed);
}

void Hero::MoveRight(float speed) {
    Run(DIRECTION::RIGHT, speed);
}

void Hero::Run(DIRECTION side, float speed) {
    if (!isLive) return;
    const float s = barrier ? 0.0f : speed;
    auto face = [this, side] {
        if (side == DIRECTION::LEFT)
            Character::MoveLeft();
        else
            Character::MoveRight();
    };
    auto toward = [side](float v) { return side == DIRECTION::LEFT ? -v : v; };

    if (IsBaseAttack(state)) {
        face();
        if (ground) SetHorizontalVelocity(toward(s * attackMoveSpeed));
    } else if (state == Skill::None || state == Skill::HERO_ARMING_SWORD_SKILL_JUMP ||
               (state == Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER && !IsHeavyWeapon(_weaponType))) {
        if (ground && state == Skill::None && !IsPlaying(run_Animations))
            SetAnimation(ClipOf(run_Animations), true);
        face();
        SetHorizontalVelocity(toward(s));
    }

    // Footsteps only in silence: any effect sound playing (a swing, a hit,
    // the last step) keeps the run quiet.
    QVManagerSound& sound = QVManagerSound::Ins();
    if (jumpState == HERO_JUMP_STATE::NONE && ground && !sound.isPlaying())
        sound.PlaySound(QVManagerSound::SOUND_ID::BATTLE_HERO_RUN, 0, RUN_SOUND_VOLUME);
}

void Hero::MoveStop() {
    if (!isLive || state == Skill::HERO_ARMING_SWORD_SKILL_DASH) return;
    if (IsPlaying(run_Animations)) Idle();
    SetHorizontalVelocity(0);
}

void Hero::SetHorizontalVelocity(float x) {
    if (engine::Rigidbody2D* rb = getThisRigidbody2D()) rb->setVelocity({x, rb->velocity().y});
}

void Hero::SetVelocity(engine::Vec2 velocity) {
    if (engine::Rigidbody2D* rb = getThisRigidbody2D()) rb->setVelocity(velocity);
}
