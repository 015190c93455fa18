/*
 * Runs the specter's movement and its five attacks. CanUseSkill chooses a record and passes it
 * through the timer and touch checks, and MakeAttackTask turns the record's skill id into a task.
 * Four of the attacks are plain shots that RunShot hands to the shared RunAttack with a different
 * clip and bullet, while the touch of death runs its own task and places its bullet itself. The
 * inherited `state` ties the parts together: turning is refused while an attack holds it.
 */
#include "enemies/Boss_Specter.h"

#include <optional>
#include <utility>

#include "enemies/BossFloorSearch.h"
#include "enemies/Bullet.h"
#include "enemies/MonsterData.h"
#include "engine/Scene.h"
#include "run/BattleMain.h"

using Skill = SkillSystem::ActiveSkillSkills;

// Two pairs of names differ only in the case of the first letter or in wording: DeathSkull is a
// skill record and deathSkull its bullet, and attackSkill is the record that goes with
// dimensionCutter.
static const auto kSpecterData = MonsterFields<Boss_Specter>("Boss_Specter")
                                     .field("walk_Animation", &Boss_Specter::walk_Animation)
                                     .field("attack1_Animation", &Boss_Specter::attack1_Animation)
                                     .field("attack2_Animation", &Boss_Specter::attack2_Animation)
                                     .field("attack3_Animation", &Boss_Specter::attack3_Animation)
                                     .field("attack4_Animation", &Boss_Specter::attack4_Animation)
                                     .field("attack5_Animation", &Boss_Specter::attack5_Animation)
                                     .field("attackSkill", &Boss_Specter::attackSkill)
                                     .field("dimensionCutter", &Boss_Specter::dimensionCutter)
                                     .field("DeathSkull", &Boss_Specter::DeathSkull)
                                     .field("deathSkull", &Boss_Specter::deathSkull)
                                     .field("TouchOfDeath", &Boss_Specter::TouchOfDeath)
                                     .field("deathHand", &Boss_Specter::deathHand)
                                     .field("ScreamOfWailing", &Boss_Specter::ScreamOfWailing)
                                     .field("superSonicWave", &Boss_Specter::superSonicWave)
                                     .field("RotationSplitting", &Boss_Specter::RotationSplitting)
                                     .field("rotationScythe", &Boss_Specter::rotationScythe)
                                     .field("testSkill", &Boss_Specter::testSkill);

// The base moves are called by their qualified names on purpose: a plain MoveLeft() would dispatch
// back to this class, which calls Turn again without end.
void Boss_Specter::Turn(DIRECTION side) {
    if (state != Skill::None) return;
    if (side == DIRECTION::LEFT)
        Flying_Monster::MoveLeft();
    else
        Flying_Monster::MoveRight();
    // The name is compared first so that repeated move requests do not set a walk clip that is
    // already playing.
    if (isLive && GetAnimationName() != walk_Animation) SetAnimation(walk_Animation, true);
}

void Boss_Specter::MoveLeft() {
    Turn(DIRECTION::LEFT);
}

void Boss_Specter::MoveRight() {
    Turn(DIRECTION::RIGHT);
}

void Boss_Specter::MoveStop() {
    // A stop that arrives during another clip, such as an attack's, does nothing.
    if (GetAnimationName() == walk_Animation) Flying_Monster::MoveStop();
}

// True does not mean that an attack has started: it is also the answer while skillTimer still
// runs. With neither a record nor a target, IsTouching receives a null record.
bool Boss_Specter::CanUseSkill(Character* target, const ActiveSkill* activeSkill) {
    const ActiveSkill* record = activeSkill;
    if (!record && target) {
        const ActiveSkill* table[] = {&attackSkill, &DeathSkull, &TouchOfDeath, &ScreamOfWailing,
                                      &RotationSplitting};
        // The bound must match the length of the table above. With a count of 5, testSkill 3 picks
        // ScreamOfWailing and testSkill 5 returns false before the table is read.
        if (testSkill < 0 || testSkill >= TestSkillCount()) return false;
        record = table[testSkill];
    }
    if (!IsTouching(target, record)) return false;
    // Unlike the common gate it stops while waiting even with no target.
    if (skillTimer != 0) {
        MoveStop();
        return true;
    }
    return GateFrame(target, record);
}

