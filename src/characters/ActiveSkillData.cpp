/*
 * Describes to the data layer how an active skill is written in a template: which names stand for
 * its enumeration values and which field names fill which members. The work is done by
 * constructing three file-local constants during static initialization, so there is no function to
 * call. Within this file they are constructed from top to bottom, the two name tables before the
 * record that has fields of those types.
 */
#include "characters/ActiveSkill.h"
#include "engine/data/ComponentClass.h"

// An active-skill record as a template writes it: the skill records a monster
// template carries (its attack and jump). The id is the ActiveSkillSkills
// number; the sounds and the weapon are not template values.

namespace {

using Area = ActiveSkill::SKILL_AREA_TYPE;
using Target = SkillSystem::SKILL_TARGET_TYPE;

// Ties each template spelling to its value. The strings are part of the data format: renaming an
// enumerator in code is harmless as long as its string here stays, while changing a string breaks
// templates that use it. A new target type needs a row here before templates can name it.
const engine::data::EnumType<Target> kTargetNames("SKILL_TARGET_TYPE",
                                                  {{"NONE_TARGET", Target::NONE_TARGET},
                                                   {"TARGETING_ALLY", Target::TARGETING_ALLY},
                                                   {"TARGETING_ALL_ALLY", Target::TARGETING_ALL_ALLY},
                                                   {"TARGETING_ALLY_HERO", Target::TARGETING_ALLY_HERO},
                                                   {"TARGETING_ALLY_PET", Target::TARGETING_ALLY_PET},
                                                   {"TARGETING_ENEMY", Target::TARGETING_ENEMY},
                                                   {"TARGETING_ALL_ENEMY", Target::TARGETING_ALL_ENEMY},
                                                   {"TARGETING_ALL", Target::TARGETING_ALL}});

// Covers all thirteen shapes of SKILL_AREA_TYPE; keep it in step when one is added. The type name
// carries the class prefix because the enumeration is nested in ActiveSkill.
const engine::data::EnumType<Area> kAreaNames("ActiveSkill.SKILL_AREA_TYPE",
                                              {{"CIRCLE_ALL", Area::CIRCLE_ALL},
                                               {"CIRCLE_UPPER", Area::CIRCLE_UPPER},
                                               {"CIRCLE_LOWER", Area::CIRCLE_LOWER},
                                               {"CIRCLE_FRONT", Area::CIRCLE_FRONT},
                                               {"CIRCLE_BACK", Area::CIRCLE_BACK},
                                               {"CIRCLE_UPPER_FRONT", Area::CIRCLE_UPPER_FRONT},
                                               {"CIRCLE_UPPER_BACK", Area::CIRCLE_UPPER_BACK},
                                               {"CIRCLE_LOWER_FRONT", Area::CIRCLE_LOWER_FRONT},
                                               {"CIRCLE_LOWER_BACK", Area::CIRCLE_LOWER_BACK},
                                               {"CAPSULE_VERTICAL", Area::CAPSULE_VERTICAL},
                                               {"CAPSULE_HORIZONTAL", Area::CAPSULE_HORIZONTAL},
                                               {"RECTANGLE_VERTICAL", Area::RECTANGLE_VERTICAL},
                                               {"RECTANGLE_HORIZONTAL", Area::RECTANGLE_HORIZONTAL}});

// Binds field names to members; skill_ID and TargetType are inherited from the skill base, the
// rest belong to ActiveSkill. The two delays add up to the skill's length: hitDelay 0.3 and
// restDelay 0.5 end it 0.8 seconds after the start. A damageFactor of 0.5 makes an area hit deal
// 1.5 times the damage.
const auto kActiveSkillData = engine::data::RecordType<ActiveSkill>("ActiveSkill")
                                  .field("skill_ID", &ActiveSkill::skill_ID)
                                  .field("TargetType", &ActiveSkill::TargetType)
                                  .field("skillAreaType", &ActiveSkill::skillAreaType)
                                  .field("skillAreaSize", &ActiveSkill::skillAreaSize)
                                  .field("damageFactor", &ActiveSkill::damageFactor)
                                  .field("hitDelay", &ActiveSkill::hitDelay)
                                  .field("restDelay", &ActiveSkill::restDelay)
                                  .field("skillOffset", &ActiveSkill::skillOffset)
                                  .field("momentumVelocity", &ActiveSkill::momentumVelocity)
                                  .field("knockbackVelocity", &ActiveSkill::knockbackVelocity);

}  // namespace
