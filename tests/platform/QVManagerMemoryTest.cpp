// Given a scene that carries the resource-memory tool and a registry of
// loaded textures and clips made by the test, the tool logs them largest
// first on its period, skips "d_" textures while keeping their places, and
// releases by exact name, every match, largest first.
#include "platform/QVManagerMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LoadedAssets.h"
#include "engine/Time.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "platform/OS_Support.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using engine::AssetType;

class MemoryTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The null device comes before the counts below, which require that no clip is left
        // registered.
        engine::setAudioDevice(nullptr);  // a fresh null device: no clip loaded
        // The registry outlives a single test, so an asset left behind by another one would shift
        // the sizes, places and totals expected here. The assertion stops the test before that can
        // confuse its results.
        ASSERT_EQ(registry().count(AssetType::Texture), 0u);
        ASSERT_EQ(registry().count(AssetType::AudioClip), 0u);
        OS_Support::LOG = true;
        OS_Support::LOG_MEMORY = true;
    }
    void TearDown() override {
        // Ids that the test has already released are passed as well, so remove has to accept an id
        // that is gone.
        for (int32_t id : added) registry().remove(id);
        SceneTest::TearDown();
    }

    static engine::LoadedAssets& registry() { return engine::loadedAssets(); }
    // A loaded asset whose release the test records.
    int32_t load(const std::string& name, int64_t bytes, AssetType type = AssetType::Texture) {
        // The callback holds a pointer to the fixture, so the entry must not outlive it. Recording
        // the id lets TearDown take the entry out.
        const int32_t id = registry().add(type, name, bytes, [this, name] { released.push_back(name); });
        added.push_back(id);
        return id;
    }
    QVManagerMemory& tool() {
        // Made on first use, because one test needs a scene without the tool. The tool's periods
        // therefore count from the first call of this method, not from SetUp.
        if (!tool_) tool_ = scene().CreateGameObject("Memory")->AddComponent<QVManagerMemory>();
        return *tool_;
    }
    size_t linesWith(const std::string& part) const {
        // Counts lines and not occurrences: a message that holds the text twice still counts once.
        return static_cast<size_t>(
            std::count_if(log.lines.begin(), log.lines.end(),
                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    testing_support::LogCapture log;  // switches off again when it goes
    std::vector<int32_t> added;
    std::vector<std::string> released;
    QVManagerMemory* tool_ = nullptr;
};

TEST_F(MemoryTest, InsFindsTheCarriedToolAndCreatesNone) {
    const size_t roots = scene().roots().size();
    EXPECT_EQ(QVManagerMemory::ins(), nullptr);
    // An unchanged number of root objects shows that the failed lookup did not create a tool.
    EXPECT_EQ(scene().roots().size(), roots);
    QVManagerMemory::LogAudioClipsIfCarried();
    EXPECT_TRUE(log.lines.empty());
    QVManagerMemory* carried = &tool();
    EXPECT_EQ(QVManagerMemory::ins(), carried);
}

TEST_F(MemoryTest, ThePeriodicLogComesAtThreeThenEveryFiveSecondsOfGameTime) {
    load("Atlas_A", 4000);
    tool().isMemoryCheckerDoing = true;
    std::vector<double> at;
    // 14 seconds of frames reach the log at 13 but not the next one, due at 18. A rise in the line
    // count within one frame gives the time of that log.
    for (int frame = 0; frame < 14 * 60; ++frame) {
        const size_t before = linesWith("Texture2D Inspect COUNT");
        frames(1);
        if (linesWith("Texture2D Inspect COUNT") > before) at.push_back(engine::Time::time());
    }
    ASSERT_EQ(at.size(), 3u);
    const double expected[] = {3, 8, 13};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(at[i], expected[i], 2.0 / 60) << i;
    EXPECT_EQ(linesWith("AudioClip Inspect COUNT"), 3u) << "the clip log follows each texture log";
}

TEST_F(MemoryTest, TheTextureLogListsLargestFirstAndSkipsDTexturesKeepingTheirPlaces) {
    const int32_t b = load("Atlas_B", 100'000);
    load("d_Icon", 200'000);
    // The sizes put d_Icon second, between the two atlases. It is left out of the list, yet
    // Atlas_B is still numbered #3.
    const int32_t a = load("Atlas_A", 300'999);
    tool().logTextureMemory();
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "\n________________________________________");
    // The two totals use different units. 300 and 100 thousand bytes make 400 KB, while the last
    // line divides by 1024: 400,999 / 1024 = 391.6, cut to 391. The 200,000 bytes of d_Icon are in
    // neither.
    EXPECT_EQ(log.lines[1],
              "[ Memory Manager ] Texture2D Inspect COUNT : 2\n"
              "Total Using Memory : 400 KB\n"
              "Texture Size#1 : Atlas_A / Instance ID : " +
                  std::to_string(a) +
                  " / Mem : 300 KB \n"
                  "Texture Size#3 : Atlas_B / Instance ID : " +
                  std::to_string(b) +
                  " / Mem : 100 KB \n"
                  "Total : 391KB ");
    EXPECT_EQ(log.lines[2], "________________________________________\n");
    EXPECT_EQ(tool().totalMemory, 400);

    const int32_t clip = load("sound_push_button", 52'000, AssetType::AudioClip);
    log.lines.clear();
    // The clip's own total is again in units of 1024: 52,000 / 1024 = 50.8, cut to 50.
    tool().logAudioClipMemory();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "AudioClip Inspect COUNT : 0\n"
              "Total Using Memory : 400 KB\n"
              "AudioClip Size#1 : sound_push_button / Instance ID : " +
                  std::to_string(clip) +
                  " / Mem : 52 KB \n"
                  "Total : 50KB ")
        << "the texture total of the latest texture log";
}

TEST_F(MemoryTest, LogsNeedTheirSwitchesAndTheirOwnFlags) {
    load("Atlas_A", 4000);
    // The tool's own flag skips the whole pass, so totalMemory keeps its 0. With just LOG_MEMORY
    // off, further down, the pass runs and counts 4000 bytes as 4, but writes no line.
    tool().bLog_Texture2D = false;
    tool().logTextureMemory();
    EXPECT_EQ(tool().totalMemory, 0);
    tool().bLog_Texture2D = true;
    OS_Support::LOG_MEMORY = false;
    tool().logTextureMemory();
    EXPECT_EQ(tool().totalMemory, 4) << "counted, not written";
    OS_Support::LOG = false;
    tool().logAudioClipMemory();
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MemoryTest, ReleasesGoByExactNameToEveryMatchLargestFirst) {
    load("Atlas_Avatar_1", 10);
    load("Atlas_Avatar_1", 20);
    load("Atlas_Avatar_2", 30);
    tool().unloadTexture("Atlas_Avatar_1");
    EXPECT_EQ(released, (std::vector<std::string>{"Atlas_Avatar_1", "Atlas_Avatar_1"}));
    // Each match writes its own success line, and the failure line is written only when nothing
    // matched.
    EXPECT_EQ(linesWith("unloadTexture - 메모리해제 - SUCCESS -> Atlas_Avatar_1"), 2u);
    EXPECT_EQ(linesWith("FAIL"), 0u);
    EXPECT_EQ(registry().count(AssetType::Texture), 1u);

    log.lines.clear();
    // The name differs from the loaded one in case alone, so the release fails and the texture
    // stays registered.
    tool().unloadTexture("atlas_avatar_2");
    EXPECT_EQ(linesWith("unloadTexture - 메모리해제 - FAIL -> atlas_avatar_2"), 1u) << "case counts";
    EXPECT_EQ(registry().count(AssetType::Texture), 1u);

    load("sound_push_button", 100, AssetType::AudioClip);
    log.lines.clear();
    tool().unloadAudioClip("sound_none");
    EXPECT_EQ(linesWith("unloadAudioClip - 메모리해제 - FAIL -> sound_none"), 1u);
    EXPECT_EQ(linesWith("SUCCESS"), 0u);
    tool().unloadAudioClip("sound_push_button");
    EXPECT_EQ(linesWith("unloadAudioClip - 메모리해제 - SUCCESS -> sound_push_button"), 1u);
    EXPECT_EQ(registry().count(AssetType::AudioClip), 0u);
}

TEST_F(MemoryTest, TheAllReleaseFiresOnceThreeSecondsAfterTheStart) {
    load("Small", 1);
    load("Large", 3);
    load("Middle", 2);
    tool().isMemoryAllRelease = true;
    // 2.9 seconds and then 0.2 more enclose the three-second mark from both sides.
    seconds(2.9);
    EXPECT_TRUE(released.empty());
    seconds(0.2);
    // The order by size, 3, 2, 1, differs from the loading order and from its reverse, so neither
    // could pass by chance.
    EXPECT_EQ(released, (std::vector<std::string>{"Large", "Middle", "Small"}));
    EXPECT_FALSE(tool().isMemoryAllRelease);
    EXPECT_EQ(linesWith("언로드 ALL"), 1u);
    // The flag has cleared itself, so a texture loaded afterwards survives another four seconds.
    load("Later", 1);
    seconds(4);
    EXPECT_EQ(released.size(), 3u);
}

TEST_F(MemoryTest, TheOneTextureReleaseRepeatsEveryFiveSeconds) {
    tool().isMemoryReleaseOne = true;
    tool().ReleaseTextureName = "nIllust5";
    load("nIllust5", 1);
    // A second name that does not match; it must be absent from the released list.
    load("nIllust0", 1);
    seconds(4.9);
    EXPECT_TRUE(released.empty());
    seconds(0.2);
    EXPECT_EQ(released, std::vector<std::string>{"nIllust5"});
    load("nIllust5", 1);
    // 5.1 seconds have passed by now, so five more take the test just beyond the second release at
    // 10.
    seconds(5);
    EXPECT_EQ(released, (std::vector<std::string>{"nIllust5", "nIllust5"}));
}

TEST_F(MemoryTest, AnAvatarReleaseWaitsTwoSecondsAndSparesTheNamedAtlas) {
    for (const char* name : {"Atlas_Avatar_1", "Atlas_Avatar_2", "Atlas_Avatar_3"}) load(name, 1);
    // The method only returns a coroutine, which does nothing until it is started; its two seconds
    // count from here.
    tool().StartCoroutine(tool().unload_avatar_except_2());
    seconds(1.9);
    EXPECT_TRUE(released.empty());
    seconds(0.2);
    // The three sizes are equal, so the expected order relies on ties keeping their loading order.
    EXPECT_EQ(released, (std::vector<std::string>{"Atlas_Avatar_1", "Atlas_Avatar_3"}));
}

}  // namespace
