/*
 * Binds the spellings of three UNIT enums to their values in namespace-scope constants, which are
 * built during static initialisation without any call from here.
 */
#include "core/UNIT.h"

#include "engine/data/ComponentClass.h"

// The names layouts write for the shared enums.
namespace {
using engine::data::EnumType;

// LEFT and RIGHT are also spelled in the direction table, so the type name in the first argument
// tells the two apart.
const EnumType<UNIT::SIDE> kSideNames("UNIT.SIDE", {{"LEFT", UNIT::SIDE::LEFT},
                                                    {"RIGHT", UNIT::SIDE::RIGHT},
                                                    {"N", UNIT::SIDE::N}});
const EnumType<UNIT::DIRECTION> kDirectionNames("UNIT.DIRECTION", {{"LEFT", UNIT::DIRECTION::LEFT},
                                                                   {"RIGHT", UNIT::DIRECTION::RIGHT},
                                                                   {"TOP", UNIT::DIRECTION::TOP},
                                                                   {"BOTTOM", UNIT::DIRECTION::BOTTOM},
                                                                   {"NEUTRAL", UNIT::DIRECTION::NEUTRAL}});
// NEUTRAL is 2 here but 4 in UNIT.DIRECTION, so a spelling has meaning only together with its type
// name.
const EnumType<UNIT::WHERE> kWhereNames("UNIT.WHERE", {{"IN", UNIT::WHERE::IN},
                                                       {"OUT", UNIT::WHERE::OUT},
                                                       {"NEUTRAL", UNIT::WHERE::NEUTRAL}});
}  // namespace
