// Whole runs of chapter 0 on the game's own rooms, played by the bot from the
// lobby to the result and back: each scenario plays the same twice in one
// process, matches its golden trace, and leaves the profile as a player would
// find it after the run: the account experience of a result, the loot of the
// run granted as it was collected, no checkpoint left to continue, one more
// result and the play and action points of a new run (or of none for a
// continued one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/Skill_Json.h"
#include "run/BattleMain.h"
#include "runharness/GoldenFile.h"
#include "runharness/RunHarness.h"

namespace {

using run_harness::RunHarness;
using run_harness::Scenario;
using Q = QVConfig;

// The goods a run's loot may hold, by item code, with what the profile holds of each.
using Getter = int32_t (DB_PlayerGameData::*)();
const std::map<int32_t, Getter> kGoods = {
    {DB_Item::ITEM_TYPE_COIN, &DB_PlayerGameData::getCoin},
    {DB_Item::ITEM_TYPE_GEM, &DB_PlayerGameData::getGem},
    {DB_Item::ITEM_TYPE_RESURRECTION_KIT, &DB_PlayerGameData::getResurectionKit},
    {DB_Item::ITEM_TYPE_GEM_PIECE, &DB_PlayerGameData::getGemPiece},
    {DB_Item::ITEM_TYPE_SILVER_KEY_PIECE, &DB_PlayerGameData::getSilverKeyPiece},
    {DB_Item::ITEM_TYPE_GOLD_KEY_PIECE, &DB_PlayerGameData::getGoldKeyPiece},
    {DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE, &DB_PlayerGameData::getUserRandomScrollPiece},
    {DB_Item::ITEM_TYPE_SCROLL_WEAPON, &DB_PlayerGameData::getUser_Scroll_Weapon},
    {DB_Item::ITEM_TYPE_SCROLL_ARMOR, &DB_PlayerGameData::getUser_Scroll_Armor},
    {DB_Item::ITEM_TYPE_SCROLL_RING, &DB_PlayerGameData::getUser_Scroll_Ring},
    {DB_Item::ITEM_TYPE_SCROLL_HELMET, &DB_PlayerGameData::getUser_Scroll_Helmet},
    {DB_Item::ITEM_TYPE_SCROLL_BRACELET, &DB_PlayerGameData::getUser_Scroll_Bracelet},
    {DB_Item::ITEM_TYPE_SCROLL_NECKLACE, &DB_PlayerGameData::getUser_Scroll_Necklace},
    {DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON, &DB_PlayerGameData::getUser_Scroll_Sub_Weapon},
};

// What the end checks compare of the profile.
struct Account {
    int64_t experience = 0;
    int32_t actionPoints = 0, plays = 0, results = 0, freeRevivals = 0;
    std::map<int32_t, int32_t> goods;
    int32_t selectedChapter = 0;
};

Account Read(DB_PlayerGameData& profile) {
    Account a{profile.USER_EXP(),
              profile.getActionPoint(),
              profile.PlayCnt(),
              profile.DieCnt(),
              profile.getResurrectionFreeCount(),
              {},
              profile.getSelectedChapter()};
    for (const auto& [code, get] : kGoods) a.goods[code] = (profile.*get)();
    return a;
}

struct Played {
    std::vector<std::string> trace;
    Account before, after;
    std::vector<AcheiveItem> loot;   // the run's list as the result granted it
    std::vector<int32_t> learned;    // skill ids in the order the trace saw them learned
    std::vector<Skill_Json> stored;  // the learned skills of the last checkpoint
    bool checkpointLeft = false;     // any key of a run to continue is still stored
};

// The skill ids of the trace's "skill learned" lines, in order.
std::vector<int32_t> LearnedInTrace(const std::vector<std::string>& trace) {
    std::vector<int32_t> ids;
    for (const std::string& l : trace)
        if (const size_t at = l.find(" skill learned "); at != std::string::npos)
            ids.push_back(std::stoi(l.substr(at + 15)));
    return ids;
}

// The frames of the trace's lines holding the text, in order.
std::vector<int64_t> FramesOf(const std::vector<std::string>& trace, const std::string& part) {
    std::vector<int64_t> frames;
    for (const std::string& l : trace)
        if (l.find(part) != std::string::npos) frames.push_back(std::stoll(l.substr(1, l.find(' '))));
    return frames;
}

// The scenario played once, with the profile read as its set-up left it and at its end.
Played Play(Scenario s) {
    Played out;
    s.profile = [&out, setUp = s.profile](DB_PlayerGameData& profile) {
        if (setUp) setUp(profile);
        out.before = Read(profile);
    };
    RunHarness run(std::move(s));
    EXPECT_TRUE(run.play()) << run.trace().text();
    EXPECT_EQ(run.trace().violations(), std::vector<std::string>{});
    out.trace = run.trace().lines();
    if (!run.running()) return out;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    out.after = Read(profile);
    if (profile.BM) out.loot = profile.BM->playingAcheiveItemList;
    out.learned = LearnedInTrace(out.trace);
    out.stored = Skill_Json::ListFromJson(profile.GetPrefString(Q::USER_GAME_IS_PLAYING_LEARN_SKILL, "[]"))
                     .value_or(std::vector<Skill_Json>{});
    constexpr int32_t kAbsent = -0x7fff;
    for (const std::string_view key :
         {Q::USER_GAME_IS_PLAYING_STAGE, Q::USER_GAME_PLAYING_RANDOM_SEED,
          Q::USER_GAME_PLAYING_RANDOM_SEED_USING_COUNT, Q::USER_GAME_PLAYING_RANDOM_SEED_BEFORE_USING_COUNT})
        out.checkpointLeft = out.checkpointLeft || profile.GetPrefInt(key, kAbsent) != kAbsent;
    out.checkpointLeft = out.checkpointLeft || profile.GetPrefBool(Q::USER_GAME_IS_PLAYING, false);
    return out;
}

// How the account must differ after a scenario.
struct Expected {
    bool won = false;                    // else lost
    int32_t actionPoints;                // -5 for a run started here, 0 for a continued one
    int32_t plays;                       // runs started from the lobby
    std::map<int32_t, int32_t> spent{};  // goods paid during the run, by item code
    int32_t freeRevivalsUsed = 0;
};

// Plays the scenario twice, compares the traces with each other and with
// the golden file, and checks the account the first play left.
Played CheckScenario(const std::string& name, const Expected& expected) {
    const Scenario* s = run_harness::FindScenario(name);
    if (!s) {
        ADD_FAILURE() << "no scenario " << name;
        return {};
    }
    Played played = Play(*s);
    const Played again = Play(*s);
    EXPECT_EQ(run_harness::FirstDifference(played.trace, again.trace, "the first play", "the second"), "");
    EXPECT_EQ(run_harness::CompareWithGolden(played.trace, run_harness::GoldenFolder() / (name + ".trace")),
              "");

    const Account& before = played.before;
    const Account& after = played.after;
    int results = 0;
    for (const std::string& l : played.trace)
        if (l.find(" result ") != std::string::npos) {
            ++results;
            EXPECT_NE(l.find(expected.won ? " result won " : " result lost "), std::string::npos) << l;
        }
    EXPECT_EQ(results, 1);
    EXPECT_EQ(after.results - before.results, 1) << "one more result recorded";
    EXPECT_EQ(after.experience - before.experience, 100) << "the result's account experience";
    EXPECT_EQ(after.actionPoints - before.actionPoints, expected.actionPoints);
    EXPECT_EQ(after.plays - before.plays, expected.plays);
    EXPECT_EQ(after.freeRevivals - before.freeRevivals, -expected.freeRevivalsUsed);
    EXPECT_FALSE(played.checkpointLeft) << "the lobby would offer to continue a finished run";

    std::map<int32_t, int64_t> collected;
    for (const AcheiveItem& item : played.loot) {
        // The run's experience pick-ups were spent on the hero's levels.
        if (item.acheiveItemSubType == DB_Item::ITEM_TYPE_EXP) continue;
        EXPECT_TRUE(kGoods.contains(item.acheiveItemSubType))
            << "loot of code " << item.acheiveItemSubType << " that the check cannot count";
        collected[item.acheiveItemSubType] += item.value;
    }
    for (const auto& [code, held] : after.goods) {
        const auto paid = expected.spent.find(code);
        EXPECT_EQ(held - before.goods.at(code),
                  collected[code] - (paid == expected.spent.end() ? 0 : paid->second))
            << "goods of code " << code;
    }
    return played;
}

// The learned skills of the last checkpoint are the ones chosen, in the order chosen.
void ExpectCheckpointListsTheLearnedSkills(const Played& played) {
    std::vector<int32_t> stored;
    for (const Skill_Json& skill : played.stored) stored.push_back(skill.skill_ID);
    EXPECT_EQ(stored, played.learned);
}

// The hero fights with what the character tab wears: a fresh account's rapier.
TEST(RunScenariosTest, AFreshAccountPlaysChapterZeroToItsResult) {
    const Played played = CheckScenario("chapter0-fresh", {.won = true, .actionPoints = -5, .plays = 1});
    EXPECT_GT(played.loot.size(), 0u) << "a whole chapter dropped nothing";
}

TEST(RunScenariosTest, AContinuedRunWithNoRevivalLeftEndsAtTheHerosDeath) {
    CheckScenario("chapter0-lost", {.won = false, .actionPoints = 0, .plays = 0});
}

TEST(RunScenariosTest, ARunKilledInItsSecondRoomIsContinuedFromItsCheckpointToTheResult) {
    const Played played = CheckScenario("chapter0-killed", {.won = true, .actionPoints = -5, .plays = 1});
    bool killed = false, continued = false;
    for (const std::string& l : played.trace) {
        killed = killed || l.ends_with("process killed");
        continued = continued || (killed && l.ends_with("bot tapped Button_Ok"));
    }
    EXPECT_TRUE(continued) << "the second process continued the saved run";
}

TEST(RunScenariosTest, TwoUntakenLevelUpsOfASavedRunAreChosenAtItsLayoutAndAtTheNextRoom) {
    const Played played = CheckScenario("chapter0-levelups", {.won = true, .actionPoints = 0, .plays = 0});
    const std::vector<int64_t> choices = FramesOf(played.trace, "popup open PopUp_PlayingSkill");
    ASSERT_GE(choices.size(), 2u);
    EXPECT_EQ(choices[0], FramesOf(played.trace, "run start")[0]) << "one choice as the rooms are laid out";
    EXPECT_EQ(choices[1], FramesOf(played.trace, "room 2 started")[0]) << "the other as the next room starts";
    EXPECT_GE(played.learned.size(), 2u) << "both choices were taken";
    ExpectCheckpointListsTheLearnedSkills(played);
}

TEST(RunScenariosTest, TheBlessingTalentOpensAStartingChoiceBeforeTheFirstRoom) {
    const Played played = CheckScenario("chapter0-blessing", {.won = true, .actionPoints = -5, .plays = 1});
    const std::vector<int64_t> choices = FramesOf(played.trace, "popup open PopUp_PlayingSkill");
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices[0], FramesOf(played.trace, "run start")[0]);
    ASSERT_FALSE(played.learned.empty());
    ExpectCheckpointListsTheLearnedSkills(played);
}

