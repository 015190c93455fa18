#pragma once
// A pickup dropped in a room. The chain owns the list of pickups lying in the
// run and destroys them with the rooms; the pickup's pop-out, flight and loot
// come with the pickups themselves.
#include "engine/Component.h"

class SC_ItemDrop : public engine::Component {};
