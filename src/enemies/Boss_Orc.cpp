/*
 * Runs the orc's five attacks and holds its movement still while one is under way. The lock is
 * `state`: attacks set it on starting, and the three move overrides pass calls on only when it is
 * None. CanUseSkill offers a record to GateFrame and MakeAttackTask picks the coroutine by that
 * record's skill_ID. The axe throw is left to RunAttack, whereas the others time themselves with
 * waits on seconds and on `ground`, so their order of launch, take-off and landing matters.
 */
#include "enemies/Boss_Orc.h"

#include <utility>

#include "enemies/ActionEffect.h"
#include "enemies/BossLeap.h"
#include "enemies/MonsterData.h"

using Skill = SkillSystem::ActiveSkillSkills;

namespace {

// Each string is the key under which the data finds the member, so it has to change together with
// the data.
const auto kBossOrcData = JumpingMonsterFields<Boss_Orc>("Boss_Orc")
                              .field("attack_Animation", &Boss_Orc::attack_Animation)
                              .field("throw_Animation", &Boss_Orc::throw_Animation)
                              .field("jump_attack1_Animation", &Boss_Orc::jump_attack1_Animation)
                              .field("jump_attack2_Animation", &Boss_Orc::jump_attack2_Animation)
                              .field("rush1_Animation", &Boss_Orc::rush1_Animation)
                              .field("rush2_Animation", &Boss_Orc::rush2_Animation)
                              .field("ground_hit_Animation", &Boss_Orc::ground_hit_Animation)
                              .field("ground_hit_attack_Animation", &Boss_Orc::ground_hit_attack_Animation)
                              .field("jumpAttackEffect1", &Boss_Orc::jumpAttackEffect1)
                              .field("jumpAttackEffect2", &Boss_Orc::jumpAttackEffect2)
                              .field("attackSkill", &Boss_Orc::attackSkill)
                              .field("swing", &Boss_Orc::swing)
                              .field("throwSkill", &Boss_Orc::throwSkill)
                              .field("RotationAxe", &Boss_Orc::RotationAxe)
                              .field("dashSkill", &Boss_Orc::dashSkill)
                              .field("dashEffect", &Boss_Orc::dashEffect)
                              .field("groundHitSkill", &Boss_Orc::groundHitSkill)
                              .field("orcExplosionWave", &Boss_Orc::orcExplosionWave);

}  // namespace

void Boss_Orc::MoveStop() {
    // Dropping the stop during an attack leaves the speed given by a dash or leap alone.
    if (state == Skill::None) Jumping_Monster::MoveStop();
}

void Boss_Orc::MoveLeft(float speed) {
    if (state == Skill::None) Jumping_Monster::MoveLeft(speed);
}

void Boss_Orc::MoveRight(float speed) {
    if (state == Skill::None) Jumping_Monster::MoveRight(speed);
}

bool Boss_Orc::CanUseSkill(Character* target, const ActiveSkill* activeSkill) {
    // Indexed by testSkill; {1, 4} points at the jump and the ground hit, the two attacks that
    // leap. Inserting a record before either means shifting those numbers.
    ActiveSkill* const table[] = {&attackSkill, &jumpSkill, &throwSkill, &dashSkill, &groundHitSkill};
    return GateFrame(target, ChooseLeapingRecord(*this, target, activeSkill, table, {1, 4}, testSkill));
}

engine::Task Boss_Orc::MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) {
    switch (static_cast<Skill>(activeSkill->skill_ID)) {
        case Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE:
            return RunRotationAxe(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_DASH:
            return RunSpeedDash(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01:
            // The target is handed over here, but the chop does not use it: its hit depends only
            // on the record.
            return RunAxeChopping(std::move(activeSkill), engine::Ref<Character>(target));
        case Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT:
            return RunGroundHit(std::move(activeSkill));
        // The jump has no case of its own; its id, like any other not listed, goes to the jumper.
        default:
            return Jumping_Monster::MakeAttackTask(std::move(activeSkill), target);  // the jump
    }
}

engine::Task Boss_Orc::RunAxeChopping(std::shared_ptr<const ActiveSkill> activeSkill,
                                      engine::Ref<Character> /*target*/) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01;
    BeginAttack(ID, finalStat.attackSpeed, attack_Animation);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);
    if (!AttackGoesOn(ID)) co_return;
    ShowAttackEffect(swing, nullptr);
    IsHitting(activeSkill.get());
    // The recovery is counted from standing on the ground, so a chop made in the air does not use
    // up its rest while falling.
    co_await engine::WaitUntil([this] { return ground; });
    // With an attackSpeed of 1.2 and a restDelay of 0.5 the orc stays in the attack for 1.7
    // seconds after that.
    co_await engine::WaitForSeconds(finalStat.attackSpeed + activeSkill->restDelay);
    EndAttack(ID);
}

