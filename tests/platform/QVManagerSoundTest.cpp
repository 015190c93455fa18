/*
 * Sends requests to QVManagerSound and reads back what a null audio device recorded: source, clip,
 * volume and time. A request passes the volume settings, the clip cache keyed by sound id and any
 * delay, then takes the next source of a ten-place pool. The fixture replaces the general random
 * source with one that answers float draws with their maximum, so the scattered plays of a burst
 * become predictable. Frames last a sixtieth of a second, and waits end on frame boundaries, which
 * is why the timing checks allow for frames.
 */
#include "platform/QVManagerSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerMemory.h"
#include "support/LogCapture.h"
#include "support/ProfileFixture.h"
#include "support/SoundRecord.h"

namespace {

using Sound = QVManagerSound::SOUND_ID;
using testing_support::SoundPath;
constexpr double FRAME = 1.0 / 60.0;

// Answers every draw with the top of its range and keeps the ranges asked for.
class TopOfRange final : public engine::RandomSource {
  public:
    // One entry for each float draw, in order. Its size tells how many plays a burst has
    // scheduled, and it being empty tells that the burst has not started.
    std::vector<std::pair<float, float>> ranges;
    // Whole-number draws give the bottom of their range instead and are not recorded.
    int32_t nextInt(int32_t min, int32_t) override { return min; }
    float nextFloat(float min, float max) override {
        ranges.emplace_back(min, max);
        // The top of the range is the latest possible moment, so a whole burst sounds together at
        // the end of its spread, where any excess would show.
        return max;
    }
};

class SoundTest : public testing_support::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        engine::setAudioDevice(nullptr);  // a fresh null device: no clip declared, nothing played
        dev = &engine::useNullAudio();
        auto random = std::make_unique<TopOfRange>();
        // The plain pointer is taken before ownership moves to the engine. It stays usable until
        // TearDown removes the source, so draws must not be used after that.
        draws = random.get();
        engine::SetGeneralRandom(std::move(random));
    }
    void TearDown() override {
        engine::SetGeneralRandom(nullptr);
        // One test pauses the game; if it ended early, the pause would otherwise reach the tests
        // that follow.
        engine::Time::setTimeScale(1);
        ProfileTest::TearDown();
    }

    QVManagerSound& sound() { return QVManagerSound::Ins(); }
    const std::vector<engine::NullAudioDevice::Played>& played() const { return dev->played(); }
    // The pool place (0 to 9) of the source a play went to; -1 outside the pool.
    int poolPlace(const engine::NullAudioDevice::Played& p) {
        const auto& pool = sound().audioSrc_Sound;
        for (size_t i = 0; i < pool.size(); ++i)
            if (pool[i]->sourceId() == p.source) return static_cast<int>(i);
        return -1;
    }
    // Unscaled time goes on through a pause, so delays measured with it are real ones.
    double now() const { return engine::Time::unscaledTime(); }
    // Steps frames until the general source has been asked (at most `limit`);
    // the real time of that frame.
    double untilDrawn(int limit = 600) {
        // Recorded ranges end the loop at once, so a test that measures several bursts has to
        // clear them before each. If nothing is drawn within the limit, the time is returned all
        // the same and the caller's checks have to notice.
        for (int i = 0; i < limit && draws->ranges.empty(); ++i) frames(1);
        return now();
    }

    engine::NullAudioDevice* dev = nullptr;
    TopOfRange* draws = nullptr;
};

TEST_F(SoundTest, InsUsesThePlayerTheSceneCarriesElseMakesOneWithItsPool) {
    auto* carried = scene().CreateGameObject("Sounds")->AddComponent<QVManagerSound>();
    EXPECT_EQ(&QVManagerSound::Ins(), carried);

    // Removes the carried player with its scene, so that the next Ins call finds none and has to
    // make one.
    engine::Scene::reset();
    QVManagerSound& made = QVManagerSound::Ins();
    EXPECT_EQ(made.gameObject().name(), "QV_Manager_Sound");
    ASSERT_EQ(made.audioSrc_Sound.size(), 10u);
    for (engine::AudioSource* source : made.audioSrc_Sound) {
        EXPECT_EQ(&source->gameObject(), &made.gameObject());
        EXPECT_FALSE(source->playOnAwake);
    }
    EXPECT_EQ(made.iAudioSrcOrder, 0);
    EXPECT_EQ(made.iAudioSrcOrderMax, 10);
    EXPECT_FALSE(made.isPlaying());
}

