#pragma once
// A stage trap below a room's root. Rooms wake and put it to sleep by
// activating and deactivating its object. A trap deals no damage itself: the
// hero, touching one of its colliders tagged "Trap", lets it react
// (TrapActive) and then takes a hit with its stat. What each trap kind does
// besides comes with the trap kinds.
#include "characters/ObjectBody.h"
#include "characters/Stat.h"
#include "engine/Component.h"

namespace engine {
class Transform;
}

class SC_Trap : public engine::Component {
  public:
    Stat trapStat;  // the hit the hero takes on touching the trap; empty until the chapter's is set

    // The hero touched the trap, facing `direction`; `targetTrs` is the hero's
    // transform. The base trap does not react.
    virtual void TrapActive(ObjectBody::DIRECTION direction, engine::Transform* targetTrs);
};
