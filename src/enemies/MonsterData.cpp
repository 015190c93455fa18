/*
 * Ties the text names used in template data to enum values and component members, through
 * constants built during static initialisation. Within this file they are built from top to
 * bottom, so the three enum tables exist before the component classes, one of which has an enum
 * field. C++ fixes no such order between separate source files. The constants sit in an unnamed
 * namespace, so no other file can refer to them, and they take effect only if this file is linked
 * into the program.
 */
#include "enemies/MonsterData.h"

#include "enemies/Defending_Monster.h"
#include "enemies/Desperado_AI_Brain.h"
#include "enemies/Reversion_AI_Brain.h"

// The names the templates write for the monsters' kinds, grades and brain
// styles, the two brains and the empty defending component.

namespace {

using T = Monster::MONSTER_TYPE;
using G = Monster::MONSTER_GRADE_TYPE;
using S = Reversion_AI_Brain::REVERSION_STYLE;

// The strings are data keys, so they repeat the enumerators' spelling letter for letter, FAILRY
// and GOBLINE included; correcting one here alone would part it from templates that use it. A kind
// added to the enum needs a row here before data can name it. The value 0, which monsterType
// starts with, has no row. The chosen kind selects the stat record in Monster::Init.
const engine::data::EnumType<T> kMonsterTypeNames(
    "Monster.MONSTER_TYPE", {
                                {"CHAPTER_01_BLUE_SLIME", T::CHAPTER_01_BLUE_SLIME},
                                {"CHAPTER_01_FOREST_FAILRY", T::CHAPTER_01_FOREST_FAILRY},
                                {"CHAPTER_01_GOBLIN_SHAMAN", T::CHAPTER_01_GOBLIN_SHAMAN},
                                {"CHAPTER_01_GOBLIN_SHIELDMAN", T::CHAPTER_01_GOBLIN_SHIELDMAN},
                                {"CHAPTER_01_GOBLINE_SLINGER", T::CHAPTER_01_GOBLINE_SLINGER},
                                {"CHAPTER_01_GOBLIN_SWORDMAN", T::CHAPTER_01_GOBLIN_SWORDMAN},
                                {"CHAPTER_01_MANDRAKE", T::CHAPTER_01_MANDRAKE},
                                {"CHAPTER_01_ORC_ARCHER", T::CHAPTER_01_ORC_ARCHER},
                                {"CHAPTER_01_ORC_AXEMAN", T::CHAPTER_01_ORC_AXEMAN},
                                {"CHAPTER_01_ORC_WIZARD", T::CHAPTER_01_ORC_WIZARD},
                                {"CHAPTER_01_BOSS_ENT", T::CHAPTER_01_BOSS_ENT},
                                {"CHAPTER_01_BOSS_ORC", T::CHAPTER_01_BOSS_ORC},
                                {"CHAPTER_01_BOSS_OGRE", T::CHAPTER_01_BOSS_OGRE},
                                {"CHAPTER_02_CAVE_BAT", T::CHAPTER_02_CAVE_BAT},
                                {"CHAPTER_02_CAVE_FAIRY", T::CHAPTER_02_CAVE_FAIRY},
                                {"CHAPTER_02_KOBOLT_ARCHER", T::CHAPTER_02_KOBOLT_ARCHER},
                                {"CHAPTER_02_KOBOLT_ASSASSIN", T::CHAPTER_02_KOBOLT_ASSASSIN},
                                {"CHAPTER_02_KOBOLT_KNIGHT", T::CHAPTER_02_KOBOLT_KNIGHT},
                                {"CHAPTER_02_KOBOLT_WARRIOR", T::CHAPTER_02_KOBOLT_WARRIOR},
                                {"CHAPTER_02_PURPLE_SLIME", T::CHAPTER_02_PURPLE_SLIME},
                                {"CHAPTER_02_UNDEAD_FIREPOT", T::CHAPTER_02_UNDEAD_FIREPOT},
                                {"CHAPTER_02_UNDEAD_KNIGHT", T::CHAPTER_02_UNDEAD_KNIGHT},
                                {"CHAPTER_02_UNDEAD_WIZARD", T::CHAPTER_02_UNDEAD_WIZARD},
                                {"CHAPTER_02_BOSS_MIMIC", T::CHAPTER_02_BOSS_MIMIC},
                                {"CHAPTER_02_BOSS_SPIDER", T::CHAPTER_02_BOSS_SPIDER},
                                {"CHAPTER_02_BOSS_SPECTER", T::CHAPTER_02_BOSS_SPECTER},
                            });

// The number in a name is one above the value behind it: GRADE_1 is 0 and GRADE_10 is 9. Code that
// works with the raw value must allow for that.
const engine::data::EnumType<G> kGradeNames("Monster.MONSTER_GRADE_TYPE", {{"GRADE_1", G::GRADE_1},
                                                                           {"GRADE_2", G::GRADE_2},
                                                                           {"GRADE_3", G::GRADE_3},
                                                                           {"GRADE_4", G::GRADE_4},
                                                                           {"GRADE_5", G::GRADE_5},
                                                                           {"GRADE_6", G::GRADE_6},
                                                                           {"GRADE_7", G::GRADE_7},
                                                                           {"GRADE_8", G::GRADE_8},
                                                                           {"GRADE_9", G::GRADE_9},
                                                                           {"GRADE_10", G::GRADE_10}});

// These are the names for the reversionStyle field registered below.
const engine::data::EnumType<S> kStyleNames("Reversion_AI_Brain.REVERSION_STYLE", {{"CARDINAL", S::CARDINAL},
                                                                                   {"FIXED", S::FIXED},
                                                                                   {"MUTABLE", S::MUTABLE}});

// Holds the fields both brains share, so a field added here reaches each of them. The members
// belong to AI_Brain, so B has to derive from it. The result comes back by value, which lets a
// caller chain its own fields after these.
template <class B>
engine::data::ComponentClass<B> BrainFields(const char* name) {
    return engine::data::ComponentClass<B>(name)
        .field("targetLayer", &AI_Brain::targetLayer)
        .field("sightRange", &AI_Brain::sightRange)
        .field("attackRange", &AI_Brain::attackRange);
}

const auto kDesperadoData = BrainFields<Desperado_AI_Brain>("Desperado_AI_Brain");
// Carries six fields: the three shared ones, then the three that only this brain has. Plain auto
// stores an object of its own, so the constant does not refer to the temporary that the chain
// started from.
const auto kReversionData = BrainFields<Reversion_AI_Brain>("Reversion_AI_Brain")
                                .field("homeScale", &Reversion_AI_Brain::homeScale)
                                .field("waitingTime", &Reversion_AI_Brain::waitingTime)
                                .field("reversionStyle", &Reversion_AI_Brain::reversionStyle);
// Registered by name alone: templates can name this component, but no field is offered for them to
// fill.
const auto kDefendingData = engine::data::ComponentClass<Defending_Monster>("Defending_Monster");

}  // namespace
