/*
 * Logs and releases loaded assets, driven by timers in Update or by direct calls. Both kinds of
 * work start from the same sorted snapshot of the registry: Inspect turns it into log text and
 * sums, while the releases walk it and pass instance ids back to the registry. Each periodic mode
 * has its own timer, which advances only while its switch is on. The avatar releases run as a
 * coroutine that waits before it unloads by name.
 */
#include "platform/QVManagerMemory.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/GControl.h"
#include "engine/DiagnosticLog.h"
#include "engine/Singleton.h"
#include "engine/data/ComponentClass.h"
#include "platform/OS_Support.h"

// Only the switches and the texture the periodic release names come from the scene.
static const auto kMemoryData = engine::data::ComponentClass<QVManagerMemory>("QVManagerMemory")
                                    .field("isMemoryCheckerDoing", &QVManagerMemory::isMemoryCheckerDoing)
                                    .field("refreshTimer", &QVManagerMemory::refreshTimer)
                                    .field("bLog_Texture2D", &QVManagerMemory::bLog_Texture2D)
                                    .field("bLog_AudioClip", &QVManagerMemory::bLog_AudioClip)
                                    .field("isMemoryReleaseOne", &QVManagerMemory::isMemoryReleaseOne)
                                    .field("isMemoryAllRelease", &QVManagerMemory::isMemoryAllRelease)
                                    .field("ReleaseTextureName", &QVManagerMemory::ReleaseTextureName);

namespace {

constexpr float ALL_RELEASE_AFTER = 3;  // seconds of game time
constexpr float AVATAR_RELEASE_AFTER = 2;
constexpr std::string_view SKIPPED_PREFIX = "d_";
const std::string RULE = "________________________________________";

// Largest first; of two the same size, the later loaded first.
std::vector<engine::LoadedAsset> LargestFirst(engine::AssetType type) {
    // The walk uses its own vector, so releasing assets during it does not disturb the loop.
    std::vector<engine::LoadedAsset> assets = engine::loadedAssets().list(type);
    std::sort(assets.begin(), assets.end(), [](const engine::LoadedAsset& a, const engine::LoadedAsset& b) {
        return a.bytes != b.bytes ? a.bytes < b.bytes : a.instanceId < b.instanceId;
    });
    // Reversing the whole order also turns the ties round: sizes 10, 30 and 30 with ids 1, 2 and 3
    // come out as ids 3, 2, 1.
    std::reverse(assets.begin(), assets.end());
    return assets;
}

std::string CountMinusOne(size_t found) {
    // The cast to a signed type comes before the subtraction, so a count of 0 gives -1 and not a
    // huge unsigned number.
    return std::to_string(static_cast<int64_t>(found) - 1);
}

}  // namespace

QVManagerMemory* QVManagerMemory::ins() {
    return engine::FindSingleton<QVManagerMemory>();
}

void QVManagerMemory::LogAudioClipsIfCarried() {
    if (QVManagerMemory* memory = ins()) memory->logAudioClipMemory();
}

void QVManagerMemory::Update() {
    const float dt = GControl::deltaTime();
    if (isMemoryCheckerDoing) {
        accTimer += dt;
        // The comparison is strict and the reset drops any excess, so the real period is slightly
        // longer than refreshTimer, by up to a frame.
        if (accTimer > refreshTimer) {
            accTimer = 0;
            logTextureMemory();
            logAudioClipMemory();
        }
    }
    if (isMemoryReleaseOne) {
        accTimerUnloadOne += dt;
        if (accTimerUnloadOne > refreshTimer) {
            accTimerUnloadOne = 0;
            unloadTexture(ReleaseTextureName);
        }
    }
    if (isMemoryAllRelease) {
        accTimerAllUnload += dt;
        if (accTimerAllUnload > ALL_RELEASE_AFTER) {
            // Clearing the switch makes this a single release. Setting it again starts a new wait
            // of 3 s, as the timer restarts from 0.
            isMemoryAllRelease = false;
            accTimerAllUnload = 0;
            unloadAll();
        }
    }
}

QVManagerMemory::Inspection QVManagerMemory::Inspect(engine::AssetType type) {
    Inspection out;
    const std::vector<engine::LoadedAsset> assets = LargestFirst(type);
    out.found = assets.size();
    int64_t byteSum = 0;
    // Places count from 1 over the whole list. With three assets and the second one skipped, the
    // text shows places 1 and 3, and found is still 3.
    for (size_t place = 1; place <= assets.size(); ++place) {
        const engine::LoadedAsset& asset = assets[place - 1];
        if (asset.name.starts_with(SKIPPED_PREFIX)) continue;  // the places stay counted
        byteSum += asset.bytes;
        // Each size is cut to whole units of 1000 bytes before it is added, while byteSum stays
        // exact and is divided by 1024 at the end. Two assets of 1999 bytes give 2 here and 3 in
        // the Total line.
        out.kilobytes += asset.bytes / 1000;
        out.text += std::string(engine::assetTypeName(type)) + " Size#" + std::to_string(place) + " : " +
                    asset.name + " / Instance ID : " + std::to_string(asset.instanceId) +
                    " / Mem : " + std::to_string(asset.bytes / 1000) + " KB " + "\n";
    }
    out.text += "Total : " + std::to_string(byteSum / 1024) + "KB ";
    return out;
}

