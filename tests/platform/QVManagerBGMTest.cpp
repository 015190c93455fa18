// Given the music player on a fresh scene with the null audio device and the
// four tracks declared, a request cross-fades over two seconds of game time
// from the old source to the new at music × master × base volume, a settings
// change applies at once, and a maximum lowered during a fade holds at once.
//
// The fade steps once at the request itself and then once a frame, each step
// adding half the frame's scaled time in float32 (D23): its numbers land near
// the round ones of exact decimals, and its last step may come a frame after
// the two seconds.
#include "platform/QVManagerBGM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerMemory.h"
#include "support/LogCapture.h"
#include "support/ProfileFixture.h"

namespace {

using B = QVManagerBGM;
// 0.55 / 120 is about 0.0046, so 0.006 covers that extra step and leaves a little for float
// rounding.
constexpr float NEAR = 0.006f;  // the step at the request: up to 0.55 / 120 of a volume

class BGMTest : public testing_support::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Dropping the current device first gives the test a fresh null device, so clips and plays
        // of an earlier test do not carry over. The tracks have to be declared after this, on the
        // new device.
        engine::setAudioDevice(nullptr);
        dev = &engine::useNullAudio();
        for (const B::Sound_Manager& track : B::TRACKS) dev->addClip(std::string(track.Path), 3);
    }
    void TearDown() override {
        // A test that stops early on a failed assertion may leave the game paused; the next test's
        // fades would then stand still.
        GControl::TimeScalePlay();
        ProfileTest::TearDown();
    }

    B& bgm() { return B::Ins(); }
    engine::AudioSource& source(int i) { return *bgm().audio_source_BGM()[static_cast<size_t>(i)]; }
    float volume(int i) { return source(i).volume; }
    bool playing(int i) { return source(i).isPlaying(); }
    // A request and the whole of its fade.
    void playAndSettle(int32_t id) {
        bgm().PlayBGM(id);
        // The fade takes 2 seconds and perhaps one frame more; the extra 0.1 is six frames of
        // margin.
        seconds(2.1);
    }

    engine::NullAudioDevice* dev = nullptr;
};

TEST_F(BGMTest, TheFirstRequestMakesTwoLoopingSourcesAndFadesTheTrackIn) {
    bgm().PlayBGM(B::SOUND_BRAMBLEKEEP_TITLE_BGM_1);
    ASSERT_EQ(bgm().audio_source_BGM().size(), 2u);
    EXPECT_EQ(&source(0).gameObject(), &bgm().gameObject());
    EXPECT_EQ(bgm().gameObject().name(), "QV_Manager_BGM");
    // The first request goes to source 1 and the next to source 0. After one playAndSettle, the
    // tests below therefore read source 1 as the old track and source 0 as the new one.
    EXPECT_EQ(bgm().targetAudioIndex, 1);
    EXPECT_TRUE(playing(1));
    EXPECT_TRUE(source(1).loop);
    EXPECT_EQ(source(1).clip->path, B::SOUND_BRAMBLEKEEP_TITLE_BGM_1_PATH);
    EXPECT_FALSE(playing(0));

    seconds(1);
    // Half of the two seconds has passed: 0.55 × 0.5 = 0.275.
    EXPECT_NEAR(volume(1), 0.275f, NEAR);
    seconds(1.1);
    EXPECT_FLOAT_EQ(volume(1), 0.55f);
    EXPECT_FLOAT_EQ(bgm().getBGM_MAX_VOLUME(), 0.55f);
    EXPECT_FLOAT_EQ(dev->volumeOf(source(1).playingVoice()), 0.55f) << "the device follows the source";
}

