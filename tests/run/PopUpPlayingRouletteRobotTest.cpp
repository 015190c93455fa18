// Given a fresh run of chapter 1 on the game's scene, the roulette robot shows
// the chapter's wheel (chapters past the table show the last wheel), takes
// Start once it is ready, draws the slot and then the jitter from the play
// stream, turns its pointer on the fixed step until it rests inside the drawn
// slot, ticks 16 times, puts the slot's coins into the run's loot and the
// checkpoint, flies off once and hands over to the blessing when the talent is
// learned, also after a level-up choice that was open then has closed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/ReplayableStream.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/ui/UISprite.h"
#include "harness/UIHarness.h"
#include "platform/QVManagerSound.h"
#include "run/BattleMain.h"
#include "run/PopUpPlayingRouletteRobot.h"
#include "run/PopUp_PlayingSkill.h"
#include "run/UIManagerPlay.h"
#include "support/CheckpointRunFixture.h"
#include "support/SoundRecord.h"

using ui_harness::UIHarness;

namespace {

using Robot = PopUpPlayingRouletteRobot;
using Skill = PopUp_PlayingSkill;

// Plays the roulette popup inside a full UI scene. The fixture starts a run and keeps pointers to
// the battle, the robot and the skill choice; they are null until StartRun has been called. Each
// test then taps the robot, calls its methods, or writes its status and draw results directly, and
// follows the status from idle through ready and start to end. The profile singleton is the shared
// state: it carries the chapter, the talent and the play stream's counters between test and robot.
const std::string kPopups = "UI Root/Panel_PlayScreen/" + std::string(UIManagerPlay::OBJECT_NAME) + "/Popups";
const std::string kRobot = kPopups + "/PopUpPlayingRouletteRobot";
const std::string kStart = kRobot + "/Grid_Button/Obj_StartButton";

class PopUpPlayingRouletteRobotTest : public testing_support::CheckpointRunFixture {
  protected:
    // A fresh chapter-1 run, which opens the roulette itself.
    void StartRun(int32_t blessing) {
        // The talent and the chapter go in through the callback because the robot is already open,
        // with its wheel filled, when this call returns.
        battle = StartFromCheckpoint(ui, 1, 0, 7, [blessing](DB_PlayerGameData& p) {
            p.setUserTalentBlessing(blessing);
            p.setSelectedChapter(1);
        });
        ASSERT_NE(battle, nullptr);
        robot = &ui.get<Robot>(kRobot);
        skill = battle->popupPlayingSkill.get();
        ASSERT_TRUE(robot->gameObject().activeSelf());
    }
    bool SpinUntilClosed() {
        // Frames come at 60 a second, so the limit is 720 frames or 12 seconds; running out gives
        // false instead of a hang.
        return ui.framesUntil([this] { return !robot->gameObject().activeSelf(); }, int64_t{60} * 12);
    }
    int32_t LootCoins() const {
        int32_t n = 0;
        // The loot is a list that may hold other kinds of item, so only coin entries are added up;
        // without one the sum is 0.
        for (const AcheiveItem& e : battle->playingAcheiveItemList)
            if (e.acheiveItemSubType == DB_Item::ITEM_TYPE_COIN) n += e.value;
        return n;
    }
    std::vector<std::string> Amounts() const {
        std::vector<std::string> out;
        for (int i = 0; i < 6; ++i)
            out.push_back(
                ui.labelText(kRobot + "/Roulette/Label_RoulettRewardValue/Value_" + std::to_string(i)));
        return out;
    }

    // Returns void because the ASSERT_ macros in its body leave the function with a plain return.
    void BlessingAfterTheRoulette(bool levelUpOpen);

    UIHarness ui;
    BattleMain* battle = nullptr;
    Robot* robot = nullptr;
    Skill* skill = nullptr;
};

TEST_F(PopUpPlayingRouletteRobotTest, TheWheelIsTheSelectedChaptersAndChaptersPastTheTableShowTheLast) {
    StartRun(0);
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"x100", "x100", "x100", "x150", "x150", "x200"}));
    EXPECT_EQ(ui.labelText(kRobot + "/Roulette/Label_Roullet_Title"), "Lucky Roulette!");
    const auto& icon = *robot->Sprite_RoulettRewardIcon[5];
    EXPECT_EQ(icon.spriteName, "item_etc_coin");
    EXPECT_EQ(icon.height, 54);
    EXPECT_FALSE(ui.activeSelf(kRobot + "/Obj_Ads"));
    EXPECT_FALSE(ui.activeSelf(kRobot + "/Grid_Button/Obj_Cancle"));
    EXPECT_FALSE(ui.activeSelf(kRobot + "/Grid_Ok_Button/Obj_Ad_Button_Free"));

    // Nine times the chapter 1 wheel: 100, 150 and 200 become 900, 1350 and 1800. Chapters 10 and
    // 11 must repeat these amounts rather than grow further.
    const std::vector<std::string> ninth{"x900", "x900", "x900", "x1350", "x1350", "x1800"};
    for (int32_t chapter : {9, 10, 11}) {
        SCOPED_TRACE(chapter);
        // Show refuses while the popup is open, so it has to be closed before each chapter is
        // tried.
        robot->gameObject().SetActive(false);
        DB_PlayerGameData::Ins().selectedChapter = chapter;
        ASSERT_TRUE(robot->Show(DB_Roulette::ROULETTE_TYPE::STARTING));
        EXPECT_FALSE(robot->Show(DB_Roulette::ROULETTE_TYPE::STARTING)) << "refused while open";
        EXPECT_EQ(Amounts(), ninth);
    }
}