void QVManagerMemory::logTextureMemory() {
    if (!bLog_Texture2D) return;
    const Inspection inspection = Inspect(typeTexture2D);
    // Stored before the LOG_MEMORY test, so the field is up to date even when nothing is printed;
    // with bLog_Texture2D off it keeps its old value.
    totalMemory = inspection.kilobytes;
    if (!OS_Support::LOG_MEMORY) return;
    engine::DiagnosticLog::error("\n" + RULE);
    engine::DiagnosticLog::error(
        "[ Memory Manager ] Texture2D Inspect COUNT : " + CountMinusOne(inspection.found) +
        "\nTotal Using Memory : " + std::to_string(totalMemory) + " KB\n" + inspection.text);
    engine::DiagnosticLog::error(RULE + "\n");
}

void QVManagerMemory::logAudioClipMemory() {
    if (!bLog_AudioClip) return;
    const Inspection inspection = Inspect(typeAudioClip);
    if (!OS_Support::LOG) return;
    engine::DiagnosticLog::error("AudioClip Inspect COUNT : " + CountMinusOne(inspection.found) +
                                 "\nTotal Using Memory : " + std::to_string(totalMemory) + " KB\n" +
                                 inspection.text);
}

int QVManagerMemory::Release(engine::AssetType type, std::string_view name, std::string_view what) {
    int released = 0;
    for (const engine::LoadedAsset& asset : LargestFirst(type)) {
        // The registry is asked only about assets whose name matches, and a refusal is not
        // counted. With three matches and one refusal the result is 2, and no FAIL line follows,
        // since that needs a count of 0.
        if (asset.name != name || !engine::loadedAssets().release(asset.instanceId)) continue;
        ++released;
        if (OS_Support::LOG)
            engine::DiagnosticLog::error(std::string(what) + " - 메모리해제 - SUCCESS -> " + asset.name);
    }
    if (released == 0 && OS_Support::LOG)
        engine::DiagnosticLog::error(std::string(what) + " - 메모리해제 - FAIL -> " + std::string(name));
    return released;
}

void QVManagerMemory::unloadTexture(std::string_view TEXTURE_NAME) {
    if (OS_Support::LOG) engine::DiagnosticLog::error("unloadTexture : " + std::string(TEXTURE_NAME));
    Release(typeTexture2D, TEXTURE_NAME, "unloadTexture");
}

void QVManagerMemory::unloadTextures(const std::vector<std::string>& TEXTURE_NAMES) {
    for (const std::string& name : TEXTURE_NAMES) unloadTexture(name);
}

void QVManagerMemory::unloadAudioClip(std::string_view AUDIO_CLIP_NAME) {
    if (OS_Support::LOG) engine::DiagnosticLog::error("unloadAudioClip : " + std::string(AUDIO_CLIP_NAME));
    Release(typeAudioClip, AUDIO_CLIP_NAME, "unloadAudioClip");
}

void QVManagerMemory::unloadAll() {
    if (OS_Support::LOG) engine::DiagnosticLog::error("언로드 ALL");
    // No name filter applies here: textures with the prefix that Inspect leaves out are released
    // as well. Audio clips are not touched.
    for (const engine::LoadedAsset& asset : LargestFirst(typeTexture2D))
        engine::loadedAssets().release(asset.instanceId);
}

void QVManagerMemory::loadTexture(std::string_view) {}

void QVManagerMemory::unload_Character_Spwan_Menu() {
    unloadTexture("nIllust5");
}

void QVManagerMemory::unload_Character_Shop_Menu() {
    unloadTexture("nIllust0");
}

void QVManagerMemory::unload_Character_Social_Menu() {
    unloadTexture("nIllust6");
}

engine::Task QVManagerMemory::unload_avatar_except_1() {
    return UnloadAvatarsAfterAWhile("Atlas_Avatar_2", "Atlas_Avatar_3");
}

engine::Task QVManagerMemory::unload_avatar_except_2() {
    return UnloadAvatarsAfterAWhile("Atlas_Avatar_1", "Atlas_Avatar_3");
}

engine::Task QVManagerMemory::unload_avatar_except_3() {
    return UnloadAvatarsAfterAWhile("Atlas_Avatar_1", "Atlas_Avatar_2");
}

// The names are taken by value because the coroutine uses them after the wait, when the
// temporaries made by the calling method are gone; references would dangle.
engine::Task QVManagerMemory::UnloadAvatarsAfterAWhile(std::string first, std::string second) {
    co_await engine::WaitForSeconds(AVATAR_RELEASE_AFTER);
    unloadTexture(first);
    unloadTexture(second);
}