TEST_F(SoundTest, ElevenRequestsInOneFrameGoRoundThePoolAndTheFirstSourceMixesTwo) {
    for (int i = 0; i < 11; ++i) sound().PlaySound(Sound::SOUND_BUTTON_1);
    ASSERT_EQ(played().size(), 11u) << "a request without delay sounds within the call";
    for (int i = 0; i < 11; ++i) {
        // Request 10 wraps round to place 0, which already sounds request 0.
        EXPECT_EQ(poolPlace(played()[i]), i % 10) << "request " << i;
        EXPECT_TRUE(played()[i].oneShot);
        EXPECT_EQ(played()[i].clip, "sound_push_button");
    }
    // Eleven requests from place 0 leave the order at 11 mod 10 = 1.
    EXPECT_EQ(sound().iAudioSrcOrder, 1);
    EXPECT_TRUE(sound().isPlaying());
    frames(1);
    EXPECT_TRUE(sound().audioSrc_Sound[0]->isPlaying()) << "the second one-shot stopped nothing";
}

TEST_F(SoundTest, ADelayedRequestTakesItsSourceWhenItStartsAfterALaterImmediateOne) {
    const double asked = now();
    // Asked for first but due later. The order of the two requests matters: if a place were
    // reserved at the request, this one would hold place 0.
    sound().PlaySound(Sound::SOUND_GET_DIAMOND, 0.5f);
    sound().PlaySound(Sound::SOUND_BUTTON_1);
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(poolPlace(played()[0]), 0);
    // Ends one frame before the delay does; the two frames that follow cover the due frame and any
    // rounding.
    seconds(0.5 - FRAME);
    EXPECT_EQ(played().size(), 1u);
    frames(2);
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[1].clip, SoundPath(Sound::SOUND_GET_DIAMOND));
    EXPECT_EQ(poolPlace(played()[1]), 1);
    // The small allowance is for rounding in the summed frame times; a play may be late by a frame
    // but not early.
    EXPECT_GE(played()[1].at - asked, 0.5 - 1e-9);
}

TEST_F(SoundTest, APlayDelayEndsOnRealTimeInAPauseWhileABurstStartWaitsItOut) {
    GControl::Ins().TimeScalePause();
    sound().PlaySound(Sound::SOUND_BUTTON_1, 1);
    // Both requests are made during the pause, so the delays start under the same conditions and
    // differ only in the clock they follow.
    sound().PlaySound_RandomMuliple(Sound::SOUND_GET_GOLD, 100, 0.1f);
    seconds(1 - FRAME);
    EXPECT_TRUE(played().empty());
    frames(2);
    ASSERT_EQ(played().size(), 1u) << "1 s of real time, the game paused";
    EXPECT_EQ(played()[0].clip, "sound_push_button");
    seconds(5);
    EXPECT_EQ(played().size(), 1u) << "the burst's start delay is game time";

    GControl::Ins().TimeScalePlay();
    // The start delay of 0.1, then the spread of 0.2 for an amount of 100, where the draws put all
    // the plays, then two frames of margin.
    seconds(0.1 + 0.2 + 2 * FRAME);
    // The one delayed button sound and the three plays of the burst.
    EXPECT_EQ(played().size(), 4u);
}

