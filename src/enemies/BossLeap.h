#pragma once
// The launches of the jumping bosses: a body set moving by a record's
// momentum, the leaps that wait to leave the ground and to land, and the aim
// of a leap at its target.
#include "characters/ActiveSkill.h"

class Character;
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
