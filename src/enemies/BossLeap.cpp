/*
 * Turns skill records into launches for jumping bosses. ChooseLeapingRecord picks the record to
 * try and, for a leap row, has AimLeap rewrite its horizontal momentum; a launch then gives the
 * record's momentum to the rigid body, mirrored by facing.
 */
#include "enemies/BossLeap.h"

#include <cassert>
#include <cmath>

#include "characters/Character.h"
#include "enemies/Jumping_Monster.h"
#include "enemies/Monster.h"
#include "engine/physics/Rigidbody2D.h"

void LaunchByMomentum(Monster& boss, const ActiveSkill& activeSkill) {
    const engine::Vec2 m = activeSkill.momentumVelocity;
    if (engine::Rigidbody2D* rb = boss.getThisRigidbody2D())
        rb->setVelocity({boss.direction == ObjectBody::DIRECTION::RIGHT ? m.x : -m.x, m.y});
}

void LeapByMomentum(Monster& boss, const ActiveSkill& activeSkill) {
    assert(activeSkill.momentumVelocity.y > 0 && "a leap's record must lift the boss off the ground");
    LaunchByMomentum(boss, activeSkill);
}

void AimLeap(ActiveSkill& leap, Monster& boss, Character& target) {
    const engine::Vec3 from = boss.getThisTransform()->position();
    const engine::Vec3 to = target.getThisTransform()->position();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // An offset of 3 across and 4 up gives a momentum of 5. The root is never negative;
    // LaunchByMomentum applies the facing.
    const float squared = dx * dx + dy * dy;
    leap.momentumVelocity.x = std::sqrt(squared);
}

const ActiveSkill* ChooseLeapingRecord(Jumping_Monster& boss, Character* target, const ActiveSkill* passed,
                                       std::span<ActiveSkill* const> table,
                                       std::initializer_list<int32_t> leapRows, int32_t number) {
    if (!target) return &boss.jumpSkill;
    if (number < 0 || static_cast<size_t>(number) >= table.size()) return passed;
    ActiveSkill* row = table[static_cast<size_t>(number)];
    // The row is aimed in place, so the table's own record keeps the new momentum after this call.
    for (int32_t leap : leapRows)
        if (leap == number) AimLeap(*row, boss, *target);
    return row;
}
