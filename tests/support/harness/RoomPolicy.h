#pragma once
// A small player for the room being fought, for smokes and the whole-run bot:
// it walks right, attacks the nearest awake monster in reach (stepping the
// combo), and jumps over the walls in its way (a second jump at the top when
// one jump is not enough). It drives the hero through the hero's own moves,
// as the battle buttons do, once per frame before the frame is stepped.
#include <cstdint>

class ChapterController;
class SC_Hero;
class Monster;

namespace ui_harness {

class RoomPolicy {
  public:
    struct Settings {
        float reach = 1.6f;       // how far ahead a monster is attacked (the combo's area)
        float lookAhead = 1.3f;   // how far ahead a wall makes the hero jump
        float stepHeight = 0.3f;  // what is lower than this is walked over
    };

    RoomPolicy() = default;
    explicit RoomPolicy(Settings s) : settings(s) {}

    // One frame's moves for the room the chain fights.
    void Step(ChapterController& chain, SC_Hero& hero);

    // Frames on which the policy attacked, jumped, and walked.
    int64_t attacks = 0, jumps = 0, walks = 0;

  private:
    Monster* NearestInReach(ChapterController& chain, SC_Hero& hero) const;
    // The top of the highest map box starting within lookAhead ahead of the
    // hero and rising above its feet; below the feet when there is none.
    float WallAhead(ChapterController& chain, SC_Hero& hero) const;

    Settings settings;
};

}  // namespace ui_harness
