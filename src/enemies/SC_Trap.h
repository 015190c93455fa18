#pragma once
// A stage trap below a room's root. Rooms wake and put it to sleep by
// activating and deactivating its object; what a trap does comes with the
// trap kinds.
#include "engine/Component.h"

class SC_Trap : public engine::Component {};
