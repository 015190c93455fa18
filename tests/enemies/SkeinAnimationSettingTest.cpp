// Scripted skeletal sequences: clips in order after their delays, the whole
// list `loop` times, the action's entry cleared once at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/SkeinAction.h"
#include "enemies/SkeinAnimationSetting.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/NullAudioDevice.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "support/SoundRecord.h"

namespace {

class SkeinAnimationSettingTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::useNullAudio().clearRecord();
        auto data = std::make_shared<engine::SkeletonData>();
        for (const char* name : {"a", "b", "c"})
            data->clips[name] = engine::AnimationClip{name, 0.5f, false, {}};
        owner = scene().CreateGameObject("Planet");
        owner->AddComponent<engine::SkeletonAnimation>()->setData(data);
        action = owner->AddComponent<SkeinAction>();
    }
    // Steps until the sequence has cleared the entry (at most `limit` frames),
    // noting each new entry as "<clip>@<frame>" and each clearing as "clear@<frame>".
    std::vector<std::string> run(const SkeinAnimationSetting& s, int limit = 1200) {
        engine::TaskHandle task = action->StartCoroutine(s.SkeinPlaing(action));
        std::vector<std::string> seen;
        const engine::TrackEntry* last = nullptr;
        for (int f = 1; f <= limit && scene().tasks().isRunning(task); ++f) {
            frames(1);
            const engine::TrackEntry* now = action->getTrackEntry().get();
            if (now != last)
                seen.push_back((now ? action->GetAnimationName() : std::string("clear")) + "@" +
                               std::to_string(f));
            last = now;
        }
        return seen;
    }

    engine::GameObject* owner = nullptr;
    SkeinAction* action = nullptr;
};

TEST_F(SkeinAnimationSettingTest, PlaysTheListLoopTimesAfterEachDelayAndClearsTheEntryOnce) {
    SkeinAnimationSetting s;
    s.loop = 2;
    s.playSkeinAni = {{"a", 0, 0.5f}, {"b", 0.5f, 0.25f}, {"c", 0, 0.5f}};
    const std::vector<std::string> seen = run(s);
    // Delay 0 still starts a clip on a later frame than the step before; a
    // clip of 0.5 s at 60 frames a second completes on its 31st frame.
    ASSERT_EQ(seen.size(), 7u) << testing::PrintToString(seen);
    const char* order[] = {"a", "b", "c", "a", "b", "c", "clear"};
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].substr(0, seen[i].find('@')), order[i]) << i;
    EXPECT_EQ(seen[0], "a@1");
    // b waits for a's pass (31 frames) and then its own half second (30 frames).
    EXPECT_EQ(seen[1], "b@61");
    EXPECT_FALSE(action->hasTrackEntry);
}

TEST_F(SkeinAnimationSettingTest, NoPassesPlayNothingAndAStepThatCannotPlayIsSkippedWithOneLine) {
    SkeinAnimationSetting none;
    none.playSkeinAni = {{"a", 0, 0.5f}};
    EXPECT_EQ(run(none), std::vector<std::string>{}) << "loop 0 plays nothing";
    EXPECT_FALSE(action->hasTrackEntry);

    // A missing clip would read the entry before it; a frozen one never completes.
    testing_support::LogCapture log;
    SkeinAnimationSetting odd;
    odd.loop = 1;
    odd.playSkeinAni = {{"a", 0, 0.5f},
                        {"missing", 0.5f, 0.5f, QVManagerSound::SOUND_ID::SOUND_TITLE_OPEN_DOOR_1},
                        {"b", 0.5f, 0},
                        {"c", 0, 0.5f}};
    const std::vector<std::string> seen = run(odd, 240);
    // c follows a's pass at once: the skipped steps' delays are not waited either.
    EXPECT_EQ(seen, (std::vector<std::string>{"a@1", "c@32", "clear@62"}));
    EXPECT_TRUE(testing_support::SoundsHeard().empty()) << "a skipped step plays no sound";
    ASSERT_EQ(log.lines.size(), 2u) << testing::PrintToString(log.lines);
    EXPECT_NE(log.lines[0].find("\"missing\""), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("\"b\""), std::string::npos) << log.lines[1];
}

TEST_F(SkeinAnimationSettingTest, AStepWithASoundPlaysItWhenItsClipStarts) {
    SkeinAnimationSetting s;
    s.loop = 1;
    s.playSkeinAni = {{"a", 0, 0.5f, QVManagerSound::SOUND_ID::SOUND_TITLE_OPEN_DOOR_1}, {"b", 0, 0.5f}};
    run(s);
    EXPECT_EQ(testing_support::SoundsHeard(), std::vector<std::string>{testing_support::SoundPath(
                                                  QVManagerSound::SOUND_ID::SOUND_TITLE_OPEN_DOOR_1)});
}

}  // namespace