// The trace's lines from the first holding `from` up to the first after it holding `to`.
std::vector<std::string> Between(const std::vector<std::string>& trace, const std::string& from,
                                 const std::string& to) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& l : trace) {
        if (in && l.find(to) != std::string::npos) break;
        in = in || l.find(from) != std::string::npos;
        if (in) out.push_back(l);
    }
    return out;
}

TEST(RunScenariosTest, APausedRunListsItsLearnedSkillAndPlaysOnAtFullSpeedOnceItCloses) {
    const Played played = CheckScenario("chapter0-pause-list", {.won = true, .actionPoints = -5, .plays = 1});
    ASSERT_FALSE(played.learned.empty());
    const std::vector<std::string> paused =
        Between(played.trace, "popup open PopUp_PlayingPauge", "popup closed PopUp_PlayingPauge");
    ASSERT_FALSE(paused.empty());
    const std::vector<int64_t> opened = FramesOf(played.trace, "popup open PopUp_PlayingPauge");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(FramesOf(played.trace, "time scale 1e-05").at(1), opened[0]) << "the pause pauses the game";
    bool listed = false, named = false;
    for (const std::string& l : paused) {
        listed = listed || l.ends_with("pause lists " + std::to_string(played.learned.front()));
        named = named || (listed && l.ends_with("bot tapped Button_OK"));  // the name's dialog
    }
    EXPECT_TRUE(listed) << "the list shows the blessing's skill";
    EXPECT_TRUE(named) << "a touch on the entry named it";
    const std::vector<int64_t> closed = FramesOf(played.trace, "popup closed PopUp_PlayingPauge");
    ASSERT_EQ(closed.size(), 1u);
    const std::vector<std::string> closing =
        Between(played.trace, "Button_Resume", "popup closed PopUp_PlayingPauge");
    EXPECT_TRUE(std::any_of(closing.begin(), closing.end(), [](const std::string& l) {
        return l.ends_with(" time scale 1");
    })) << "play resumes as the pause closes";
}