TEST_F(SoundTest, VolumeIsEffectTimesMasterTimesFactorFixedAtTheRequest) {
    struct Case {
        float effect, master, factor, heard;
    };
    // The first row works out as 0.5 × 1 × 2 = 1.0, the third as 0.25 × 0.5 × 1 = 0.125.
    const Case cases[] = {
        {0.5f, 1, 2, 1.0f},  // the run step asks for twice the effect volume
        {1, 0.5f, 1, 0.5f},
        {0.25f, 0.5f, 1, 0.125f},
        {1, 1, 0.3f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heard);
        dev->clearRecord();
        profile().setUserGameSettingEffectSound(c.effect);
        profile().setUserGameSettingMasterVolume(c.master);
        // The delay of 0.2 leaves time to change both settings before the play. Had the volume
        // been worked out at the play, every row would be heard at its factor alone.
        sound().PlaySound(Sound::SOUND_GET_GOLD, 0.2f, c.factor);
        profile().setUserGameSettingEffectSound(1);  // changed while the request waits
        profile().setUserGameSettingMasterVolume(1);
        seconds(0.25);
        ASSERT_EQ(played().size(), 1u);
        EXPECT_FLOAT_EQ(played()[0].volume, c.heard);
    }
    dev->clearRecord();
    // Both settings are back at 1 after the loop, so the given 0.5 is heard unchanged.
    sound().PlaySound_Volume(Sound::SOUND_GET_GOLD, 0.5f);
    ASSERT_EQ(played().size(), 1u);
    EXPECT_FLOAT_EQ(played()[0].volume, 0.5f);
}

TEST_F(SoundTest, AtEffectOrMasterVolumeZeroNothingLoadsUntilTheVolumeIsRaised) {
    // Each setter is tried alone: it goes to 0 and back to 1 before the next one, so a single zero
    // factor has to be enough.
    for (auto silence : {&DB_PlayerGameData::setUserGameSettingEffectSound,
                         &DB_PlayerGameData::setUserGameSettingMasterVolume}) {
        (profile().*silence)(0);
        sound().PlaySound(Sound::SOUND_GET_GOLD);
        sound().PlaySound_RandomMuliple(Sound::SOUND_GET_DIAMOND, 80, 0);
        // Long enough for the burst of 80, which would sound within 0.2 seconds, to have shown
        // itself.
        seconds(1);
        EXPECT_TRUE(played().empty());
        EXPECT_TRUE(sound().audioClips.empty()) << "no clip is loaded";
        (profile().*silence)(1);
    }
    sound().PlaySound(Sound::SOUND_GET_GOLD);
    EXPECT_EQ(played().size(), 1u);
    EXPECT_EQ(sound().audioClips.count(static_cast<int32_t>(Sound::SOUND_GET_GOLD)), 1u);
}

TEST_F(SoundTest, TheGivenClipPlaysAtThePlayersOwnFactorWhateverTheSettings) {
    // An effect volume of 0 silences requests by id, so hearing the clip at 1 shows that this
    // overload leaves the settings out.
    profile().setUserGameSettingEffectSound(0);
    auto clip = engine::audio().loadClip(SoundPath(Sound::SOUND_GET_GOLD));
    ASSERT_TRUE(clip);
    sound().PlaySound(clip, 0);
    // Written as a typed empty pointer so that the overload taking a clip is chosen.
    sound().PlaySound(std::shared_ptr<engine::AudioClip>(), 0);  // an empty clip does nothing
    ASSERT_EQ(played().size(), 1u);
    EXPECT_FLOAT_EQ(played()[0].volume, 1);
}

