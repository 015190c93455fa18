#pragma once
// The background music: one looping track at a time out of a table of four,
// cross-faded over two seconds of game time between two sources whenever a
// track is asked for. A track settles at music volume × master volume × its
// own base volume; the profile's volume setters push a new loudness at once.
//
// A fade never writes a volume above the current maximum, so a maximum
// lowered during a fade (the music muted) holds at once; without a change
// the fade is not affected, as it starts from volumes within the maximum.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Task.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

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

    static constexpr std::string_view SOUND_BRAMBLEKEEP_TITLE_BGM_1_PATH =
        "Bramblekeep/Sound/BGM/Title/Tavern Lively (LOOP)";
    static constexpr std::string_view SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1_PATH =
        "Bramblekeep/Sound/BGM/MainRoom/310 - World Map (Loop)";
    static constexpr std::string_view SOUND_BRAMBLEKEEP_BATTLE_BGM_1_PATH =
        "Bramblekeep/Sound/BGM/Battle/Bloodlust (Loop, Heated Battle Remix)";
    static constexpr std::string_view SOUND_BRAMBLEKEEP_BATTLE_BGM_BOSS_1_PATH =
        "Bramblekeep/Sound/BGM/Battle/Boss/This Is Not a Drill (Loop, OGG)";

    // The track table as built; the build's placeholder music is made from its paths.
    static constexpr std::array<Sound_Manager, 4> TRACKS = {{
        {SOUND_BRAMBLEKEEP_TITLE_BGM_1, SOUND_BRAMBLEKEEP_TITLE_BGM_1_PATH, 0.55f},
        {SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1, SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1_PATH, 0.55f},
        {SOUND_BRAMBLEKEEP_BATTLE_BGM_1, SOUND_BRAMBLEKEEP_BATTLE_BGM_1_PATH, 0.3f},
        {SOUND_BRAMBLEKEEP_BATTLE_BGM_BOSS_1, SOUND_BRAMBLEKEEP_BATTLE_BGM_BOSS_1_PATH, 0.3f},
    }};

    std::array<Sound_Manager, 4> BGM = TRACKS;

    static constexpr int32_t AUDIO_COUNT = 2;  // music sources
    static constexpr float BGM_MAX_VOLUME_BASE = 0.6f;

    // The clip cache by track id; a missing resource leaves an empty entry.
    std::map<int32_t, std::shared_ptr<engine::AudioClip>> audioClips;
    int32_t targetAudioIndex = 0;  // the source that carries the current track
    int32_t BEFORE_BGM_ID = 0;     // the track requested before the last
    int32_t PLAY_BGM_ID = 0;       // the track requested last

    // The player on the scene object "QV_Manager_BGM", created when there is none.
    static QVManagerBGM& Ins();

    // Plays track SOUND_ID (0 to 3) and remembers it as the current track; an id
    // outside the table does nothing.
    void PlayBGM(int32_t SOUND_ID);
    // Plays AUDIO_CLIP, or when it is null the track's clip; nothing when there is
    // none. The remembered tracks stay as they are. JUST_START has no effect.
    void PlayBGM(int32_t SOUND_ID, std::shared_ptr<engine::AudioClip> AUDIO_CLIP, bool JUST_START);
    // Switches to the other source and fades over to the clip.
    void Play(std::shared_ptr<engine::AudioClip> clip, bool JUST_START);
    // The cached clip of ID, loaded from SOUND_PATH on first use (null: missing).
    std::shared_ptr<engine::AudioClip> generateAudioClip(int32_t ID, std::string_view SOUND_PATH);

    // The loudness of the current track at these settings (b × m × v); none when
    // the current track is outside the table.
    std::optional<float> CurrentTrackLoudness(float music, float master) const;
    float getBGM_MAX_VOLUME() const { return BGM_MAX_VOLUME; }
    // Both sources take the value at once, playing, fading or idle alike.
    void setBGM_MAX_VOLUME(float value);
    void SetMaxVolume();
    void Init();

    // The tracks' clips leave the cache (a source playing one keeps it).
    void unloadBGM(int32_t sound_id);
    void unloadBGMAll();

    // The two music sources on the manager's object, made on first need.
    const std::vector<engine::AudioSource*>& audio_source_BGM();

    void Start() override;

  private:
    engine::Task Bgm_Smoothly_Changer();

    std::vector<engine::AudioSource*> _audio_source_BGM;
    float BGM_MAX_VOLUME = BGM_MAX_VOLUME_BASE;  // the loudness the current track fades up to
};