TEST(RunScenariosTest, HomeFromThePauseKeepsTheCheckpointThatTheLobbyContinues) {
    // The continued run costs nothing more.
    const Played played = CheckScenario("chapter0-pause-home", {.won = true, .actionPoints = -5, .plays = 1});
    const std::vector<std::string> away = Between(played.trace, "Button_Home", "run start");
    ASSERT_FALSE(away.empty());
    bool inLobby = false;
    for (const std::string& l : away) {
        inLobby = inLobby || l.ends_with("screen lobby");
        EXPECT_EQ(l.find(" save "), std::string::npos) << "going home writes nothing: " << l;
    }
    EXPECT_TRUE(inLobby);
    const std::vector<int64_t> starts = FramesOf(played.trace, "run start NORMAL stage 0");
    ASSERT_EQ(starts.size(), 2u) << "the run and its continuation from the checkpoint of room 0";
    // The blessing's skill, then the same skill again as the checkpoint restores it.
    ASSERT_GE(played.learned.size(), 2u);
    EXPECT_EQ(played.learned[0], played.learned[1]);
    EXPECT_EQ(FramesOf(played.trace, "skill learned")[1], starts[1]);
}

// Two runs of one account: chapter 0 won, what it won closed over the lobby,
// chapter 1 picked through the chapter select and played to its result. Its
// first room holds a fairy that parks on the hero, inside the swing's reach
// but behind its centre: the bot steps back until the swing finds it.
TEST(RunScenariosTest, AWonChapterZeroIsFollowedByChapterOnePickedInTheLobby) {
    const std::string name = "chapter1-after-chapter0";
    const Scenario* s = run_harness::FindScenario(name);
    ASSERT_NE(s, nullptr);
    const Played played = Play(*s);
    const Played again = Play(*s);
    EXPECT_EQ(run_harness::FirstDifference(played.trace, again.trace, "the first play", "the second"), "");
    EXPECT_EQ(run_harness::CompareWithGolden(played.trace, run_harness::GoldenFolder() / (name + ".trace")),
              "");

    const std::vector<int64_t> results = FramesOf(played.trace, " result ");
    const std::vector<int64_t> starts = FramesOf(played.trace, " run start ");
    ASSERT_EQ(results.size(), 2u);
    ASSERT_EQ(starts.size(), 2u);
    const std::vector<int64_t> won = FramesOf(played.trace, " result won ");
    ASSERT_FALSE(won.empty()) << "a run is won";
    EXPECT_EQ(won.front(), results[0]) << "chapter 0 is won";
    const auto between = [&](const std::string& part) {
        for (int64_t f : FramesOf(played.trace, part))
            if (f >= results[0] && f <= starts[1]) return true;
        return false;
    };
    EXPECT_TRUE(between("bot tapped Button_Exit")) << "the acquired items closed";
    EXPECT_TRUE(between("bot tapped Button_Planet_Select")) << "chapter 1 confirmed in the chapter select";
    EXPECT_TRUE(between("bot tapped Button_Main_Planet_Start")) << "play pressed for the second run";
    bool firstRoomCleared = false;
    for (int64_t f : FramesOf(played.trace, " room 1 cleared"))
        firstRoomCleared = firstRoomCleared || f > starts[1];
    EXPECT_TRUE(firstRoomCleared) << "the fairy's room was cleared";

    const Account& before = played.before;
    const Account& after = played.after;
    EXPECT_EQ(after.selectedChapter, 1);
    EXPECT_EQ(after.results - before.results, 2);
    EXPECT_EQ(after.experience - before.experience, 200) << "each result's account experience";
    EXPECT_EQ(after.plays - before.plays, 2);
    EXPECT_EQ(after.actionPoints - before.actionPoints, -10) << "each new run pays its points";
    EXPECT_FALSE(played.checkpointLeft);
}