// Every band of the burst at both its edges: the number of plays, each delay
// drawn in [0, spread] from the general source, all sounding within the spread.
TEST_F(SoundTest, TheBurstSizeAndSpreadFollowTheAmountAtEveryBandEdge) {
    struct Case {
        int32_t addCount;
        size_t plays;
        float spread;
    };
    // The upper limit of a band belongs to it: 100 gives 3 plays over 0.2 seconds, 101 gives 6
    // over 0.3. The extreme integers check that the lowest and highest bands have no outer limit.
    const Case cases[] = {
        {INT_MIN, 3, 0.2f},  {0, 3, 0.2f},         {100, 3, 0.2f},      {101, 6, 0.3f},
        {500, 6, 0.3f},      {501, 10, 0.4f},      {1000, 10, 0.4f},    {1001, 20, 0.5f},
        {1200, 20, 0.5f},    {2500, 20, 0.5f},     {3000, 20, 0.5f},    {3001, 30, 0.6f},
        {5000, 30, 0.6f},    {5001, 40, 0.7f},     {10000, 40, 0.7f},   {10001, 50, 0.8f},
        {14000, 50, 0.8f},   {30000, 50, 0.8f},    {30001, 60, 1.0f},   {50000, 60, 1.0f},
        {50001, 80, 1.5f},   {100000, 80, 1.5f},   {100001, 100, 2.0f}, {500000, 100, 2.0f},
        {500001, 120, 2.5f}, {INT_MAX, 120, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addCount);
        dev->clearRecord();
        // Ranges left from the row before would make untilDrawn return without stepping a frame.
        draws->ranges.clear();
        const double asked = now();
        sound().PlaySound_RandomMuliple(Sound::SOUND_GET_DIAMOND, c.addCount, 0.1f);
        const double started = untilDrawn();
        EXPECT_NEAR(started - asked, 0.1, FRAME + 1e-6);
        // All delays are drawn in the frame in which the burst starts, so the number of plays is
        // known before any of them sounds.
        ASSERT_EQ(draws->ranges.size(), c.plays);
        for (const auto& [min, max] : draws->ranges) {
            EXPECT_EQ(min, 0.0f);
            EXPECT_EQ(max, c.spread);
        }
        seconds(c.spread + 2 * FRAME);
        ASSERT_EQ(played().size(), c.plays);
        for (const auto& p : played()) {
            EXPECT_EQ(p.clip, "Sound/Stage/snake_jewel");
            // Every draw gave the full spread, so no play may come earlier than that, and waiting
            // for a frame may add one frame at most.
            EXPECT_GE(p.at - started, c.spread - 1e-6);
            EXPECT_LE(p.at - started, c.spread + FRAME + 1e-6);
        }
    }
}

TEST_F(SoundTest, PlaySoundCountScattersItsPlaysOverTheLengthAfterItsStart) {
    const double asked = now();
    // Returns a coroutine, so it has to be started here, unlike the calls that schedule their
    // plays themselves.
    sound().StartCoroutine(sound().PlaySoundCount(Sound::SOUND_BUTTON_1, 0.5f, 4, 1.5f));
    EXPECT_NEAR(untilDrawn() - asked, 0.5, FRAME + 1e-6);
    ASSERT_EQ(draws->ranges.size(), 4u);
    EXPECT_EQ(draws->ranges[0], std::make_pair(0.0f, 1.5f));
    // The draws give 1.5 for each of the four plays, so they are all due together at the end of
    // the length.
    seconds(1.5 + FRAME);
    EXPECT_EQ(played().size(), 4u);
}

