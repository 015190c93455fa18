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
        float reach = 1.2f;        // how far ahead a monster is attacked (inside the combo's area)
        float lookAhead = 1.3f;    // how far ahead a wall makes the hero jump
        float stepHeight = 0.3f;   // what is lower than this is walked over
        int32_t pressFrames = 30;  // frames between two presses of the attack
    };

    RoomPolicy() = default;
    explicit RoomPolicy(Settings s) : settings(s) {}

    // One frame's moves for the room the chain fights.
    void Step(ChapterController& chain, SC_Hero& hero);

    // Frames on which the policy attacked, jumped, and walked.
    int64_t attacks = 0, jumps = 0, walks = 0;

    // The monster the policy attacks this frame, if any.
    Monster* NearestInReach(ChapterController& chain, SC_Hero& hero) const;
    // The nearest awake monster when every one is behind the hero, else null.
    Monster* NearestBehind(ChapterController& chain, SC_Hero& hero) const;
    // An awake monster standing on the hero's head, or one the hero stands
    // on (both out of the swing), else null.
    Monster* Stacked(ChapterController& chain, SC_Hero& hero) const;

  private:
    // The top of the highest map box starting within lookAhead ahead of the
    // hero (to its left when `leftward`) and rising above its feet; below the
    // feet when there is none.
    float WallAhead(ChapterController& chain, SC_Hero& hero, bool leftward) const;

    Settings settings;
    int32_t framesToPress = 0;
};

}  // namespace ui_harness
