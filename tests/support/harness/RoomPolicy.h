#pragma once
// A small player for the room being fought, for smokes and the whole-run bot:
// it walks right, attacks the nearest awake monster in reach (stepping the
// combo), and jumps over the walls in its way (a second jump at the top when
// one jump is not enough). It drives the hero through the hero's own moves,
// as the battle buttons do, once per frame before the frame is stepped. A
// monster too close for the swing (inside its dead zone) makes it step back,
// and dash away from one that keeps up.
#include <cstdint>

class ChapterController;
class SC_Hero;
class Monster;

namespace ui_harness {

class RoomPolicy {
  public:
    struct Settings {
        float reach = 1.2f;            // how far ahead a monster is attacked (inside the combo's area)
        float lookAhead = 1.3f;        // how far ahead a wall makes the hero jump
        float stepHeight = 0.3f;       // what is lower than this is walked over
        int32_t pressFrames = 30;      // frames between two presses of the attack
        int32_t stepBackFrames = 30;   // frames of walking out of the swing's dead zone before a dash
        float clearOfDeadZone = 0.5f;  // how far past the swing's centre a monster stepped back from must be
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
    // How far the monster's hit box reaches past the centre line of the next
    // swing, facing it; below 0 it lies wholly between the hero and that line,
    // where the front-only hit circle drops it: the swing's dead zone.
    static float PastSwingCentre(SC_Hero& hero, Monster& target);
    static bool InSwingDeadZone(SC_Hero& hero, Monster& target);

  private:
    // The top of the highest map box starting within lookAhead ahead of the
    // hero (to its left when `leftward`) and rising above its feet; below the
    // feet when there is none.
    float WallAhead(ChapterController& chain, SC_Hero& hero, bool leftward) const;

    Settings settings;
    int32_t framesToPress = 0;
    int32_t framesInDeadZone = 0;  // stepping back from a monster in the dead zone while above 0
};

}  // namespace ui_harness