// A whole fresh run of the first row of each chapter folder's new rooms
// (rows 2, 4 and 8), by the hero the row is tuned for: the bot picks the row
// in the lobby's chapter select and plays it to a won result.
class AFreshRunOfALaterRow : public testing::TestWithParam<int> {};

TEST_P(AFreshRunOfALaterRow, IsWonFromTheLobbyAsItsGoldenTraceSays) {
#ifdef VELLMOOR_SANITIZED
    GTEST_SKIP()
        << "whole runs take minutes under the sanitizers; the rows' checkpoint plays cover the rooms";
#endif
    const int row = GetParam();
    // Row 2's hero falls once on the way and is revived for the video.
    const Played played =
        CheckScenario("row" + std::to_string(row) + "-fresh",
                      {.won = true, .actionPoints = -5, .plays = 1, .freeRevivalsUsed = row == 2 ? 1 : 0});
    const std::vector<int64_t> starts = FramesOf(played.trace, " run start ");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(
        FramesOf(played.trace, "bot dragged the chapter select to chapter " + std::to_string(row)).size(), 1u)
        << "the row was picked through the chapter select";
}

INSTANTIATE_TEST_SUITE_P(Rows, AFreshRunOfALaterRow, testing::Values(2, 4, 8));

TEST(RunScenariosTest, AHeroRevivedWithAKitPlaysOnAndWinsTheChapter) {
    const Played played = CheckScenario(
        "chapter0-revive-kit",
        {.won = true, .actionPoints = 0, .plays = 0, .spent = {{DB_Item::ITEM_TYPE_RESURRECTION_KIT, 1}}});
    const std::vector<int64_t> opened = FramesOf(played.trace, "popup open PopUpResurrection");
    ASSERT_EQ(opened.size(), 1u) << "offered once";
    const std::vector<int64_t> tapped = FramesOf(played.trace, "bot tapped Obj_Resurrection_Kit");
    ASSERT_EQ(tapped.size(), 1u);
    const std::vector<int64_t> closed = FramesOf(played.trace, "popup closed PopUpResurrection");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_LE(closed[0], tapped[0] + 1) << "the kit revives at once";
    EXPECT_LT(closed[0], FramesOf(played.trace, " result ")[0]) << "the run went on after the revival";
}