TEST_F(SoundTest, LoopsPlayAfterEachDelayByCountOrByDuration) {
    struct Case {
        const char* what;
        float delay;
        bool byCount;
        int32_t count;
        float duration;
        std::vector<double> at;  // seconds after the request; the pre-delay is 0.5
    };
    // By count, the loop plays one time fewer than the count: 3 gives plays at 0.5 + 1 and 0.5 +
    // 2. By duration, a play due exactly at the end is left out: 3 stops after 2.5, while 3.5 also
    // reaches the one at 3.5. A duration with a delay of 0 or less plays nothing, where it could
    // otherwise never advance.
    const Case cases[] = {
        {"count 1", 1, true, 1, 0, {}},
        {"count 3", 1, true, 3, 0, {1.5, 2.5}},
        {"count 4, delay 0: one frame apart", 0, true, 4, 0, {0.5 + FRAME, 0.5 + 2 * FRAME, 0.5 + 3 * FRAME}},
        {"count 0", 1, true, 0, 0, {}},
        {"duration 3", 1, false, 0, 3, {1.5, 2.5}},
        {"duration 3.5", 1, false, 0, 3.5f, {1.5, 2.5, 3.5}},
        {"duration, delay 0", 0, false, 0, 3, {}},
        {"duration, delay below 0", -1, false, 0, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dev->clearRecord();
        // Taken before the request, so that the comparison at the end shows whether a loop task is
        // still alive.
        const size_t tasks = scene().tasks().count();
        const double asked = now();
        // The type of the fourth argument picks the overload: an int32_t is a count, a float a
        // duration.
        if (c.byCount)
            sound().PlaySoundLoop(Sound::SOUND_BUTTON_1, 0.5f, c.delay, c.count, 0.5f);
        else
            sound().PlaySoundLoop(Sound::SOUND_BUTTON_1, 0.5f, c.delay, c.duration, 0.5f);
        // Beyond the latest expected play, at 3.5 seconds, so extra plays would be recorded too.
        seconds(5);
        ASSERT_EQ(played().size(), c.at.size());
        // Play i comes after i + 2 waits, the pre-delay included. Each may end up to a frame late,
        // so the tolerance grows with i.
        for (size_t i = 0; i < c.at.size(); ++i) {
            // Each wait ends on the first frame at or after its end.
            EXPECT_NEAR(played()[i].at - asked, c.at[i], static_cast<double>(i + 2) * FRAME) << "play " << i;
            EXPECT_FLOAT_EQ(played()[i].volume, 0.5f);
            if (c.delay == 0 && i > 0) {
                // A delay of 0 still waits for the next frame, so the plays never fall together.
                EXPECT_NEAR(played()[i].at - played()[i - 1].at, FRAME, 1e-9);
            }
        }
        EXPECT_EQ(scene().tasks().count(), tasks) << "the loop has ended";
    }
}

TEST_F(SoundTest, CoinTicksAreAtMostAHundredFiveHundredthsApart) {
    const double asked = now();
    sound().PlaySound_CoinGettingSound(Sound::SOUND_GET_GOLD, 250);
    seconds(6);
    // Without the limit, 250 ticks would go on for 249 × 0.05 = 12.45 seconds, and more than 100
    // would have sounded after six.
    ASSERT_EQ(played().size(), 100u);
    EXPECT_EQ(played().front().at, asked) << "the first tick sounds at once";
    // 99 × 0.05 in float is a hair above 4.95, so the frame after it may sound it.
    const double last = played().back().at - played().front().at;
    EXPECT_GE(last, 4.95 - 1e-6);
    EXPECT_LE(last, 4.95 + FRAME + 1e-6);

    dev->clearRecord();
    sound().PlaySound_CoinGettingSound(Sound::SOUND_GET_GOLD, 0);
    seconds(1);
    EXPECT_TRUE(played().empty());
}

TEST_F(SoundTest, IdsWithoutAPathPlayNothingAndAreNotRemembered) {
    testing_support::LogCapture log;
    OS_Support::LOG_SYSTEM = true;
    // Two named ids and two bare numbers, none of which leads to a path.
    for (auto id : {Sound::NONE, Sound::END, static_cast<Sound>(202), static_cast<Sound>(9999)}) {
        sound().PlaySound(id);
        EXPECT_EQ(sound().generateAudioClip(id), nullptr);
    }
    frames(1);
    EXPECT_TRUE(played().empty());
    // An id without a path leaves no entry, whereas a path whose clip cannot be loaded leaves a
    // null one.
    EXPECT_TRUE(sound().audioClips.empty());
    EXPECT_TRUE(log.contains("null 이라서 재생 불능 SOUND_ID : NONE"));
    // An id without a name is logged as its number.
    EXPECT_TRUE(log.contains("null 이라서 재생 불능 SOUND_ID : 9999"));
}

TEST_F(SoundTest, TwoIdsOnOnePathAreTwoCacheEntriesOfTheSameClip) {
    sound().PlaySound(Sound::SOUND_GET_GOLD);
    sound().PlaySound(Sound::SOUND_GET_HEALTHKIT);
    ASSERT_EQ(sound().audioClips.size(), 2u);
    const auto& gold = sound().audioClips.at(static_cast<int32_t>(Sound::SOUND_GET_GOLD));
    ASSERT_TRUE(gold);
    // The cache has one entry for each id, but the loader hands out one clip for the shared path,
    // so both entries point to the same object.
    EXPECT_EQ(gold, sound().audioClips.at(static_cast<int32_t>(Sound::SOUND_GET_HEALTHKIT)));
    EXPECT_EQ(sound().imsiAudioClip, gold);
    EXPECT_EQ(played().size(), 2u);
}

// The row of BATTLE_WEAPON_NUCKLE_GROUND_ATTACK_HIT names a file that the asset
// set does not have.
TEST_F(SoundTest, AMissingClipIsLookedUpOnceAndRememberedUntilItsEntryIsDropped) {
    const Sound id = Sound::BATTLE_WEAPON_NUCKLE_GROUND_ATTACK_HIT;
    const std::string path = SoundPath(id);
    // Fixes the path that the test depends on, so a changed row in the table is noticed here and
    // not as a puzzling failure below.
    ASSERT_EQ(path, "Sound/Battle/Hero/Skill/Weapon/explosion_8.ogg");
    testing_support::LogCapture log;
    OS_Support::LOG_SYSTEM = true;
    sound().PlaySound(id);
    EXPECT_TRUE(played().empty());
    ASSERT_EQ(sound().audioClips.count(static_cast<int32_t>(id)), 1u);
    EXPECT_EQ(sound().audioClips.at(static_cast<int32_t>(id)), nullptr) << "remembered as missing";
    EXPECT_TRUE(log.contains("null 이라서 재생 불능 SOUND_ID : BATTLE_WEAPON_NUCKLE_GROUND_ATTACK_HIT"));

    // The clip turns up; the player does not look again.
    dev->addClip(path, 0.5f);
    // Clears what the audio side may have kept, so that the player's own null entry is the one
    // thing left to stop the sound.
    engine::audio().unloadAll();
    sound().PlaySound(id);
    EXPECT_TRUE(played().empty());

    // Drops the null entry, so the next request asks the loader again and now finds the clip.
    sound().unloadSound(id);
    sound().PlaySound(id);
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].clip, path);
}