engine::Task Boss_Orc::RunMonsterJump(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_JUMP;
    // The walking speed's number, not attackSpeed: the next attack waits that long.
    state = ID;
    // Only state and timer are set at this point; no clip is chosen, so whatever was playing goes
    // on through the hitDelay until the jump clip below.
    skillTimer = finalStat.moveSpeed;
    co_await engine::WaitForSeconds(activeSkill->hitDelay);
    if (!AttackGoesOn(ID)) co_return;
    SetAnimation(jump_attack1_Animation, false);
    LeapByMomentum(*this, *activeSkill);
    // Without this wait the loop below could see `ground` still true from before the leap and end
    // at once, bringing the landing down at the take-off point.
    co_await engine::WaitWhile([this] { return ground; });
    // In effect a wait of one frame at a time that ends on landing or on death, so an orc killed
    // in the air does not hold the coroutine until it comes down.
    while (isLive && !ground) {
        // Its own steering finds `state` set and does nothing: the flight keeps its launch.
        if (direction == DIRECTION::RIGHT)
            MoveRight(finalStat.moveSpeed);
        else
            MoveLeft(finalStat.moveSpeed);
        co_await engine::NextFrame();
    }
    // Stands before the hit and the effects, so a jump broken off in flight has no landing blow.
    // The ground hit makes no such check after its landing.
    if (!AttackGoesOn(ID)) co_return;
    SetAnimation(jump_attack2_Animation, false);
    IsHitting(activeSkill.get());
    ShowAttackEffect(jumpAttackEffect1, activeSkill);
    ShowAttackEffect(jumpAttackEffect2, activeSkill);
    co_await engine::WaitForSeconds(activeSkill->restDelay);
    EndAttack(ID);
}

engine::Task Boss_Orc::RunRotationAxe(std::shared_ptr<const ActiveSkill> activeSkill) {
    AttackPlan plan;
    plan.animation = throw_Animation;
    plan.bullet = RotationAxe;  // fired at no one: it flies ahead
    // Copied out before activeSkill is moved into RunAttack on the next line.
    plan.rest = activeSkill->restDelay;
    return RunAttack(std::move(activeSkill), {}, std::move(plan));
}

engine::Task Boss_Orc::RunSpeedDash(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_DASH;
    BeginAttack(ID, finalStat.attackSpeed, rush1_Animation);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);
    if (!AttackGoesOn(ID)) co_return;
    SetAnimation(rush2_Animation, false);
    ShowAttackEffect(dashEffect, activeSkill);
    // Comes after the hitDelay, so the orc stands through the first clip and moves with the
    // second. Nothing here waits for `ground`; the dash lasts as long as restDelay.
    LaunchByMomentum(*this, *activeSkill);
    co_await engine::WaitForSeconds(activeSkill->restDelay);
    EndAttack(ID);
}

engine::Task Boss_Orc::RunGroundHit(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT;
    BeginAttack(ID, finalStat.attackSpeed, ground_hit_Animation);
    LeapByMomentum(*this, *activeSkill);
    // Take-off has to be seen before the landing is waited for, and the wait has no time limit:
    // the record must really lift the orc.
    co_await engine::WaitWhile([this] { return ground; });
    co_await engine::WaitForSeconds(activeSkill->hitDelay);  // counted in the air
    if (!AttackGoesOn(ID)) co_return;
    SetAnimation(ground_hit_attack_Animation, false);
    // If hitDelay outlasted the flight the orc is already standing, and this passes without delay.
    co_await engine::WaitUntil([this] { return ground; });

    // The landing comes down even on an orc that died in the air.
    ShowAttackEffect(jumpAttackEffect1, activeSkill);
    ShowAttackEffect(jumpAttackEffect2, activeSkill);
    // The restDelay is spent only between the waves, so with no wave template set the attack ends
    // right after the landing effects.
    if (orcExplosionWave) {
        // A restDelay of 1.5 puts 0.5 seconds after each wave, the last one included.
        const float gap = activeSkill->restDelay / 3.0f;
        for (int i = 0; i < WAVE_COUNT; ++i) {
            // Each wave its own record: the waves march ahead one spacing apart.
            std::shared_ptr<ActiveSkill> wave = activeSkill->ActiveSkillClone();
            // Worked out from the index, so wave 0 comes at the record's own offset, wave 1 one
            // spacing further and wave 2 two. The shared record is const and keeps its offset;
            // only the clone is changed, and before it is fired.
            const float ahead = WAVE_SPACING * static_cast<float>(i);
            wave->skillOffset = {activeSkill->skillOffset.x + ahead, activeSkill->skillOffset.y};
            FireBullet(orcExplosionWave, std::move(wave), nullptr);
            // The loop does not look at `state` or `isLive` between waves: once the first is out,
            // the rest follow even if the orc dies meanwhile.
            co_await engine::WaitForSeconds(gap);
        }
    }
    EndAttack(ID);
}
