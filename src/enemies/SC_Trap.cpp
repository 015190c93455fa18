#include "enemies/SC_Trap.h"

#include "engine/data/ComponentClass.h"

// Rooms are authored with their traps as children (the room contract).
static const auto kTrapData = engine::data::ComponentClass<SC_Trap>("SC_Trap");

void SC_Trap::TrapActive(ObjectBody::DIRECTION /*direction*/, engine::Transform* /*targetTrs*/) {}
