#pragma once
// The resource-memory tool: lists the loaded textures and audio clips with
// their sizes, largest first, and releases textures or clips by name. It
// works only when the scene carries it (code never creates it), and its
// periodic modes are switched by its own fields as the scene sets them, all
// off by default. Its lines appear only under the platform-support object's
// LOG and LOG_MEMORY switches.
//
// The assets are those of the engine's loaded-asset registry; a walk orders
// them by size in bytes, smallest first (ties by instance id), and reads the
// list from its end, so the largest comes first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/LoadedAssets.h"
#include "engine/Task.h"

class QVManagerMemory : public engine::Component {
  public:
    // The tool the scene carries; null when it carries none (nothing is created).
    static QVManagerMemory* ins();
    // The audio-clip log of the tool the scene carries, if it carries one (the
    // sound and music players ask for it around a release of their clips).
    static void LogAudioClipsIfCarried();

    bool isMemoryCheckerDoing = false;  // the periodic log
    engine::AssetType typeTexture2D = engine::AssetType::Texture;
    engine::AssetType typeAudioClip = engine::AssetType::AudioClip;
    float refreshTimer = 5;  // seconds between periodic logs and between one-texture releases
    bool bLog_Texture2D = true;
    bool bLog_AudioClip = true;
    float accTimer = 2;               // so the first periodic log comes 3 s after the start
    bool isMemoryReleaseOne = false;  // the periodic release of ReleaseTextureName
    float accTimerUnloadOne = 0;
    bool isMemoryAllRelease = false;  // the one-time release of every texture, 3 s after the start
    std::string ReleaseTextureName = "NULL";
    float accTimerAllUnload = 0;
    int64_t totalMemory = 0;  // KB summed by the latest texture log

    void Update() override;

    void logTextureMemory();
    void logAudioClipMemory();

    // Every loaded texture (clip) of exactly this name, largest first.
    void unloadTexture(std::string_view TEXTURE_NAME);
    void unloadTextures(const std::vector<std::string>& TEXTURE_NAMES);
    void unloadAudioClip(std::string_view AUDIO_CLIP_NAME);
    // Every loaded texture, largest first.
    void unloadAll();
    void loadTexture(std::string_view TEXTURE_NAME);  // does nothing

    void unload_Character_Spwan_Menu();
    void unload_Character_Shop_Menu();
    void unload_Character_Social_Menu();
    // After 2 s of game time, the two avatar atlases other than the one named.
    engine::Task unload_avatar_except_1();
    engine::Task unload_avatar_except_2();
    engine::Task unload_avatar_except_3();

  private:
    // The log text of one walk, and the number of assets found.
    struct Inspection {
        std::string text;
        size_t found = 0;
        int64_t kilobytes = 0;  // the sizes in KB of the listed assets, summed
    };
    static Inspection Inspect(engine::AssetType type);
    // Releases every loaded asset of the type and name, largest first; how many.
    static int Release(engine::AssetType type, std::string_view name, std::string_view what);
    engine::Task UnloadAvatarsAfterAWhile(std::string first, std::string second);
};
