#pragma once
// The launches of the jumping bosses: a body set moving by a record's
// momentum, the leaps that wait to leave the ground and to land, and the aim
// of a leap at its target.
#include <cstdint>
#include <initializer_list>
#include <span>

#include "characters/ActiveSkill.h"

class Character;
class Jumping_Monster;
class Monster;

// The body's velocity becomes the record's momentum, x mirrored facing left.
void LaunchByMomentum(Monster& boss, const ActiveSkill& activeSkill);
// The same for a leap, whose task then waits without a limit for the body to
// leave the ground: a record without an upward momentum would never lift
// off, which a debug build stops at.
void LeapByMomentum(Monster& boss, const ActiveSkill& activeSkill);
// A leap at the target: the record's horizontal momentum becomes the distance
// from the boss to the target (both axes), so it lands about where the target
// stood; the upward momentum is kept.
void AimLeap(ActiveSkill& leap, Monster& boss, Character& target);

// The record a leaping boss tries at its gate: without a target its
// jumpSkill (the barrier jump), with one the row `number` of its skill table,
// a row listed in `leapRows` aimed at the target first; a number outside the
// table keeps the passed record.
const ActiveSkill* ChooseLeapingRecord(Jumping_Monster& boss, Character* target, const ActiveSkill* passed,
                                       std::span<ActiveSkill* const> table,
                                       std::initializer_list<int32_t> leapRows, int32_t number);
