#pragma once
// Thorns that shoot: from its first frame on, a trap of one of the three
// firing types plays its sprite animation, waits firePreDelay, fires a volley
// (one object per entry of fireTrapList, at the entry's angle, from the
// trap's position), waits fireDelay and fireAfterDelay, and again, without
// end. The cycle starts once, before the first frame: a deactivation stops
// it for good.
#include <vector>

#include "enemies/SC_Trap.h"
#include "engine/data/TemplateRef.h"

// One object of a volley.
struct Trap_Fire {
    engine::data::TemplateRef _fireObject;  // a template with an SC_Trap_Fire_Object
    float _fireAngle = 0;                   // degrees; 0 is straight up
};

class SC_Trap_Fire : public SC_Trap {
  public:
    std::vector<Trap_Fire> fireTrapList;
    float fireDelay = 0;
    float firePreDelay = 0;
    float fireAfterDelay = 0;

    // The chapter's stat again, then the firing cycle.
    void Start() override;
    engine::Task TrapAction() override;
    // One volley: each entry's object made under the trap at its position,
    // aimed at the entry's angle and hitting with this trap's stat.
    void Fire();
};