TEST(RunScenariosTest, ADeclinedRevivalEndsTheRunAtOnceAsLost) {
    const Played played =
        CheckScenario("chapter0-revive-declined", {.won = false, .actionPoints = 0, .plays = 0});
    const std::vector<int64_t> opened = FramesOf(played.trace, "popup open PopUpResurrection");
    ASSERT_EQ(opened.size(), 1u);
    const std::vector<int64_t> declined = FramesOf(played.trace, "bot tapped Obj_Resurrection_Cancel");
    ASSERT_EQ(declined.size(), 1u);
    const std::vector<int64_t> results = FramesOf(played.trace, " result lost ");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_LE(results[0], declined[0] + 1) << "no countdown after the decline";
    EXPECT_LT(results[0] - opened[0], 60 * 5) << "before the countdown would have ended it";
}

TEST(RunScenariosTest, AHeroRevivedForARewardedVideoUsesOneFreeRevivalAndKeepsItThroughAKill) {
    const Played played = CheckScenario("chapter0-revive-free",
                                        {.won = true, .actionPoints = 0, .plays = 0, .freeRevivalsUsed = 1});
    const std::vector<int64_t> tapped = FramesOf(played.trace, "bot tapped Obj_Resurrection_Free");
    ASSERT_EQ(tapped.size(), 1u);
    const std::vector<int64_t> revived = FramesOf(played.trace, "hero revived from the popup");
    ASSERT_EQ(revived.size(), 1u);
    // Five seconds of video, then the ad service's own 0.2 s before it pays.
    EXPECT_NEAR(static_cast<double>(revived[0] - tapped[0]), 60 * 5.2, 4);

    // The continued run restores the revived hero: its revival stays used up.
    const std::vector<int64_t> restarted = FramesOf(played.trace, "process 2 starts");
    ASSERT_EQ(restarted.size(), 1u);
    EXPECT_GT(restarted[0], revived[0]);
    const std::string key = " USER_GAME_IS_PLAYING_RESURRECTION=";
    int checkpoints = 0;
    for (const std::string& l : Between(played.trace, "process 2 starts", " result "))
        if (const size_t at = l.find(key); at != std::string::npos) {
            ++checkpoints;
            EXPECT_EQ(l.substr(at + key.size(), 4), "234 ") << l;
        }
    EXPECT_GT(checkpoints, 0);
    EXPECT_EQ(FramesOf(played.trace, "popup open PopUpResurrection").size(), 1u);
}

