/*
 * Drives a ground fighter whose clip name doubles as its knock state: airborne, landing and
 * flinching are told apart by GetAnimationName alone. Hit chooses the clip, OnCollisionStay2D
 * turns airborne into landing, and LateUpdate turns a finished landing or flinch into idle. Until
 * then isSteady holds back movement and new attacks.
 */
#include "enemies/Monster_Infantry.h"

#include <utility>

#include "core/SaturatingInt.h"
#include "core/UNIT.h"
#include "enemies/Monster_InfantryData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

using Skill = SkillSystem::ActiveSkillSkills;

static const auto kInfantryData = InfantryFields<Monster_Infantry>("Monster_Infantry");

void Monster_Infantry::Start() {
    Walking_Monster::Start();
    InitAtStart();
}

void Monster_Infantry::OnCollisionStay2D(const engine::Collision2D& collision) {
    Jumping_Monster::OnCollisionStay2D(collision);
    if (!collision.collider || !collision.collider->gameObject().CompareTag(UNIT::TAG_MAP_FIELD_FLOOR))
        return;
    // The contact repeats while the soldier stays on the floor, but once the landing clip is set
    // this test fails, so the clip is not restarted.
    if (GetAnimationName() != airborne_Animation) return;
    engine::Rigidbody2D* rb = getThisRigidbody2D();
    // The speed loses its fraction first: rising at 0.6 counts as 0 and lands, while 1.2 counts as
    // 1 and stays airborne. This keeps the floor contact at take-off from ending a real launch.
    if (rb && TruncatedInt32(rb->velocity().y) <= 0) SetAnimation(falling_Animation, false);
}

void Monster_Infantry::LateUpdate() {
    Monster::LateUpdate();
    if (!isLive || !IsCompleteAction()) return;
    const std::string playing = GetAnimationName();
    // The airborne clip is absent here because it loops; floor contact ends it, not its length.
    if (playing == beshot_Animation || playing == falling_Animation) SetAnimation(idle_Animation, true);
}

bool Monster_Infantry::isSteady() {
    const std::string playing = GetAnimationName();
    return playing != beshot_Animation && playing != airborne_Animation && playing != falling_Animation;
}

void Monster_Infantry::MoveLeft(float speed) {
    if (isSteady()) Jumping_Monster::MoveLeft(speed);
}

void Monster_Infantry::MoveRight(float speed) {
    if (isSteady()) Jumping_Monster::MoveRight(speed);
}

void Monster_Infantry::MoveStop() {
    if (isSteady()) Jumping_Monster::MoveStop();
}

void Monster_Infantry::Hit(const Stat& stat, DIRECTION pushDirection, engine::Vec2 velocity,
                           Character* character, bool isInstantKill) {
    Monster::Hit(stat, pushDirection, velocity, character, isInstantKill);
    if (!isLive || invincibleStatus != INVINCIBLE_STATUS::NONE) return;
    state = Skill::None;  // ends a running attack or jump
    const bool airborne = GetAnimationName() == airborne_Animation;
    // A lift of 3 launches a soldier that can be pushed; one that cannot only flinches. Already
    // airborne, a lift of 3 matches no branch and the airborne clip goes on, while 0.5 truncates
    // to 0 and freezes it if it is off the ground.
    if (velocity.y > 0 && knockback && !airborne) {
        SetAnimation(airborne_Animation, true);
    } else if (TruncatedInt32(velocity.y) <= 0 && airborne && !ground) {
        // Held where the attacker's blow caught it, for half the attacker's attack time.
        FreezeGravity(stat.attackSpeed * 0.5f);
    } else if (!airborne) {
        SetAnimation(beshot_Animation, false);
    }
}

void Monster_Infantry::Dead() {
    Monster::Dead();
    StartCoroutine(FadeObject(1, 2));
}

bool Monster_Infantry::CanUseSkill(Character* target, const ActiveSkill* /*activeSkill*/) {
    // The passed skill is ignored: the target alone decides between attack and jump.
    return GateFrame(target, target ? &attackSkill : &jumpSkill);
}

engine::Task Monster_Infantry::MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill,
                                              Character* target) {
    if (static_cast<Skill>(activeSkill->skill_ID) == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01)
        return RunBaseAttack(std::move(activeSkill), target);
    return Jumping_Monster::MakeAttackTask(std::move(activeSkill), target);
}

engine::Task Monster_Infantry::RunBaseAttack(std::shared_ptr<const ActiveSkill> activeSkill,
                                             Character* target) {
    AttackPlan plan;
    plan.animation = base_attack_Animation;
    plan.effect = swing;
    plan.bullet = missile;
    // Bullet and area hit exclude each other, so one swing does not deliver its damage both ways.
    plan.areaHit = !missile;
    plan.landAfterDelivery = true;
    plan.rest = CommonRest(*activeSkill);
    return RunAttack(std::move(activeSkill), target, std::move(plan));
}
