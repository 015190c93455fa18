#pragma once
// Pieces that fall from above: the children of dropTargetTransform.
//
// Rocks (TRAP_ROCK_DROP_01) fall in an endless cycle of dropDelay seconds:
// the warning effect drops for dropMoveGoalSec - 1 s; a second in, the rock
// sound, and each rock starts from a scattered point near its home after a
// start delay of up to 1 s, falls to dropGoalPosY in dropMoveGoalSec +- 0.5 s
// while it spins, and goes back home when it arrives. The scatter, delays,
// fall times and spin times come from the general random source.
//
// Sickles (TRAP_SICKLE_DROP_01) fall once: when the hero's x is at least the
// trap's x - 1.3 (whatever the height, and from anywhere to the right), they
// shake for 0.5 s, fall 7 units in 1.5 s and stay there.
#include <vector>

#include "enemies/SC_Trap.h"

namespace engine {
class Tween;
}

class SC_Trap_Drop : public SC_Trap {
  public:
    // How near in x the hero sets the sickles off.
    static constexpr float SICKLE_TRIGGER_DISTANCE = 1.3f;

    engine::Ref<engine::GameObject> dropTargetTransform;           // the pieces' parent
    engine::Ref<SC_SpriteRenderer_Animation> dropEffectAnimation;  // played ahead of each rock fall
    float dropDelay = 0;                                           // seconds of one rock cycle
    float dropMoveGoalSec = 3;                                     // the base fall time
    float dropStartPosRandomRange = 0.5f;  // how far a rock may start from home, in x and in y
    float dropGoalPosY = -20;              // the local height where a fall ends

    // The chapter's stat, then the drop task from its beginning.
    void OnEnable() override;
    engine::Task DropActive();

  private:
    engine::Task RockCycles(std::vector<engine::Ref<engine::GameObject>> pieces);
    engine::Task SickleFall(std::vector<engine::Ref<engine::GameObject>> pieces);
    void DropRock(engine::GameObject& rock, size_t index);

    // One running spin per rock: a new cycle's spin replaces the last.
    std::vector<engine::Ref<engine::Tween>> spins;
};