// A chapter-1 scenario played twice, matching its golden trace; it ends in the first room.
std::vector<std::string> PlayRouletteScenario(const std::string& name) {
    const Scenario* s = run_harness::FindScenario(name);
    if (!s) {
        ADD_FAILURE() << "no scenario " << name;
        return {};
    }
    const Played played = Play(*s);
    const Played again = Play(*s);
    EXPECT_EQ(run_harness::FirstDifference(played.trace, again.trace, "the first play", "the second"), "");
    EXPECT_EQ(run_harness::CompareWithGolden(played.trace, run_harness::GoldenFolder() / (name + ".trace")),
              "");
    return played.trace;
}

// The roulette opens with the run, grants one slot of chapter 1's wheel into
// the loot and writes the checkpoint with it before it closes.
void ExpectOneRouletteGrant(const std::vector<std::string>& trace) {
    const std::vector<int64_t> opened = FramesOf(trace, "popup open PopUpPlayingRouletteRobot");
    const std::vector<int64_t> closed = FramesOf(trace, "popup closed PopUpPlayingRouletteRobot");
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(opened[0], FramesOf(trace, "run start")[0]);
    const std::vector<std::string> during =
        Between(trace, "popup open PopUpPlayingRouletteRobot", "popup closed PopUpPlayingRouletteRobot");
    int grants = 0;
    std::string coins;
    for (const std::string& l : during)
        if (const size_t at = l.find(" loot 100000000:0x"); at != std::string::npos) {
            ++grants;
            coins = l.substr(at + 18);
        }
    ASSERT_EQ(grants, 1);
    EXPECT_TRUE(coins == "100" || coins == "150" || coins == "200") << coins;
    bool checkpointed = false;
    for (const std::string& l : during)
        checkpointed = checkpointed || l.find("\"value\":" + coins + "}]") != std::string::npos;
    EXPECT_TRUE(checkpointed) << "the checkpoint written at the exit holds the coins";
}

TEST(RunScenariosTest, AFreshChapterOneRunOpensWithTheRouletteWhoseCoinsGoIntoTheCheckpoint) {
    const std::vector<std::string> trace = PlayRouletteScenario("chapter1-roulette");
    ExpectOneRouletteGrant(trace);
    EXPECT_TRUE(FramesOf(trace, "popup open PopUp_PlayingSkill").empty()) << "no blessing talent";
}