TEST_F(SoundTest, ReleaseDropsCacheEntriesAndTheMemoryToolLogsAroundIt) {
    testing_support::LogCapture log;
    OS_Support::LOG = true;
    sound().PlaySound(Sound::SOUND_GET_GOLD);
    sound().PlaySound(Sound::SOUND_BUTTON_1);
    sound().unloadSoundAll();
    EXPECT_TRUE(sound().audioClips.empty());
    // Two ids were played, so the release reports two cache entries.
    EXPECT_TRUE(log.contains("A 배열 개수 : 2"));
    EXPECT_FALSE(log.contains("AudioClip Inspect COUNT")) << "the scene carries no memory tool";

    // The same release is repeated with the tool in the scene, which adds the inspection lines
    // that were absent above.
    scene().CreateGameObject("Memory")->AddComponent<QVManagerMemory>();
    sound().PlaySound(Sound::SOUND_GET_GOLD);
    log.lines.clear();
    sound().unloadSoundAll();
    const auto inspections = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("AudioClip Inspect COUNT : ") != std::string::npos;
    });
    EXPECT_EQ(inspections, 2) << "before and after the release";
    EXPECT_TRUE(log.contains("사운드 해제"));

    sound().PlaySound(Sound::SOUND_GET_GOLD);
    sound().PlaySound(Sound::SOUND_BUTTON_1);
    log.lines.clear();
    sound().unloadSound(Sound::SOUND_GET_GOLD);
    EXPECT_EQ(sound().audioClips.size(), 1u);
    EXPECT_TRUE(log.contains("AudioClip Inspect COUNT : "));
    dev->clearRecord();
    // The entry was dropped, yet a request needs no preparation: the clip is loaded again and
    // sounds within the call.
    sound().PlaySound(Sound::SOUND_GET_GOLD);
    EXPECT_EQ(played().size(), 1u) << "asked of the loader again";
}

TEST_F(SoundTest, IsPlayingWhileAnyPoolSourceSounds) {
    // The pool exists as soon as the player is asked for, so this also shows that idle sources do
    // not count as playing.
    EXPECT_FALSE(sound().isPlaying());
    sound().PlaySound(Sound::BATTLE_HERO_RUN, 0, 2);
    EXPECT_TRUE(sound().isPlaying());
    seconds(2);  // longer than any clip the null device plays from a file
    EXPECT_FALSE(sound().isPlaying());
}

}  // namespace
