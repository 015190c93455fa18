/*
 * Plays sound effects by id or by clip through a pool of sources used in turn. An id request is
 * scaled by the profile's volumes and resolved through the clip cache, which falls back on the
 * path table taken in Init. Both kinds of request end in the Play coroutine, which waits if asked
 * and then takes the next source. Init must run first, as it builds the pool and fetches the
 * table.
 */
#include "platform/QVManagerSound.h"

#include <string>

#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerMemory.h"
#include "platform/SoundPathTable.h"

namespace {

// The id's name for a log line, its number when it is not a member.
std::string NameForLog(QVManagerSound::SOUND_ID id) {
    std::string_view name = SoundIdName(id);
    return name.empty() ? std::to_string(static_cast<int32_t>(id)) : std::string(name);
}

}  // namespace

QVManagerSound& QVManagerSound::Ins() {
    return engine::FindOrCreateSingleton<QVManagerSound>("QV_Manager_Sound");
}

void QVManagerSound::Init() {
    iAudioSrcOrder = 0;
    iAudioSrcOrderMax = 10;
    audioSrc_Sound.clear();
    for (int32_t i = 0; i < iAudioSrcOrderMax; ++i) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        audioSrc_Sound.push_back(source);
    }
    engine::AssetResult<SoundPathTable> table = SoundPathTable::load();
    // A failed load is only logged. Clips handed in directly need no path and can still play.
    if (!table) engine::DiagnosticLog::error("sound effects stay silent: " + table.error.describe());
    soundPaths_ = table.value;
}

void QVManagerSound::PlaySound(SOUND_ID id, float DELAY, float VOLUME) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const float effect = profile.getUserGameSettingEffectSound();
    const float master = profile.getUserGameSettingMasterVolume();
    if (effect == 0 || master == 0) return;

    auto cached = audioClips.find(static_cast<int32_t>(id));
    imsiAudioClip = cached != audioClips.end() ? cached->second : generateAudioClip(id);
    if (imsiAudioClip) {
        const float volume = effect * master * VOLUME;
        // The coroutine holds its own reference to the clip, so a later request that replaces
        // imsiAudioClip, or an unload during the delay, does not take it away.
        StartCoroutine(Play(imsiAudioClip, DELAY, volume));
    } else if (OS_Support::LOG_SYSTEM) {
        engine::DiagnosticLog::error("null 이라서 재생 불능 SOUND_ID : " + NameForLog(id));
    }
}

void QVManagerSound::PlaySound(std::shared_ptr<engine::AudioClip> AUDIO_CLIP, float DELAY) {
    if (!AUDIO_CLIP) return;
    StartCoroutine(Play(std::move(AUDIO_CLIP), DELAY, audio_volume));
}

engine::Task QVManagerSound::Play(std::shared_ptr<engine::AudioClip> clip, float DELAY, float VOLUME) {
    if (DELAY > 0) co_await engine::WaitForSecondsRealtime(DELAY);
    // The index is read after the wait, so sources go out in the order in which clips start. The
    // bounds test also covers an empty pool.
    if (iAudioSrcOrder >= 0 && iAudioSrcOrder < static_cast<int32_t>(audioSrc_Sound.size()))
        audioSrc_Sound[static_cast<size_t>(iAudioSrcOrder)]->PlayOneShot(clip, VOLUME);
    // With ten sources the order runs 0 to 9 and back to 0, so an eleventh clip lands on the first
    // source again.
    if (++iAudioSrcOrder >= iAudioSrcOrderMax) iAudioSrcOrder = 0;
}

std::shared_ptr<engine::AudioClip> QVManagerSound::generateAudioClip(SOUND_ID id) {
    const auto key = static_cast<int32_t>(id);
    if (auto it = audioClips.find(key); it != audioClips.end()) return it->second;
    const std::string* path = soundPaths_ ? soundPaths_->find(SoundIdName(id)) : nullptr;
    if (!path) return nullptr;  // NONE, END or no member: nothing to remember
    return audioClips.emplace(key, engine::audio().loadClip(*path)).first->second;
}

bool QVManagerSound::isPlaying() const {
    for (const engine::AudioSource* source : audioSrc_Sound)
        if (source->isPlaying()) return true;
    return false;
}

void QVManagerSound::unloadSound(SOUND_ID id) {
    QVManagerMemory::LogAudioClipsIfCarried();
    audioClips.erase(static_cast<int32_t>(id));
}

void QVManagerSound::unloadSoundAll() {
    QVManagerMemory::LogAudioClipsIfCarried();
    if (OS_Support::LOG) {
        engine::DiagnosticLog::error("사운드 해제");
        engine::DiagnosticLog::error("A 배열 개수 : " + std::to_string(audioClips.size()));
    }
    // Empty entries go too, so a clip remembered as missing is looked for again at its next
    // request.
    audioClips.clear();
    QVManagerMemory::LogAudioClipsIfCarried();
}