// The id inside the record decides the attack, not the field the record came from: TouchOfDeath
// runs the hand only while its id is BASE_ATTACK_02. An id outside the five gives an empty task.
engine::Task Boss_Specter::MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) {
    switch (static_cast<Skill>(activeSkill->skill_ID)) {
        case Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE:
            return RunDeathSkull(std::move(activeSkill), target);
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03:
            return RunScreamOfWailing(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_FLYING_SWORD:
            return RunRotationSplit(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02:
            // This task looks at the target only after its hit delay, so it gets a Ref it can ask
            // again. The raw pointers of the other attacks are wrapped in RunShot before any
            // waiting begins.
            return RunTouchOfDeath(std::move(activeSkill), engine::Ref<Character>(target));
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01:
            return RunDimensionCutting(std::move(activeSkill), target);
        default:
            return {};
    }
}

// A plain function, not a coroutine: it copies the clip and the bullet into the plan before the
// task exists, which is why both may come in as references.
engine::Task Boss_Specter::RunShot(std::shared_ptr<const ActiveSkill> activeSkill, const std::string& clip,
                                   const engine::data::TemplateRef& bullet, Character* target) {
    AttackPlan plan;
    plan.animation = clip;
    plan.bullet = bullet;
    // Must be read before the call below, which moves activeSkill away and leaves it null.
    plan.rest = activeSkill->restDelay;
    return RunAttack(std::move(activeSkill), engine::Ref<Character>(target), std::move(plan));
}

engine::Task Boss_Specter::RunDimensionCutting(std::shared_ptr<const ActiveSkill> activeSkill,
                                               Character* target) {
    return RunShot(std::move(activeSkill), attack1_Animation, dimensionCutter, target);
}

engine::Task Boss_Specter::RunDeathSkull(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) {
    return RunShot(std::move(activeSkill), attack2_Animation, deathSkull, target);
}

engine::Task Boss_Specter::RunScreamOfWailing(std::shared_ptr<const ActiveSkill> activeSkill) {
    return RunShot(std::move(activeSkill), attack4_Animation, superSonicWave, nullptr);
}

engine::Task Boss_Specter::RunRotationSplit(std::shared_ptr<const ActiveSkill> activeSkill) {
    return RunShot(std::move(activeSkill), attack5_Animation, rotationScythe, nullptr);
}

void Boss_Specter::PlaceDeathHand(const std::shared_ptr<const ActiveSkill>& activeSkill, Character& target) {
    const engine::Vec3 at = target.getThisTransform()->position();
    // The width is measured on the template, so when no floor fits, nothing has been created that
    // would need removing.
    const float width = TemplateColliderWidth(scene(), deathHand);
    const std::optional<FloorSpot> spot = FindFloorBelow(scene(), {at.x, at.y}, width);
    if (!spot) return;
    BattleMain* battle = getBattleMain();
    engine::GameObject* panel = battle ? battle->PANEL_EFFECT.get() : nullptr;
    engine::GameObject* made = deathHand.Instantiate(scene(), panel);
    if (!made) return;
    Bullet* hand = made->GetComponent<Bullet>();
    if (!hand) {
        scene().Destroy(made);  // a template without a bullet would only stay there
        return;
    }
    // It opens as the specter comes back to idle.
    hand->waiting = activeSkill->restDelay;
    // Init starts the bullet's tasks, so `waiting` is set before it. Init also places the bullet
    // relative to the specter, so the final position has to be written after it.
    hand->Init(this, activeSkill, &target);
    // The offset is not mirrored: the hand rises on the floor, not in front.
    const engine::Vec2 offset = activeSkill->skillOffset;
    // A spot at (4, -2) with an offset of (1, 0.5) puts the hand at (5, -1.5), whichever way the
    // specter faces.
    hand->getThisTransform()->setPosition({spot->point.x + offset.x, spot->point.y + offset.y, 0});
}

engine::Task Boss_Specter::RunTouchOfDeath(std::shared_ptr<const ActiveSkill> activeSkill,
                                           engine::Ref<Character> target) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02;
    BeginAttack(ID, finalStat.attackSpeed, attack3_Animation);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    if (!AttackGoesOn(ID)) co_return;
    // A target that is gone by now, or an unset template, only costs the hand: the rest delay and
    // the end of the attack still follow.
    if (Character* aim = target.get(); aim && deathHand) PlaceDeathHand(activeSkill, *aim);
    // The hand waits for the same restDelay. With hitDelay 0.5 and restDelay 1.5 it is placed at
    // 0.5 s, and both waits run out at about 2 s.
    co_await engine::WaitForSeconds(activeSkill->restDelay);

    EndAttack(ID);
}
