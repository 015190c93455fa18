/*
 * Runs a walking boss with four attacks: a jab, a tentacle from the floor, a down attack and a
 * beam. CanUseSkill swaps the offered record for the one testSkill selects, and MakeAttackTask
 * turns a record's skill_ID into the task that plays it. Three of the tasks are coroutines that
 * begin the attack, wait hitDelay, act if the attack still goes on and wait restDelay before
 * ending it; the jab hands a plan to RunAttack. The tentacle attack shows a single warning marker,
 * which Start hides at first and LateUpdate hides on death.
 */
#include "enemies/Boss_Ent.h"

#include <utility>

#include "enemies/BossFloorSearch.h"
#include "enemies/Bullet.h"
#include "enemies/MonsterData.h"
#include "engine/Scene.h"
#include "run/BattleMain.h"

using Skill = SkillSystem::ActiveSkillSkills;

namespace {

// A copy of a bullet template under `parent`, not yet fired; null (and
// nothing left behind) when the template makes no bullet.
Bullet* MakeBullet(engine::Scene& scene, const engine::data::TemplateRef& ref, engine::GameObject* parent) {
    engine::GameObject* made = ref.Instantiate(scene, parent);
    if (!made) return nullptr;
    Bullet* shot = made->GetComponent<Bullet>();
    if (!shot) scene.Destroy(made);
    return shot;
}

const auto kBossEntData = WalkingMonsterFields<Boss_Ent>("Boss_Ent")
                              .field("attackSkill", &Boss_Ent::attackSkill)
                              .field("tentacleSkill", &Boss_Ent::tentacleSkill)
                              .field("warning", &Boss_Ent::warning)
                              .field("tentacle", &Boss_Ent::tentacle)
                              .field("downAttackSkill", &Boss_Ent::downAttackSkill)
                              .field("beamSkill", &Boss_Ent::beamSkill)
                              .field("PhotosynthesisBeam", &Boss_Ent::PhotosynthesisBeam);

}  // namespace

void Boss_Ent::Start() {
    Walking_Monster::Start();
    engine::GameObject* marker = warning.get();
    if (!marker) return;
    // Without a battle or a panel the marker keeps its first parent; it is hidden either way until
    // RaiseTentacle needs it.
    BattleMain* battle = getBattleMain();
    // Under the panel the marker stays put while the boss walks and turns.
    if (engine::GameObject* panel = battle ? battle->PANEL_EFFECT.get() : nullptr)
        marker->setParent(panel, true);
    marker->SetActive(false);
}

void Boss_Ent::LateUpdate() {
    Walking_Monster::LateUpdate();
    // The tentacle task hides the marker only after its rest, so a death in the middle of that
    // attack is caught here.
    if (!isLive) HideWarning();
}

void Boss_Ent::MoveLeft(float speed) {
    if (state == Skill::None) Walking_Monster::MoveLeft(speed);
}

void Boss_Ent::MoveRight(float speed) {
    if (state == Skill::None) Walking_Monster::MoveRight(speed);
}

void Boss_Ent::MoveStop() {
    if (state == Skill::None) Walking_Monster::MoveStop();
}

const ActiveSkill* Boss_Ent::RecordOf(int32_t number) const {
    switch (number) {
        case 0:
            return &attackSkill;
        case 1:
            return &tentacleSkill;
        case 2:
            return &downAttackSkill;
        case 3:
            return &beamSkill;
        default:
            return nullptr;
    }
}

bool Boss_Ent::CanUseSkill(Character* target, const ActiveSkill* activeSkill) {
    // With a target and testSkill 1 the tentacle record is tried whatever was passed; without a
    // target, or with a number such as 4, the passed record stands.
    const ActiveSkill* chosen = activeSkill;
    if (target)
        if (const ActiveSkill* drawn = RecordOf(testSkill)) chosen = drawn;
    return GateFrame(target, chosen);
}

