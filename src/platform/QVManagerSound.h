#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"

// The sound-effect player. Only the request exists so far, with the few sound
// ids the profile plays; the ids keep their fixed numbers.
class QVManagerSound : public engine::Component {
  public:
    enum class SOUND_ID : int32_t {
        NONE = -1,
        SOUND_ACHIEVEMENT_CLEAR = 6,
        SOUND_TALENT_RANDOM_SELECT = 28,
    };

    // The player on the scene object "QV_Manager_Sound", created when there is none.
    static QVManagerSound& Ins();

    void PlaySound(SOUND_ID id) { PlaySound(id, 0, 1); }
    // After DELAY real-time seconds, at VOLUME times the player's volumes.
    void PlaySound(SOUND_ID id, float /*DELAY*/, float /*VOLUME*/) { played.push_back(id); }

    std::vector<SOUND_ID> played;  // the requests so far, until the player exists
};
