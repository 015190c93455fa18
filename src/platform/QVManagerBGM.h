#pragma once

#include <cstdint>

#include "engine/Component.h"

// The music manager. Only the track switch exists so far.
class QVManagerBGM : public engine::Component {
  public:
    static constexpr int32_t BGM_TITLE = 0;
    static constexpr int32_t BGM_LOBBY = 1;
    static constexpr int32_t BGM_BATTLE = 2;
    static constexpr int32_t BGM_BOSS = 3;

    // The instance on the scene object "QVManagerBGM", created when there is none.
    static QVManagerBGM& Ins();

    // The track now playing, -1 before the first.
    int32_t PLAY_BGM_ID = -1;
    // Plays music track SOUND_ID. Until the music sources exist only the track
    // number is kept.
    void PlayBGM(int32_t SOUND_ID);
};
