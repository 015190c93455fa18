/*
 * Steers the ogre by the clip that is playing and runs its four attacks. CanUseSkill offers a
 * record to GateFrame, and MakeAttackTask maps the record's skill_ID to a coroutine. The chop
 * leaves its timing to RunAttack; the jump, rush and ground hit keep their own, from BeginAttack
 * through waits on time and on `ground` to EndAttack. The clips they set are also what Steer
 * reads, so changing when a clip starts changes how the ogre can be moved during the attack.
 */
#include "enemies/Boss_Ogre.h"

#include <utility>

#include "enemies/ActionEffect.h"
#include "enemies/BossLeap.h"
#include "enemies/MonsterData.h"

using Skill = SkillSystem::ActiveSkillSkills;

namespace {

// The strings are data keys and must match the data letter for letter, including spellings such as
// orgeGasBomb.
const auto kBossOgreData = JumpingMonsterFields<Boss_Ogre>("Boss_Ogre")
                               .field("attack_Animation", &Boss_Ogre::attack_Animation)
                               .field("jump_attack1_Animation", &Boss_Ogre::jump_attack1_Animation)
                               .field("jump_attack2_Animation", &Boss_Ogre::jump_attack2_Animation)
                               .field("dash_Animation", &Boss_Ogre::dash_Animation)
                               .field("dash_attack_Animation", &Boss_Ogre::dash_attack_Animation)
                               .field("ground_hit_Animation", &Boss_Ogre::ground_hit_Animation)
                               .field("ground_hit_attack_Animation", &Boss_Ogre::ground_hit_attack_Animation)
                               .field("dustSideA", &Boss_Ogre::dustSideA)
                               .field("dustSideB", &Boss_Ogre::dustSideB)
                               .field("orgeGasBomb", &Boss_Ogre::orgeGasBomb)
                               .field("attackSkill", &Boss_Ogre::attackSkill)
                               .field("rushSkill", &Boss_Ogre::rushSkill)
                               .field("attack1_dust_Effect", &Boss_Ogre::attack1_dust_Effect)
                               .field("attack1_stone_Effect", &Boss_Ogre::attack1_stone_Effect)
                               .field("groundHitSkill", &Boss_Ogre::groundHitSkill)
                               .field("ground_hit_Effect", &Boss_Ogre::ground_hit_Effect)
                               .field("dash_dust_Effect", &Boss_Ogre::dash_dust_Effect)
                               .field("shockEffect", &Boss_Ogre::shockEffect)
                               .field("orgeExplosionWave", &Boss_Ogre::orgeExplosionWave);

}  // namespace

void Boss_Ogre::MoveStop() {
    // During an attack clip a stop request is dropped, so it cannot cut short the speed of a
    // launch or leap.
    if (GetAnimationName() == walk_Animation) Jumping_Monster::MoveStop();
}

void Boss_Ogre::MoveLeft(float speed) {
    Steer(DIRECTION::LEFT, speed);
}

void Boss_Ogre::MoveRight(float speed) {
    Steer(DIRECTION::RIGHT, speed);
}

// Both directions meet here so that one set of clip rules serves them. Clips that are neither
// take-off nor landing go to the jumper's own move; the four leap clips are handled here, and only
// while it lives.
void Boss_Ogre::Steer(DIRECTION side, float speed) {
    // A copy taken before the move, so the barrier test at the end judges the clip that was
    // playing on entry even if the move changes it.
    const std::string clip = GetAnimationName();
    const bool takeOff = clip == jump_attack1_Animation || clip == ground_hit_Animation;
    const bool landing = clip == jump_attack2_Animation || clip == ground_hit_attack_Animation;
    if (!takeOff && !landing) {
        if (side == DIRECTION::LEFT)
            Jumping_Monster::MoveLeft(speed);
        else
            Jumping_Monster::MoveRight(speed);
    } else if (isLive) {
        // A landing clip still playing allows steering and turning to either side; once complete
        // it blocks both.
        const bool landed = landing && IsCompleteAction();
        // A take-off goes on the way it faces: it can be steered, not turned about.
        const bool turningAbout = takeOff && direction != side;
        // Facing right in a take-off clip, a call for LEFT does nothing and a call for RIGHT runs
        // on. Against a barrier the speed is 0 but the ogre still turns to that side.
        if (!landed && !turningAbout) FaceAndRun(side, barrier ? 0.0f : speed);
    }
    // With no target the choice falls on jumpSkill, which is how walking into a barrier leads to a
    // jump. The result is not needed here.
    if (isLive && barrier && clip == walk_Animation) CanUseSkill(nullptr, nullptr);
}