TEST_F(PopUpPlayingRouletteRobotTest, TheSameStreamStateDrawsTheSameSlotAndThenTheJitter) {
    StartRun(0);
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    const int32_t seed = p.getPlayRandomSeed(), used = p.getPlayRandomUsingCount(),
                  before = p.getPlayRandomBeforeUsingCount();
    engine::ReplayableStream expected;
    // A separate stream is put at the run's seed and at the lower of its two counters. The two
    // draws below must keep their order, since each moves the stream on: taking the jitter first
    // would change both values.
    expected.seek(seed, std::min(used, before));
    const int32_t slot = expected.nextInt(0, 6);
    const float jitter = expected.nextFloat(-0.59f, 0.59f);
    for (int replay = 0; replay < 2; ++replay) {
        // A spin moves the counters on, so both go back before each replay; otherwise the second
        // one would draw later numbers.
        p.setPlayRandomUsingCount(used);
        p.setPlayRandomBeroeUsingCount(before);
        robot->ROULETTE_STATUS = Robot::ROULETTE_READY;
        robot->RouletteStartGo();
        EXPECT_EQ(robot->rewardselectedItemIdex, slot);
        EXPECT_EQ(robot->fakeAngle, jitter);
        // The comparison is exact, so the sum is formed in a fixed order: the slot's angle, one
        // full turn of 360, then the jitter.
        EXPECT_EQ(robot->roulettePower, robot->rewardItemAngle[static_cast<size_t>(slot)] + 360 + jitter);
    }
}

TEST_F(PopUpPlayingRouletteRobotTest, EverySpinLastsAbout265StepsAndRestsInsideItsSlot) {
    StartRun(0);
    engine::Transform& head = robot->RouletteRobotHead->transform();
    for (int32_t slot = 0; slot < 6; ++slot)
        for (float jitter : {-0.59f, -0.3f, 0.0f, 0.3f, 0.59f}) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " jitter " << jitter);
            head.setLocalRotation(0);
            robot->rewardselectedItemIdex = slot;
            robot->roulettePower = robot->rewardItemAngle[static_cast<size_t>(slot)] + 360 + jitter;
            robot->ROULETTE_STATUS = Robot::ROULETTE_START;
            int steps = 0;
            // FixedUpdate is called by hand, so the count holds fixed steps only and no frame
            // timing. The cap of 1000 ends the loop if the pointer never rests, and the upper
            // limit below then fails.
            while (robot->ROULETTE_STATUS == Robot::ROULETTE_START && steps < 1000) {
                robot->FixedUpdate();
                ++steps;
            }
            EXPECT_GE(steps, 260);
            EXPECT_LE(steps, 269);
            // Folds the distance from the slot's centre into -180 to 180. For slot 0 and a pointer
            // at 350 this gives -10, inside the slot, where a plain difference would say 350. Six
            // slots share the circle, so each reaches 30 degrees to either side of its centre.
            const float offset =
                std::remainder(head.localRotation() - 60.0f * static_cast<float>(slot), 360.0f);
            EXPECT_LT(std::fabs(offset), 30.0f) << "at " << head.localRotation();
        }
}