TEST(RunScenariosTest, TheBlessingOfAChapterOneRunOpensOnceTheRouletteRobotHasFlownOff) {
    const std::vector<std::string> trace = PlayRouletteScenario("chapter1-roulette-blessing");
    ExpectOneRouletteGrant(trace);
    const std::vector<int64_t> choices = FramesOf(trace, "popup open PopUp_PlayingSkill");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0], FramesOf(trace, "popup closed PopUpPlayingRouletteRobot")[0]);
}

TEST(RunScenariosTest, AChapterOneRunKilledAfterItsRouletteKeepsTheCoinsAndShowsNoSecondRoulette) {
    const std::vector<std::string> trace = PlayRouletteScenario("chapter1-roulette-killed");
    ExpectOneRouletteGrant(trace);
    const std::vector<std::string> continued = Between(trace, "process killed", "bot tapped Button_Ok");
    bool restored = false;
    for (const std::string& l : continued)
        restored = restored || l.find(" loot 100000000:0x") != std::string::npos;
    EXPECT_TRUE(restored) << "the continued run starts with the roulette's coins";
    EXPECT_FALSE(continued.empty()) << "the run was continued";
}

// The whole of a fresh chapter-1 run, every popup of a run on the way: the
// roulette, the blessing once it has flown off, a level-up choice, the pause,
// a fall revived with the account's only kit, and the won result whose grant
// the lobby shows.
TEST(RunScenariosTest, AFreshChapterOneRunPassesEveryPopupOfARunToItsGrant) {
    const Played played = CheckScenario(
        "chapter1-full",
        {.won = true, .actionPoints = -5, .plays = 1, .spent = {{DB_Item::ITEM_TYPE_RESURRECTION_KIT, 1}}});
    const std::vector<std::string>& trace = played.trace;
    ExpectOneRouletteGrant(trace);

    const std::vector<int64_t> choices = FramesOf(trace, "popup open PopUp_PlayingSkill");
    ASSERT_GE(choices.size(), 2u) << "the blessing and a level-up";
    EXPECT_EQ(choices[0], FramesOf(trace, "popup closed PopUpPlayingRouletteRobot")[0]);
    EXPECT_EQ(played.learned.size(), choices.size()) << "each choice was taken";
    ExpectCheckpointListsTheLearnedSkills(played);

    const std::vector<int64_t> paused = FramesOf(trace, "popup open PopUp_PlayingPauge");
    const std::vector<int64_t> resumed = FramesOf(trace, "popup closed PopUp_PlayingPauge");
    ASSERT_EQ(paused.size(), 1u);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_LT(choices[0], paused[0]);
    const std::vector<std::string> closing =
        Between(trace, "Button_Resume", "popup closed PopUp_PlayingPauge");
    EXPECT_TRUE(std::any_of(closing.begin(), closing.end(), [](const std::string& l) {
        return l.ends_with(" time scale 1");
    })) << "play resumes as the pause closes";

    const std::vector<int64_t> offered = FramesOf(trace, "popup open PopUpResurrection");
    ASSERT_EQ(offered.size(), 1u) << "one fall";
    EXPECT_EQ(FramesOf(trace, "bot tapped Obj_Resurrection_Kit").size(), 1u);
    const std::vector<int64_t> revived = FramesOf(trace, "hero revived from the popup");
    ASSERT_EQ(revived.size(), 1u);
    const std::vector<int64_t> results = FramesOf(trace, " result won ");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_LT(resumed[0], offered[0]);
    EXPECT_LT(revived[0], results[0]) << "the revived hero won the chapter";

    // The grant comes after the result closed, then the lobby shows what it granted.
    const std::vector<std::string> granted = Between(trace, "popup closed PopUpPlayingResult", "done");
    ASSERT_FALSE(granted.empty());
    EXPECT_TRUE(std::any_of(granted.begin(), granted.end(), [](const std::string& l) {
        return l.find(" save USER_COIN=") != std::string::npos;
    })) << "the coins granted";
    EXPECT_TRUE(granted.back().ends_with("bot tapped Button_Exit")) << "the acquired items closed";
}

}  // namespace