bool Boss_Ogre::CanUseSkill(Character* target, const ActiveSkill* activeSkill) {
    // The order is testSkill's numbering, and {1, 3} marks the two records that leap, the jump and
    // the ground hit. Moving an entry means changing those numbers too.
    ActiveSkill* const table[] = {&attackSkill, &jumpSkill, &rushSkill, &groundHitSkill};
    return GateFrame(target, ChooseLeapingRecord(*this, target, activeSkill, table, {1, 3}, testSkill));
}

engine::Task Boss_Ogre::MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) {
    switch (static_cast<Skill>(activeSkill->skill_ID)) {
        case Skill::HERO_ARMING_SWORD_SKILL_DASH:
            return RunRushAttack(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01:
            return RunDownChopping(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT:
            return RunGroundHit(std::move(activeSkill));
        default:
            return Jumping_Monster::MakeAttackTask(std::move(activeSkill), target);  // the jump
    }
}

engine::Task Boss_Ogre::RunDownChopping(std::shared_ptr<const ActiveSkill> activeSkill) {
    AttackPlan plan;
    plan.animation = attack_Animation;
    plan.areaHit = true;
    plan.landAfterDelivery = true;
    // Taken while activeSkill still holds the record; the next line moves it away.
    plan.rest = CommonRest(*activeSkill);  // attackSpeed + restDelay, once on the ground
    return RunAttack(std::move(activeSkill), {}, std::move(plan));
}

engine::Task Boss_Ogre::RunMonsterJump(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_JUMP;
    // The walking speed's number: the next attack waits that long after a jump.
    BeginAttack(ID, finalStat.moveSpeed, jump_attack1_Animation);
    // The wind-up happens on the ground, with the take-off clip already playing. Breaking off
    // after it means no leap is made.
    co_await engine::WaitForSeconds(activeSkill->hitDelay);
    if (!AttackGoesOn(ID)) co_return;
    LeapByMomentum(*this, *activeSkill);
    // Must come before the wait for the landing: `ground` may still be true right after the leap,
    // and the landing would then be played at the spot where it took off.
    co_await engine::WaitWhile([this] { return ground; });
    if (!AttackGoesOn(ID)) co_return;
    // Set as soon as the ogre has left the ground, not when it lands, so from here on Steer
    // applies its landing rules in mid-air.
    SetAnimation(jump_attack2_Animation, false);
    co_await engine::WaitUntil([this] { return ground; });

    // The landing comes down even on a boss that died in the air.
    IsHitting(activeSkill.get());
    ShowAttackEffect(dustSideA, nullptr);
    ShowAttackEffect(dustSideB, nullptr);
    FireBullet(orgeGasBomb, activeSkill, nullptr);
    co_await engine::WaitForSeconds(activeSkill->restDelay);
    EndAttack(ID);
}

engine::Task Boss_Ogre::RunRushAttack(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_DASH;
    BeginAttack(ID, finalStat.attackSpeed, dash_Animation);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);
    if (!AttackGoesOn(ID)) co_return;
    SetAnimation(dash_attack_Animation, false);
    ShowAttackEffect(shockEffect, activeSkill);
    ShowAttackEffect(ground_hit_Effect, nullptr);
    // A launch rather than a leap: nothing afterwards waits for `ground`, so this record needs no
    // upward momentum. The restDelay that follows covers the rush itself as well as the recovery.
    LaunchByMomentum(*this, *activeSkill);
    co_await engine::WaitForSeconds(activeSkill->restDelay);
    EndAttack(ID);
}

engine::Task Boss_Ogre::RunGroundHit(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT;
    BeginAttack(ID, finalStat.attackSpeed, ground_hit_Animation);
    // Leaps at once, without the wind-up of the jump; this attack's hitDelay only starts after
    // take-off.
    LeapByMomentum(*this, *activeSkill);
    co_await engine::WaitWhile([this] { return ground; });
    // With a hitDelay of 0.3 and a flight of 1 second the second clip starts in the air and the
    // landing follows 0.7 later. With a hitDelay of 1.5 the ogre is already down, the wait for
    // `ground` passes immediately, and clip and shock come together.
    co_await engine::WaitForSeconds(activeSkill->hitDelay);
    if (!AttackGoesOn(ID)) co_return;
    SetAnimation(ground_hit_attack_Animation, false);
    ShowAttackEffect(ground_hit_Effect, nullptr);
    co_await engine::WaitUntil([this] { return ground; });

    // The landing comes down even on a boss that died in the air.
    ShowAttackEffect(shockEffect, activeSkill);
    ShowAttackEffect(dash_dust_Effect, activeSkill);
    FireBullet(orgeExplosionWave, activeSkill, nullptr);
    co_await engine::WaitForSeconds(activeSkill->restDelay);
    EndAttack(ID);
}
