/*
 * Runs the engine's audio layer against a real SDL_mixer and compares what the engine reports with
 * the mixer's own counts of channels, groups and bytes. The fixture writes a tone into a temporary
 * asset root, opens the device and loads the clip through it. The asset root and the audio device
 * are global state, so TearDown has to put both back.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LoadedAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneWave.h"
#include "engine/device/AssetRoot.h"
#include "support/SceneFixture.h"
#include "support/TempDirectory.h"

using namespace engine;

namespace {

// The real mixer on SDL's dummy driver: channels play and end as on a device,
// nothing is heard.
class SdlMixer : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        oldRoot = assetRoot();
        setAssetRoot(dir.path().string());
        // Long enough to outlast the test however slowly it runs.
        std::ofstream(dir / "tone.wav", std::ios::binary) << toneWave(440, 30, 8000);
        // Must come before the device opens, because SDL reads the variable when audio starts; the
        // 1 overwrites a value already set.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto device = SdlAudioDevice::open();
        ASSERT_TRUE(device) << "the dummy driver always opens";
        setAudioDevice(std::move(device));
        clip = audio().loadClip("tone");
        ASSERT_TRUE(clip);
        GameObject* host = scene().CreateGameObject("Sounds");
        for (int i = 0; i < 10; ++i) {
            auto* s = host->AddComponent<AudioSource>();
            s->playOnAwake = false;
            pool.push_back(s);
        }
    }
    // Also runs after a failed ASSERT in SetUp, when clip may still be empty.
    void TearDown() override {
        clip.reset();
        SceneTest::TearDown();  // the sources stop before the mixer closes
        setAudioDevice(nullptr);
        setAssetRoot(oldRoot);
    }

    // Outlives TearDown as a member, so the asset root is restored before the directory goes.
    testing_support::TempDirectory dir;
    std::string oldRoot;
    std::shared_ptr<AudioClip> clip;
    std::vector<AudioSource*> pool;
};

TEST_F(SdlMixer, TwentyOverlappingOneShotsOnTenSourcesAllStartWhileChannelsRemain) {
    // i % 10 gives each source two shots: pool[3] plays at i = 3 and i = 13.
    for (int i = 0; i < 20; ++i) pool[i % 10]->PlayOneShot(clip, 0.5f);
    EXPECT_EQ(Mix_Playing(-1), 20);
    // Returns the index of a free channel or -1 if there is none, so this needs more than 20
    // channels.
    EXPECT_GE(Mix_GroupAvailable(-1), 0) << "channels remain";
    for (AudioSource* s : pool) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_EQ(Mix_GroupCount(s->sourceId()), 2) << "each one-shot in its source's group";
    }
}

TEST_F(SdlMixer, WithEveryChannelTakenTheAskingSourcesOwnOldestVoiceGivesWay) {
    constexpr int flooding = 7, other = 8;
    std::vector<VoiceId> voices;
    for (int i = 0; i < SdlAudioDevice::kChannels; ++i)
        voices.push_back(audio().play(*clip, 1, false, flooding, true));
    // A voice id of 0 means that nothing was started, so no 0 here proves that the flood took
    // every channel.
    ASSERT_EQ(std::count(voices.begin(), voices.end(), 0), 0);
    EXPECT_EQ(audio().play(*clip, 1, false, other, true), 0) << "no free channel and no voice of its own";

    // Same full mixer, but this source id owns voices, so one of them can be given up for the new
    // one.
    const VoiceId newest = audio().play(*clip, 1, false, flooding, true);
    EXPECT_NE(newest, 0);
    EXPECT_TRUE(audio().isPlaying(newest));
    const auto stillPlaying =
        std::count_if(voices.begin(), voices.end(), [](VoiceId v) { return audio().isPlaying(v); });
    EXPECT_EQ(stillPlaying, SdlAudioDevice::kChannels - 1) << "one earlier voice gave way";
}

TEST_F(SdlMixer, ALoadedChunkIsListedWithItsSampleBytesAndFreedWithTheDevice) {
    const std::vector<LoadedAsset> clips = loadedAssets().list(AssetType::AudioClip);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].name, "tone");
    EXPECT_EQ(clips[0].bytes, static_cast<int64_t>(static_cast<Mix_Chunk*>(clip->native)->alen));
    // The bound is 2,646,000 bytes, one channel of 16-bit samples; the 8 kHz source has only 30 *
    // 8000 = 240,000 samples.
    EXPECT_GT(clips[0].bytes, 30 * 44100 * 2) << "converted to the mixer's format: 30 s at 44.1 kHz";
    // The test's own reference goes first, then the device; TearDown later repeats both steps on
    // empty values.
    clip.reset();
    setAudioDevice(nullptr);
    EXPECT_EQ(loadedAssets().count(AssetType::AudioClip), 0u);
}

}  // namespace
