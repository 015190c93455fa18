/*
 * Picks the mimic's next skill, shapes its hopping walk and carries out its attacks. CanUseSkill
 * turns testSkill into a record for GateFrame, while MakeAttackTask goes by a record's skill_ID
 * alone, so the table and the ids have to agree. Bite, money and tongue only fill an AttackPlan
 * for RunAttack; the rock fall is a coroutine that keeps state and skillTimer itself. Its rocks
 * are shared through rockObjects: Start gathers and hides them, DropRocks shows them,
 * RocksHaveFallen hides them again.
 */
#include "enemies/Boss_Mimic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GControl.h"
#include "enemies/ActionEffect.h"
#include "enemies/MonsterData.h"
#include "enemies/SC_Trap.h"
#include "engine/RandomSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/CameraRig.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"

using Skill = SkillSystem::ActiveSkillSkills;

// Ties each data name to its member during static initialisation. Renaming a string here breaks
// the match with the data even though the code still compiles.
static const auto kMimicData = JumpingMonsterFields<Boss_Mimic>("Boss_Mimic")
                                   .field("attack_Animation", &Boss_Mimic::attack_Animation)
                                   .field("money_spitting_Animation", &Boss_Mimic::money_spitting_Animation)
                                   .field("rock_falling_Animation", &Boss_Mimic::rock_falling_Animation)
                                   .field("tongue_licking_Animation", &Boss_Mimic::tongue_licking_Animation)
                                   .field("jumpAction", &Boss_Mimic::jumpAction)
                                   .field("attackSkill", &Boss_Mimic::attackSkill)
                                   .field("moneySpittingSkill", &Boss_Mimic::moneySpittingSkill)
                                   .field("money", &Boss_Mimic::money)
                                   .field("rockFallingSkill", &Boss_Mimic::rockFallingSkill)
                                   .field("rockObjects", &Boss_Mimic::rockObjects)
                                   .field("tongueLickingSkill", &Boss_Mimic::tongueLickingSkill)
                                   .field("testSkill", &Boss_Mimic::testSkill);

Boss_Mimic::Boss_Mimic() {
    // Assigned in the body because a derived class cannot initialise an inherited member in its
    // initialiser list; the base is already built, so this value replaces its default.
    jump_Animation = "attack2";
}

void Boss_Mimic::Start() {
    Walking_Monster::Start();
    BattleMain* battle = getBattleMain();
    engine::GameObject* panel = battle ? battle->PANEL_EFFECT.get() : nullptr;
    // The whole list is gathered before a rock is moved: once under the panel, a rock is no longer
    // among the boss's children and a later search from here would miss it. Clearing first keeps a
    // second Start from holding stale entries.
    rockObjects.clear();
    for (SC_Trap* rock : gameObject().GetComponentsInChildren<SC_Trap>()) rockObjects.emplace_back(rock);
    for (const engine::Ref<SC_Trap>& rock : rockObjects) {
        rock->gameObject().setParent(panel, true);
        rock->gameObject().SetActive(false);
    }
}

void Boss_Mimic::Hop() {
    if (GetAnimationName() != walk_Animation) return;
    // At 0.3 seconds into the clip the speed is left alone, at 0.6 it is zeroed, and again on each
    // further call. Both callers run the jumper's move first, so this zero has the last word.
    if (GetAnimationDuration() > HOP_SECONDS) SetHorizontalVelocity(0);
    // Restarting the clip puts its time back below HOP_SECONDS, which is what lets the next slide
    // begin.
    if (IsCompleteAction()) SetAnimation(walk_Animation, true);
}

void Boss_Mimic::MoveLeft(float speed) {
    Jumping_Monster::MoveLeft(speed);
    Hop();
}

void Boss_Mimic::MoveRight(float speed) {
    Jumping_Monster::MoveRight(speed);
    Hop();
}

// Settles which record is tried this frame. No target means the jump, whatever testSkill says; a
// number outside the table leaves the passed record in place, which may be null.
bool Boss_Mimic::CanUseSkill(Character* target, const ActiveSkill* activeSkill) {
    const ActiveSkill* record = activeSkill;
    if (!target) {
        record = &jumpSkill;
    } else if (testSkill == 1) {
        // The jump carries it as far as the target is now, wherever it lands.
        const engine::Vec3 from = getThisTransform()->position();
        const engine::Vec3 to = target->getThisTransform()->position();
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        // The straight distance becomes the sideways speed, so height counts too: a target 3
        // across and 4 up gives 5, not 3. It is written into jumpSkill itself and stays there
        // until the next jump is chosen with a target.
        jumpSkill.momentumVelocity.x = std::sqrt(dx * dx + dy * dy);
        record = &jumpSkill;
    } else {
        // Slot 1 is null because the branch above has already taken the jump; it only keeps the
        // later numbers in place. The table must stay as long as TestSkillCount, which bounds the
        // index.
        const ActiveSkill* table[] = {&attackSkill, nullptr, &moneySpittingSkill, &rockFallingSkill,
                                      &tongueLickingSkill};
        if (testSkill >= 0 && testSkill < TestSkillCount()) record = table[testSkill];
    }
    return GateFrame(target, record);
}

