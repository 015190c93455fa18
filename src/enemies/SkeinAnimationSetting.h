#pragma once
// A short scripted sequence for a skeleton shown outside combat (a planet of
// the chapter screen, a lobby figure): clips one after another, each after a
// delay, with its own pass length and an optional sound, the whole list played
// `loop` times on one SkeinAction.
#include <string>
#include <vector>

#include "engine/Task.h"
#include "platform/QVManagerSound.h"

class SkeinAction;

// One step of a sequence.
struct PlaySkeinAnimation {
    std::string playAnimation;
    float delay = 0;          // scaled seconds before the clip starts
    float aniPlaySec = 1.0f;  // seconds one pass of the clip lasts
    QVManagerSound::SOUND_ID playSound = QVManagerSound::SOUND_ID::NONE;
};

struct SkeinAnimationSetting {
    std::vector<PlaySkeinAnimation> playSkeinAni;
    int loop = 0;  // passes over the whole list; 0 or less plays nothing

    // The sequence as a task for the caller to start on one of its own
    // components, so it ends when that component stops its tasks. The action's
    // entry stays set from the first clip on and is cleared once at the end,
    // which is how an owner sees that the sequence is over. The task keeps its
    // own copy of the steps. A step that cannot play (its clip is not in the
    // skeleton, or its pass length is not above 0) is skipped, delay and sound
    // too, with one error line naming its clip.
    engine::Task SkeinPlaing(SkeinAction* action) const;
};