engine::Task Boss_Ent::MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) {
    // The task follows the record's skill_ID, not its row in RecordOf, so each record's data must
    // carry the ID of its own attack. Any other ID yields an empty task.
    switch (static_cast<Skill>(activeSkill->skill_ID)) {
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01:
            return RunJabAttack(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02:
            return RunTentacleAttack(std::move(activeSkill), engine::Ref<Character>(target));
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03:
            return RunDownAttack(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE:
            return RunPhotosynthesisBeam(std::move(activeSkill));
        default:
            return {};
    }
}

engine::Task Boss_Ent::RunJabAttack(std::shared_ptr<const ActiveSkill> activeSkill) {
    AttackPlan plan;
    plan.animation = jab_attack_Animation;
    plan.areaHit = true;
    // Read before the record is moved into RunAttack, which leaves this pointer empty.
    plan.rest = activeSkill->restDelay;
    return RunAttack(std::move(activeSkill), {}, std::move(plan));
}

engine::Task Boss_Ent::RunDownAttack(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03;
    BeginAttack(ID, finalStat.attackSpeed, down_attack1_Animation);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);
    // The attack can be broken off during hitDelay, so this is asked again before the hit lands.
    if (!AttackGoesOn(ID)) co_return;
    SetAnimation(down_attack2_Animation, false);
    IsHitting(activeSkill.get());
    co_await engine::WaitForSeconds(activeSkill->restDelay);
    EndAttack(ID);
}

engine::Task Boss_Ent::RunPhotosynthesisBeam(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE;
    BeginAttack(ID, finalStat.attackSpeed, beam_Animation);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);
    if (AttackGoesOn(ID) && PhotosynthesisBeam) {
        // A child of the boss, so the beam moves and turns with it.
        if (Bullet* beam = MakeBullet(scene(), PhotosynthesisBeam, &gameObject())) {
            beam->duration = activeSkill->restDelay;
            beam->Init(this, activeSkill, nullptr);
        }
    }
    // Waited even when no beam was made, so EndAttack is reached either way.
    co_await engine::WaitForSeconds(activeSkill->restDelay);
    EndAttack(ID);
}

engine::Task Boss_Ent::RunTentacleAttack(std::shared_ptr<const ActiveSkill> activeSkill,
                                         engine::Ref<Character> target) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02;
    BeginAttack(ID, finalStat.attackSpeed, tentacle_Animation);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);
    // The target is tested after the wait because it may be gone by then; without a target, marker
    // or template the attack plays through with no tentacle.
    if (AttackGoesOn(ID) && warning && target && tentacle) RaiseTentacle(activeSkill, *target);
    co_await engine::WaitForSeconds(activeSkill->restDelay);
    HideWarning();
    EndAttack(ID);
}

void Boss_Ent::RaiseTentacle(const std::shared_ptr<const ActiveSkill>& activeSkill, Character& target) {
    engine::GameObject* marker = warning.get();
    const engine::Vec3 at = target.getThisTransform()->position();
    // The floor must hold the tentacle's whole collider, so its width is taken from the template
    // before a copy exists.
    const std::optional<FloorSpot> spot =
        FindFloorBelow(scene(), {at.x, at.y}, TemplateColliderWidth(scene(), tentacle));
    if (!spot) {
        marker->SetActive(false);
        return;
    }
    const engine::Vec2 offset = activeSkill->skillOffset;
    // A floor point of (10, -2) with an offset of (0, 1) puts the marker at (10, -1); the offset
    // is not mirrored by the boss's facing.
    marker->transform().setPosition({spot->point.x + offset.x, spot->point.y + offset.y, 0});
    marker->SetActive(true);
    BattleMain* battle = getBattleMain();
    engine::GameObject* panel = battle ? battle->PANEL_EFFECT.get() : nullptr;
    if (Bullet* shot = MakeBullet(scene(), tentacle, panel)) {
        // Harmless for as long as the marker shows.
        shot->waiting = activeSkill->restDelay;
        shot->Init(this, activeSkill, &target);
        // Set after Init so that the tentacle ends up at the marker, whatever place Init gave it.
        shot->transform().setPosition(marker->transform().position());
    }
}

void Boss_Ent::HideWarning() {
    // LateUpdate calls this on every frame after death, so a marker already hidden is left alone.
    if (engine::GameObject* marker = warning.get(); marker && marker->activeSelf()) marker->SetActive(false);
}
