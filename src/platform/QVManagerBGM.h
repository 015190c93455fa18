#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Component.h"

// The background-music player. Only its track table and loudness exist so far;
// the profile's volume settings set the loudness.
class QVManagerBGM : public engine::Component {
  public:
    struct Sound_Manager {
        int32_t id;
        std::string_view Path;
        float volume;  // the track's base volume
    };

    static constexpr int32_t SOUND_BRAMBLEKEEP_TITLE_BGM_1 = 0;
    static constexpr int32_t SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1 = 1;
    static constexpr int32_t SOUND_BRAMBLEKEEP_BATTLE_BGM_1 = 2;
    static constexpr int32_t SOUND_BRAMBLEKEEP_BATTLE_BGM_BOSS_1 = 3;

    std::array<Sound_Manager, 4> BGM = {{
        {0, "Bramblekeep/Sound/BGM/Title/Tavern Lively (LOOP)", 0.55f},
        {1, "Bramblekeep/Sound/BGM/MainRoom/310 - World Map (Loop)", 0.55f},
        {2, "Bramblekeep/Sound/BGM/Battle/Bloodlust (Loop, Heated Battle Remix)", 0.3f},
        {3, "Bramblekeep/Sound/BGM/Battle/Boss/This Is Not a Drill (Loop, OGG)", 0.3f},
    }};
    int32_t BEFORE_BGM_ID = 0;
    int32_t PLAY_BGM_ID = 0;  // the track requested last

    // The player on the scene object "QV_Manager_BGM", created when there is none.
    static QVManagerBGM& Ins();

    // The loudness the current track plays at.
    float getBGM_MAX_VOLUME() const { return BGM_MAX_VOLUME; }
    void setBGM_MAX_VOLUME(float value) { BGM_MAX_VOLUME = value; }

  private:
    float BGM_MAX_VOLUME = 0.6f;
};