TEST_F(PopUpPlayingRouletteRobotTest, StartBeforeReadyOnlyPunchesThenTheSpinTicksGrantsAndCheckpoints) {
    StartRun(0);
    EXPECT_EQ(robot->ROULETTE_STATUS, Robot::ROULETTE_IDLE);
    const int32_t drawsBefore = DB_PlayerGameData::Ins().getPlayRandomUsingCount();
    robot->RouletteStart();
    EXPECT_EQ(robot->ROULETTE_STATUS, Robot::ROULETTE_IDLE) << "not ready: a punch only";
    EXPECT_EQ(DB_PlayerGameData::Ins().getPlayRandomUsingCount(), drawsBefore);
    EXPECT_FLOAT_EQ(robot->Roulette->transform().localPosition().y, 30) << "the drop-in jumped to its end";

    ASSERT_TRUE(ui.framesUntil([this] { return robot->ROULETTE_STATUS == Robot::ROULETTE_READY; }, 30));
    EXPECT_GE(ui.scaledTime(), 0.2);
    ASSERT_TRUE(ui.framesUntil([this] { return ui.active(kStart); }, 60));
    ui.seconds(1.0);
    const std::string tick = testing_support::SoundPath(QVManagerSound::SOUND_ID::SOUND_ROULETTE_MOVE);
    // Clearing the record just before the tap leaves only sounds of the spin to be counted.
    engine::useNullAudio().clearRecord();
    ui.tap(kStart);
    EXPECT_EQ(robot->ROULETTE_STATUS, Robot::ROULETTE_START);
    const double started = ui.unscaledTime();
    // The slot can be read straight after the tap because it is drawn at the start; the turning
    // only leads the pointer there.
    const int32_t slot = robot->rewardselectedItemIdex;

    ASSERT_TRUE(ui.framesUntil([this] { return robot->ROULETTE_STATUS == Robot::ROULETTE_END; }, int64_t{60} * 6));
    const int32_t coins = static_cast<int32_t>(robot->Wheel()[static_cast<size_t>(slot)].rewardValue);
    EXPECT_EQ(LootCoins(), coins);
    EXPECT_NE(DB_PlayerGameData::Ins()
                  .GetPrefString(QVConfig::USER_GAME_IS_PLAYING_ACHIVEITEM, "")
                  .find("\"value\":" + std::to_string(coins)),
              std::string::npos)
        << "the checkpoint holds the coins";
    // The prize was already granted when the status reached the end, so this call must add nothing
    // to the loot.
    robot->Exit();
    EXPECT_EQ(LootCoins(), coins) << "a second Exit does nothing";

    std::vector<double> ticks;
    for (const auto& p : engine::useNullAudio().played())
        if (p.clip == tick) ticks.push_back(p.at - started);
    ASSERT_EQ(ticks.size(), 16u);
    for (size_t i = 1; i < ticks.size(); ++i) {
        const double wait = ticks[i] - ticks[i - 1];
        // The waits may run from 0.1775 to 0.2 seconds, and one frame is allowed either way
        // because a tick is heard on a frame: about 0.161 to 0.217 seconds.
        EXPECT_GE(wait, 0.1775 - 1.0 / 60) << i;
        EXPECT_LE(wait, 0.2 + 1.0 / 60) << i;
    }
    EXPECT_LT(ticks.front(), 0.2) << "the first wait is the shortest";

    ASSERT_TRUE(SpinUntilClosed());
    EXPECT_FALSE(skill->gameObject().activeSelf()) << "no blessing talent: the popup just closes";
}

// With the talent the blessing opens after the fly-off; a level-up choice
// open then keeps it waiting until the choice closes.
void PopUpPlayingRouletteRobotTest::BlessingAfterTheRoulette(bool levelUpOpen) {
    StartRun(1);
    ASSERT_TRUE(ui.framesUntil([this] { return robot->ROULETTE_STATUS == Robot::ROULETTE_READY; }, 30));
    // Called directly instead of tapping, so there is no need to wait for the button to appear.
    robot->RouletteStart();
    ASSERT_TRUE(ui.framesUntil([this] { return robot->ROULETTE_STATUS == Robot::ROULETTE_END; }, int64_t{60} * 6));
    if (levelUpOpen) {
        ASSERT_TRUE(skill->Show(Skill::PlayingSkillType::LEVEL_UP, 2));
        // The choice stays open while the game runs on (it opened under
        // another pause, which it leaves as it is), so the robot flies off.
        ui.setTimeScale(1);
    } else {
        EXPECT_FALSE(skill->gameObject().activeSelf()) << "not before the fly-off";
    }
    ASSERT_TRUE(SpinUntilClosed());
    ASSERT_TRUE(skill->gameObject().activeSelf());
    if (levelUpOpen) {
        EXPECT_EQ(skill->shownType, Skill::PlayingSkillType::LEVEL_UP);
        skill->Dismiss();
        // The waiting blessing opens on a later frame, not inside Dismiss, so the game runs on
        // briefly before the popup is checked.
        ui.frames(2);
        ASSERT_TRUE(skill->gameObject().activeSelf()) << "the blessing waited for the level-up choice";
    }
    EXPECT_EQ(skill->shownType, Skill::PlayingSkillType::BLESSING);
    EXPECT_EQ(skill->shownLevel, 1);
}

TEST_F(PopUpPlayingRouletteRobotTest, WithTheBlessingTalentTheChoiceOpensAfterTheFlyOff) {
    BlessingAfterTheRoulette(false);
}

TEST_F(PopUpPlayingRouletteRobotTest, ABlessingDueDuringALevelUpChoiceOpensOnceThatCloses) {
    BlessingAfterTheRoulette(true);
}

}  // namespace
