/*
 * Turns a track request into a cross-fade between two looping sources. A request records the
 * previous and the current id, gets the clip from the cache or loads it, and hands it to Play,
 * which switches the target source and derives the maximum volume from the stored settings. A
 * coroutine then moves the volumes frame by frame. It takes no arguments and reads the ids, target
 * and maximum from the fields, so these must be set before it starts.
 */
#include "platform/QVManagerBGM.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/QVConfig.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/PreferencesStore.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerMemory.h"

namespace {

constexpr float FADE_SPEED = 0.5f;         // of the fade's progress per second: two seconds
constexpr float STOP_AT_OR_BELOW = 0.01f;  // the outgoing source's volume at which it stops

bool IsTrack(int32_t id) {
    return id >= 0 && id < static_cast<int32_t>(QVManagerBGM::TRACKS.size());
}

// A track's base volume; 0 for an id that a caller set outside the table.
float BaseVolume(const QVManagerBGM& bgm, int32_t id) {
    return IsTrack(id) ? bgm.BGM[static_cast<size_t>(id)].volume : 0.0f;
}

}  // namespace

QVManagerBGM& QVManagerBGM::Ins() {
    return engine::FindOrCreateSingleton<QVManagerBGM>("QV_Manager_BGM");
}

const std::vector<engine::AudioSource*>& QVManagerBGM::audio_source_BGM() {
    // Sources are added only while the list is empty, so it never grows again and a reference to
    // it stays valid.
    if (_audio_source_BGM.empty()) {
        for (int32_t i = 0; i < AUDIO_COUNT; ++i)
            _audio_source_BGM.push_back(gameObject().AddComponent<engine::AudioSource>());
    }
    return _audio_source_BGM;
}

void QVManagerBGM::Start() {
    SetMaxVolume();
}

void QVManagerBGM::PlayBGM(int32_t SOUND_ID) {
    if (!IsTrack(SOUND_ID)) return;
    // Both ids move before the clip plays, since the fade takes its volumes from them: after
    // tracks 0 and 2, BEFORE_BGM_ID is 0 and PLAY_BGM_ID is 2.
    BEFORE_BGM_ID = PLAY_BGM_ID;
    PLAY_BGM_ID = SOUND_ID;
    PlayBGM(SOUND_ID, nullptr, false);
}

// When a clip is given, SOUND_ID goes unused; the fade still takes its volumes from the recorded
// ids.
void QVManagerBGM::PlayBGM(int32_t SOUND_ID, std::shared_ptr<engine::AudioClip> AUDIO_CLIP, bool) {
    if (!AUDIO_CLIP && IsTrack(SOUND_ID)) {
        auto cached = audioClips.find(SOUND_ID);
        AUDIO_CLIP = cached != audioClips.end()
                         ? cached->second
                         : generateAudioClip(SOUND_ID, BGM[static_cast<size_t>(SOUND_ID)].Path);
    }
    if (AUDIO_CLIP) Play(std::move(AUDIO_CLIP), false);
}

std::shared_ptr<engine::AudioClip> QVManagerBGM::generateAudioClip(int32_t ID, std::string_view SOUND_PATH) {
    if (auto it = audioClips.find(ID); it != audioClips.end()) return it->second;
    // A null result is stored too, so a missing resource is not looked for again until its entry
    // is dropped.
    return audioClips.emplace(ID, engine::audio().loadClip(SOUND_PATH)).first->second;
}

void QVManagerBGM::Play(std::shared_ptr<engine::AudioClip> clip, bool) {
    const std::vector<engine::AudioSource*>& sources = audio_source_BGM();
    targetAudioIndex = (targetAudioIndex + 1) % AUDIO_COUNT;
    engine::AudioSource* target = sources[static_cast<size_t>(targetAudioIndex)];
    target->clip = std::move(clip);
    target->loop = true;
    target->volume = 0;
    target->Play();

    // Read from the store itself, as the settings popup wrote them last.
    engine::PreferencesStore& plain = DB_PlayerGameData::PlainPreferences();
    const float music = plain.getFloat(QVConfig::USER_GAME_SETTING_BGM, 1.0f);
    const float master = plain.getFloat(QVConfig::USER_GAME_SETTING_MASTER_VOULUME, 1.0f);
    if (music <= 0 && master <= 0) {
        setBGM_MAX_VOLUME(0);
    } else {
        // Music 0.5, master 0.8 and a base volume of 0.55 give 0.22; a current id outside the
        // table keeps the old maximum.
        BGM_MAX_VOLUME = CurrentTrackLoudness(music, master).value_or(BGM_MAX_VOLUME);
    }
    StartCoroutine(Bgm_Smoothly_Changer());
}

engine::Task QVManagerBGM::Bgm_Smoothly_Changer() {
    float chagerTimer = 0;
    // std::clamp needs an upper bound not below the lower one, hence the inner max. The maximum is
    // read at each call, so a running fade obeys a lowered one.
    const auto clampToMax = [this](float v) { return std::clamp(v, 0.0f, std::max(0.0f, BGM_MAX_VOLUME)); };
    // From track 0 (0.55) to track 2 (0.3) at full settings, the maximum is already 0.3, so the
    // outgoing volume also starts from 0.3.
    const float beforeVolume = clampToMax(BaseVolume(*this, BEFORE_BGM_ID));
    const float nowVolume = clampToMax(BaseVolume(*this, PLAY_BGM_ID));
    while (chagerTimer <= 1) {
        // At 0.02 s a frame the progress grows by 0.01. The last pass runs with a progress above
        // 1, and the clamp bounds what it writes.
        chagerTimer += FADE_SPEED * GControl::deltaTime();
        const std::vector<engine::AudioSource*>& sources = audio_source_BGM();
        for (size_t i = 0; i < sources.size(); ++i) {
            engine::AudioSource* source = sources[i];
            if (static_cast<int32_t>(i) == targetAudioIndex) {
                if (source->volume <= BGM_MAX_VOLUME)
                    source->volume = clampToMax(DB_PlayerGameData::Lerp(0.0f, nowVolume, chagerTimer));
            } else if (source->isPlaying()) {
                source->volume = clampToMax(DB_PlayerGameData::Lerp(beforeVolume, 0.0f, chagerTimer));
                if (source->volume <= STOP_AT_OR_BELOW) source->Stop();
            }
        }
        co_await engine::NextFrame();
    }
}

std::optional<float> QVManagerBGM::CurrentTrackLoudness(float music, float master) const {
    if (!IsTrack(PLAY_BGM_ID)) return std::nullopt;
    return music * master * BaseVolume(*this, PLAY_BGM_ID);
}

void QVManagerBGM::setBGM_MAX_VOLUME(float value) {
    for (engine::AudioSource* source : audio_source_BGM()) source->volume = value;
    BGM_MAX_VOLUME = value;
}

void QVManagerBGM::SetMaxVolume() {
    for (engine::AudioSource* source : audio_source_BGM()) source->volume = BGM_MAX_VOLUME;
}

void QVManagerBGM::Init() {
    SetMaxVolume();
}

void QVManagerBGM::unloadBGM(int32_t sound_id) {
    QVManagerMemory::LogAudioClipsIfCarried();
    audioClips.erase(sound_id);
}

void QVManagerBGM::unloadBGMAll() {
    QVManagerMemory::LogAudioClipsIfCarried();
    if (OS_Support::LOG_BGM) {
        engine::DiagnosticLog::error("사운드 해제");
        engine::DiagnosticLog::error("A 배열 개수 : " + std::to_string(audioClips.size()));
    }
    audioClips.clear();
    QVManagerMemory::LogAudioClipsIfCarried();
}