TEST_F(BGMTest, TrackOneToTwoCrossFadesOverTwoSecondsAndStopsTheOldSource) {
    playAndSettle(B::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    bgm().PlayBGM(B::SOUND_BRAMBLEKEEP_BATTLE_BGM_1);
    EXPECT_EQ(bgm().BEFORE_BGM_ID, 1);
    EXPECT_EQ(bgm().PLAY_BGM_ID, 2);
    EXPECT_EQ(bgm().targetAudioIndex, 0);
    // The maximum belongs to the new track from the request on, before the fade has moved, and it
    // limits the old source as well.
    EXPECT_FLOAT_EQ(bgm().getBGM_MAX_VOLUME(), 0.3f);

    seconds(1);
    EXPECT_NEAR(volume(0), 0.15f, NEAR) << "new";
    // Half-way down from 0.3 is 0.15. Without the limit the old source would fall from 0.55 and
    // stand at 0.275 here.
    EXPECT_NEAR(volume(1), 0.15f, NEAR) << "old, from its base volume held to the new maximum, 0.3";
    // After 1.9 seconds about a twentieth of the old volume is left, 0.3 × 0.05 = 0.015, which is
    // still above the stop threshold of 0.01.
    seconds(0.9);
    EXPECT_TRUE(playing(1)) << "above 0.01 until shortly before the end";
    seconds(0.1);
    EXPECT_FALSE(playing(1));
    EXPECT_FLOAT_EQ(volume(0), 0.3f);
    EXPECT_TRUE(playing(0));
}

TEST_F(BGMTest, AFadeAtThePauseScaleStandsStillUntilPlayResumes) {
    playAndSettle(B::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    GControl::TimeScalePause();
    // Without this frame the first step would use a full frame's time and move each volume by 0.3
    // / 120 = 0.0025, which is more than the 0.001 allowed below.
    frames(1);  // the frame time the request's first step reads is a paused one
    bgm().PlayBGM(B::SOUND_BRAMBLEKEEP_BATTLE_BGM_1);
    seconds(5);
    EXPECT_LT(volume(0), 0.001f);
    EXPECT_GT(volume(1), 0.299f);
    GControl::TimeScalePlay();
    // The whole fade is still to come after five paused seconds, so it needs its full length from
    // here.
    seconds(2.1);
    EXPECT_FLOAT_EQ(volume(0), 0.3f);
    EXPECT_FALSE(playing(1));
}

TEST_F(BGMTest, LoudnessIsMusicTimesMasterTimesTheTracksBase) {
    struct Case {
        float music, master;
        int32_t track;
        float settles;
    };
    // The last row works out as 0.5 × 0.5 × 0.3 = 0.075, and the third as 1 × 0.5 × 0.3 = 0.15.
    const Case cases[] = {
        {1, 1, B::SOUND_BRAMBLEKEEP_TITLE_BGM_1, 0.55f},
        {0.5f, 1, B::SOUND_BRAMBLEKEEP_TITLE_BGM_1, 0.275f},
        {1, 0.5f, B::SOUND_BRAMBLEKEEP_BATTLE_BGM_1, 0.15f},
        {0.5f, 0.5f, B::SOUND_BRAMBLEKEEP_BATTLE_BGM_BOSS_1, 0.075f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.music << " x " << c.master << ", track " << c.track);
        // The settings go straight into the store, not through the profile's setters, so the
        // expected volumes depend on PlayBGM reading them at the request.
        plain.setFloat(QVConfig::USER_GAME_SETTING_BGM, c.music);
        plain.setFloat(QVConfig::USER_GAME_SETTING_MASTER_VOULUME, c.master);
        playAndSettle(c.track);
        // The sources swap at every request, so the index is asked for instead of being fixed.
        EXPECT_FLOAT_EQ(volume(bgm().targetAudioIndex), c.settles);
        EXPECT_FLOAT_EQ(bgm().getBGM_MAX_VOLUME(), c.settles);
    }
}

TEST_F(BGMTest, BothVolumesAtZeroSilenceTheOldTrackAtTheRequest) {
    playAndSettle(B::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    plain.setFloat(QVConfig::USER_GAME_SETTING_BGM, 0);
    plain.setFloat(QVConfig::USER_GAME_SETTING_MASTER_VOULUME, 0);
    bgm().PlayBGM(B::SOUND_BRAMBLEKEEP_BATTLE_BGM_1);
    EXPECT_EQ(volume(0), 0);
    EXPECT_EQ(volume(1), 0) << "at once, before any frame";
    EXPECT_FALSE(playing(1)) << "and stopped by the fade's first step";
    EXPECT_TRUE(playing(0)) << "the new track plays, silent";
    seconds(2.1);
    EXPECT_EQ(volume(0), 0);

    // Only one at zero: the old one goes on the fade's first step.
    plain.setFloat(QVConfig::USER_GAME_SETTING_MASTER_VOULUME, 1);
    // Source 0 is now the old one and already at 0, below the stop threshold, so the first step
    // within PlayBGM ends it. The music setting is still 0, so the product for the new track stays
    // 0 even with master at 1.
    bgm().PlayBGM(B::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    EXPECT_FALSE(playing(0));
    EXPECT_EQ(volume(1), 0);
}

TEST_F(BGMTest, TheSameTrackTwiceRestartsOnTheOtherSourceAgainstItself) {
    playAndSettle(B::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    const size_t plays = dev->played().size();
    bgm().PlayBGM(B::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    ASSERT_EQ(dev->played().size(), plays + 1) << "from the start";
    EXPECT_EQ(dev->played().back().source, source(0).sourceId());
    EXPECT_EQ(source(0).clip, source(1).clip) << "the cached clip";
    seconds(1);
    // Both sources carry the same base volume, so at half time they meet at 0.55 / 2 = 0.275.
    EXPECT_NEAR(volume(0), 0.275f, NEAR);
    EXPECT_NEAR(volume(1), 0.275f, NEAR);
    seconds(1.1);
    EXPECT_FLOAT_EQ(volume(0), 0.55f);
    EXPECT_FALSE(playing(1));
    // The cache is keyed by track id, so the repeated request adds no second entry.
    EXPECT_EQ(bgm().audioClips.size(), 1u);
}

TEST_F(BGMTest, ASettingChangeOutsideAFadeAppliesAtOnce) {
    playAndSettle(B::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    profile().setUserGameSettingBGM(0.5f);
    // 0.55 × 0.5 = 0.275, and the master change below halves it again to 0.1375. Both are read
    // with no frame in between.
    EXPECT_FLOAT_EQ(volume(1), 0.275f);
    EXPECT_FLOAT_EQ(volume(0), 0.275f) << "both sources, the idle one too";
    profile().setUserGameSettingMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(volume(1), 0.1375f);
    // The source's volume changes within the setter; the device's is read after a frame has
    // passed.
    frames(1);
    EXPECT_FLOAT_EQ(dev->volumeOf(source(1).playingVoice()), 0.1375f);
}

// D32: the fade writes nothing above the current maximum.
TEST_F(BGMTest, MutingDuringAFadeKeepsBothSourcesSilent) {
    playAndSettle(B::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    bgm().PlayBGM(B::SOUND_BRAMBLEKEEP_BATTLE_BGM_1);
    seconds(1);
    profile().setUserGameSettingBGM(0);
    // 70 frames are about 1.17 seconds, longer than the second of fade that is left. Every frame
    // is checked because a fade step writing its own volume could bring the sound back for just a
    // moment.
    for (int frame = 0; frame < 70; ++frame) {
        frames(1);
        ASSERT_EQ(volume(0), 0) << "frame " << frame;
        ASSERT_EQ(volume(1), 0) << "frame " << frame;
    }
    // The muted fade still runs its course and stops the old source.
    EXPECT_FALSE(playing(1));

    // A lowered maximum caps the fade where it stood.
    profile().setUserGameSettingBGM(1);
    playAndSettle(B::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    bgm().PlayBGM(B::SOUND_BRAMBLEKEEP_BATTLE_BGM_1);
    // At 1.5 seconds the new track stands near 0.3 × 0.75 = 0.225. The new maximum, 0.3 × 0.2 =
    // 0.06, is lower, so the volume drops to it and stays there to the end of the fade.
    seconds(1.5);
    profile().setUserGameSettingBGM(0.2f);  // maximum 0.06
    seconds(0.6);
    EXPECT_FLOAT_EQ(volume(bgm().targetAudioIndex), 0.06f);
}

TEST_F(BGMTest, AMissingTrackKeepsTheOldOneButCountsAsRequested) {
    playAndSettle(B::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    // Only the player's own table entry is changed, to a path that the device has no clip for.
    bgm().BGM[3].Path = "Bramblekeep/Sound/BGM/none";
    bgm().PlayBGM(B::SOUND_BRAMBLEKEEP_BATTLE_BGM_BOSS_1);
    EXPECT_EQ(bgm().targetAudioIndex, 1) << "no switch";
    EXPECT_TRUE(playing(1));
    EXPECT_FLOAT_EQ(volume(1), 0.55f) << "no fade";
    EXPECT_EQ(bgm().PLAY_BGM_ID, 3);
    EXPECT_EQ(bgm().BEFORE_BGM_ID, 1);
    ASSERT_EQ(bgm().audioClips.count(3), 1u);
    EXPECT_EQ(bgm().audioClips.at(3), nullptr) << "remembered as missing";
    profile().setUserGameSettingBGM(1);
    // Track 1 still sounds, but the maximum is worked out from PLAY_BGM_ID, now 3, whose base is
    // 0.3. The level therefore falls from 0.55 although the setting was already 1.
    EXPECT_FLOAT_EQ(volume(1), 0.3f) << "later changes use the requested track's base volume";

    // The track ids run from 0 to 3. An id outside them is turned away before any state changes,
    // unlike a known track whose clip is missing.
    for (int32_t id : {-1, 4}) {
        bgm().PlayBGM(id);
        EXPECT_EQ(bgm().PLAY_BGM_ID, 3) << id;
        EXPECT_EQ(bgm().BEFORE_BGM_ID, 1) << id;
        EXPECT_EQ(bgm().targetAudioIndex, 1) << id;
    }
}

TEST_F(BGMTest, StartPutsBothSourcesAtTheMaximumAndReleasesEmptyTheCacheWithTheirLogs) {
    bgm();
    frames(1);
    // No request has been made yet, so this is the level that the sources take by themselves
    // within the first frame.
    EXPECT_FLOAT_EQ(volume(0), B::BGM_MAX_VOLUME_BASE);
    EXPECT_FLOAT_EQ(volume(1), B::BGM_MAX_VOLUME_BASE);

    testing_support::LogCapture log;
    OS_Support::LOG = true;
    OS_Support::LOG_BGM = true;
    // The clip inspection lines come from this tool; in a scene without it the releases would log
    // none.
    scene().CreateGameObject("Memory")->AddComponent<QVManagerMemory>();
    playAndSettle(B::SOUND_BRAMBLEKEEP_TITLE_BGM_1);
    playAndSettle(B::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    bgm().unloadBGM(B::SOUND_BRAMBLEKEEP_TITLE_BGM_1);
    EXPECT_EQ(bgm().audioClips.count(0), 0u);
    EXPECT_TRUE(playing(bgm().targetAudioIndex)) << "the playing source keeps its clip";
    EXPECT_TRUE(log.contains("AudioClip Inspect COUNT : 1"));
    // Cleared so that the four lines counted below come from unloadBGMAll alone. Its count of 1 is
    // the main title, left after the single release above.
    log.lines.clear();
    bgm().unloadBGMAll();
    EXPECT_TRUE(bgm().audioClips.empty());
    EXPECT_TRUE(log.contains("A 배열 개수 : 1"));
    EXPECT_EQ(log.lines.size(), 4u) << "the clip log before and after";
}

}  // namespace