engine::Task Boss_Mimic::MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) {
    switch (static_cast<Skill>(activeSkill->skill_ID)) {
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01:
            return RunBiting(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_JUMP:
            return RunMonsterJump(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE:
            return RunMoneySpitting(std::move(activeSkill), engine::Ref<Character>(target));
        case Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT:
            return RunRockFalling(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02:
            return RunTongueLicking(std::move(activeSkill));
        // An id without a case yields an empty task, so a new attack needs its case here as well
        // as its slot in CanUseSkill.
        default:
            return {};
    }
}

void Boss_Mimic::Launch(const ActiveSkill& activeSkill) {
    const engine::Vec2 m = activeSkill.momentumVelocity;
    if (engine::Rigidbody2D* rb = getThisRigidbody2D())
        rb->setVelocity({direction == DIRECTION::RIGHT ? m.x : -m.x, m.y});
}

engine::Task Boss_Mimic::RunBiting(std::shared_ptr<const ActiveSkill> activeSkill) {
    AttackPlan plan;
    plan.animation = attack_Animation;
    plan.areaHit = true;
    // Read before the call below moves activeSkill away; the same order matters in the money and
    // tongue attacks.
    plan.rest = CommonRest(*activeSkill);
    return RunAttack(std::move(activeSkill), {}, std::move(plan));
}

engine::Task Boss_Mimic::RunMoneySpitting(std::shared_ptr<const ActiveSkill> activeSkill,
                                          engine::Ref<Character> target) {
    AttackPlan plan;
    plan.animation = money_spitting_Animation;
    plan.bullet = money;
    plan.rest = activeSkill->restDelay;
    return RunAttack(std::move(activeSkill), std::move(target), std::move(plan));
}

engine::Task Boss_Mimic::RunTongueLicking(std::shared_ptr<const ActiveSkill> activeSkill) {
    AttackPlan plan;
    plan.animation = tongue_licking_Animation;
    plan.areaHit = true;
    plan.rest = activeSkill->restDelay;
    return RunAttack(std::move(activeSkill), {}, std::move(plan));
}

void Boss_Mimic::Landed(const std::shared_ptr<const ActiveSkill>& activeSkill) {
    // Also when it died in the air: the shock comes where it is.
    ShowAttackEffect(jumpAction, activeSkill);
}

float Boss_Mimic::RockX(int32_t index, int32_t shift, float left, float right) {
    // With left 10, right 30 and shift 3, rock 2 lands at 10 + 10 + 3 = 23, while rock 4 would be
    // at 33 and is held at 30. Several rocks past the right edge therefore share one x.
    const float x = left + ROCK_SPACING * static_cast<float>(index) + static_cast<float>(shift);
    if (x < left) return left;
    if (x > right) return right;
    return x;
}

bool Boss_Mimic::DropRocks(float& bottom) {
    BattleMain* battle = getBattleMain();
    ChapterController* chain = battle ? battle->chapterController.get() : nullptr;
    engine::ConfinerPolygon* confiner = chain ? chain->chapterConfinerCollider.get() : nullptr;
    engine::Vec2 lo, hi;
    // Leaves `bottom` untouched and the rocks hidden, so the caller's watch then finds nothing
    // left to wait for.
    if (!confiner || !confiner->worldBounds(lo, hi)) return false;
    bottom = lo.y;
    // One draw serves all the rocks: the row moves as a whole and keeps its spacing, while the
    // height below is drawn for each rock so that they do not fall in a line.
    const int32_t shift = engine::GeneralRandom().nextInt(0, ROCK_SHIFTS);
    for (size_t i = 0; i < rockObjects.size(); ++i) {
        SC_Trap* rock = rockObjects[i].get();
        if (!rock) continue;
        const float x = RockX(static_cast<int32_t>(i), shift, chain->clearStagePosX, chain->nowStagePosX);
        const float y = hi.y + engine::GeneralRandom().nextFloat(0, ROCK_SCATTER);
        rock->transform().setPosition({x, y, 0});
        rock->gameObject().SetActive(true);
    }
    return true;
}

bool Boss_Mimic::RocksHaveFallen(float bottom) {
    bool fallen = true;
    for (const engine::Ref<SC_Trap>& ref : rockObjects) {
        SC_Trap* rock = ref.get();
        // Missing and hidden rocks count as fallen, so an empty list gives true at once.
        if (!rock || !rock->gameObject().activeSelf()) continue;
        // A rock exactly at `bottom` is already down. The call that hides the last one also
        // returns true.
        if (rock->transform().position().y > bottom)
            fallen = false;
        else
            rock->gameObject().SetActive(false);
    }
    return fallen;
}

engine::Task Boss_Mimic::RunRockFalling(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT;
    state = ID;
    skillTimer = finalStat.moveSpeed;
    SetAnimation(rock_falling_Animation, false);
    Launch(*activeSkill);
    // Waits for the take-off first. `ground` can still be true just after the launch, and without
    // this the wait for the landing further down could pass before the hop had begun.
    co_await engine::WaitWhile([this] { return ground; });
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    // Leaving here comes before the drop, so a broken-off attack shows no rocks.
    if (!AttackGoesOn(ID)) co_return;
    co_await engine::WaitWhile([this] { return !ground; });

    // No check from here: rocks once dropped are watched until all are hidden again.
    float bottom = 0;
    DropRocks(bottom);
    // The rest runs while the rocks fall instead of after them: with a restDelay of 3 and a fall
    // of 2 seconds, about 1 second is left to wait; a fall of 4 seconds leaves none.
    float rest = activeSkill->restDelay;
    while (true) {
        const bool fallen = RocksHaveFallen(bottom);
        rest = std::max(rest - GControl::deltaTime(), 0.0f);
        // Yields even when the rocks are already down, so the loop takes at least one frame and
        // never spins within one.
        co_await engine::NextFrame();
        if (fallen) break;
    }
    co_await engine::WaitForSeconds(rest);

    EndAttack(ID);
}
