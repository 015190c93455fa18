// The talent check, the run ranking and the play counters against the local
// server over HTTP.
#include <gtest/gtest.h>

#include <vector>

#include "PlayActionsFixture.h"
#include "lobby/UIManagerMain.h"

namespace {

using localserver::ScriptedReply;
using server_testing::PlayActionsTest;

// In seconds, the unit the economy clock and the supply timer share in these tests.
constexpr int64_t kHour = 3600;

// ---- Talent check -----------------------------------------------------------------------

class TalentCheckTest : public PlayActionsTest {
  protected:
    // An account with `total` talents learned and the coins for the next one.
    void account(int32_t total) {
        // LoadTalent comes after the level, the total and the coins are set, and needUpgradeCoin
        // is read after LoadTalent. The last line keeps a precondition: the next talent must cost
        // less than the 1,000,000 coins given, or a press could end for lack of coins. A failing
        // ASSERT here leaves only this helper, not the calling test.
        DB_PlayerGameData& p = DB_PlayerGameData::Ins();
        p.setUserLevel(100);
        p.setUserTalentTotalLevel(total);
        p.setCoin(1'000'000);
        p.LoadTalent();
        ASSERT_LT(character->needUpgradeCoin, 1'000'000);
    }
    // Presses the upgrade button and steps until the button is free again.
    void pressUpgrade() {
        // The press must take the lock at once. Without the first assertion, a press that did
        // nothing would pass the wait below straight away, because the button would already read
        // as free.
        character->PressTalentUpgrade();
        ASSERT_TRUE(character->isTalentUpgrade);
        ASSERT_TRUE(framesUntil([&] { return !character->isTalentUpgrade; })) << "the button stayed locked";
    }
};

TEST_F(TalentCheckTest, FromTheFifthTalentTheServerIsAskedAndItsTimeMovesTheClockAndTheSupply) {
    struct Case {
        const char* name;
        std::optional<ScriptedReply> reply;  // none: the server's own answer, its time
        // Whether the reply's "st" is taken over. A "0" and a missing member must act alike: the
        // talent is learned, but neither the clock nor the supply timer moves.
        bool movesClock;
    };
    const Case cases[] = {
        {"server time", std::nullopt, true},
        {"server time 0", ScriptedReply::Ok({{"st", "0"}}), false},
        {"no server time", ScriptedReply::Ok(), false},
    };
    signIn();
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    // Four learned talents make the next one the fifth, the first that asks the server. The total
    // grows by one per case, so the requests carry "tl" 5, 6 and 7.
    int32_t total = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        account(total);
        // Both times start well away from the server's: the clock 5000 seconds, the supply timer
        // nine hours. A move to kServerNow therefore stands out clearly from the 10 seconds of
        // tolerance allowed below.
        setEconomyClock(kServerNow - 5000);
        p.setSupplyTimer(kServerNow - 9 * kHour);
        // Read after setEconomyClock, so it is the offset the press starts from. The cases that
        // must not move the clock compare this offset exactly, since the time itself may run on
        // between two readings.
        const double offset = SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF;
        if (c.reply) server->script("game_talent_check", *c.reply);

        pressUpgrade();
        EXPECT_EQ(sent("game_talent_check", "tl"), std::to_string(total + 1));
        EXPECT_EQ(p.getUserTalentTotalLevel(), total + 1) << "the next talent is learned";
        if (c.movesClock) {
            EXPECT_EQ(p.getSupplyTimer(), kServerNow) << "the supply restarts at the server's time";
            EXPECT_NEAR(static_cast<double>(SCGlobal::getTimeNowSec()), static_cast<double>(kServerNow),
                        10.0);
        } else {
            EXPECT_EQ(p.getSupplyTimer(), kServerNow - 9 * kHour);
            EXPECT_EQ(SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF, offset);
        }
        ++total;
    }
    EXPECT_TRUE(popups.empty());
}

TEST_F(TalentCheckTest, BelowTheFifthTalentNothingIsAsked) {
    signIn();
    account(3);
    // Going from three talents to four takes the path without a request, yet pressUpgrade still
    // demands that the button locks and later frees itself, so the local path is held to the same
    // locking rule.
    pressUpgrade();
    EXPECT_EQ(DB_PlayerGameData::Ins().getUserTalentTotalLevel(), 4);
    EXPECT_EQ(requests("game_talent_check"), 0u);
}

TEST_F(TalentCheckTest, ARefusalOrAFailureLearnsNothingAndReleasesTheButton) {
    struct Case {
        const char* name;
        ScriptedReply reply;
        bool popup;
    };
    const Case cases[] = {
        {"refusal", ScriptedReply::Refused("talent_refused"), true},
        {"transport failure", ScriptedReply::Http(503), true},
        {"server failure shown by nothing", ScriptedReply::ServerSE(), false},
    };
    signIn();
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    // Set up once, before the loop: no case may learn a talent or spend a coin, so level 6 and
    // this coin count stay the baseline throughout. A case that changed them would make the later
    // ones fail too.
    account(6);
    const int32_t coins = p.getCoin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups.clear();
        server->script("game_talent_check", c.reply);
        pressUpgrade();
        EXPECT_EQ(p.getUserTalentTotalLevel(), 6);
        EXPECT_EQ(p.getCoin(), coins);
        EXPECT_EQ(!popups.empty(), c.popup);
    }
    // Exactly one request per case, three in total, so a failed check is not repeated on its own.
    EXPECT_EQ(requests("game_talent_check"), std::size(cases));
}

TEST_F(TalentCheckTest, WithoutAnAcceptedStartCheckItShowsTheGatePopupLearnsNothingAndReleasesTheButton) {
    signIn(false);
    account(4);
    // Pressed directly and not through pressUpgrade, which insists on the button being locked
    // after the press. Here the gate refuses within the call itself, so the lock is already off
    // and the popup already shown when it returns.
    character->PressTalentUpgrade();
    EXPECT_FALSE(character->isTalentUpgrade);
    EXPECT_EQ(popups,
              std::vector<std::string>{TD::Ins().SERVER + "|" + TD::Ins().SERVER_CHECK_VALIDATION_FAILED});
    // A few frames give a request that was started by mistake time to reach the server before the
    // count is taken.
    frames(3);
    EXPECT_EQ(requests("game_talent_check"), 0u);
    EXPECT_EQ(DB_PlayerGameData::Ins().getUserTalentTotalLevel(), 4);
}

// ---- Ranking ------------------------------------------------------------------------------

TEST_F(PlayActionsTest, TheRankingIsThePlaceOrWithoutOneTheShare) {
    signIn();
    struct Case {
        const char* name;
        std::optional<ScriptedReply> reply;
        float ranking;
    };
    // "ro" is the place and "rp" the share. A place of 3 wins although a share of 12.5 comes with
    // it; -1 stands for no place, and then 12.5 is stored.
    const Case cases[] = {
        {"no place: the share", ScriptedReply::Ok({{"ro", "-1"}, {"rp", "12.5"}}), 12.5f},
        {"a place", ScriptedReply::Ok({{"ro", "3"}, {"rp", "12.5"}}), 3.0f},
        {"the local server's own: the only player is first", std::nullopt, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) server->script("game_ranking_get", *c.reply);
        // No case expects -99, so a ranking left over from the case before cannot pass for a fresh
        // one.
        play->PLAY_RANKING = -99.0f;
        runToEnd(QVServerAction::Ins().game_ranking_get(1, 42, 1));
        EXPECT_EQ(play->PLAY_RANKING, c.ranking);
    }
    QVServerAction::Ins().game_ranking_get_doing(17, 0);
    // Three requests came from the cases above, so the fourth is the one from the starter. Its two
    // arguments travel as "sc" and "nr", and "rt" goes out as 1.
    ASSERT_TRUE(framesUntil([&] { return requests("game_ranking_get") == 4; }));
    EXPECT_EQ(sent("game_ranking_get", "rt"), "1");
    EXPECT_EQ(sent("game_ranking_get", "sc"), "17");
    EXPECT_EQ(sent("game_ranking_get", "nr"), "0");
}

TEST_F(PlayActionsTest, ARefusedRankingShowsTheServersErrorAndKeepsTheRanking) {
    signIn();
    server->script("game_ranking_get", ScriptedReply::Refused("ranking_refused"));
    // The refusal must leave this 7 in place; a ranking reset or overwritten on failure would
    // show.
    play->PLAY_RANKING = 7.0f;
    runToEnd(QVServerAction::Ins().game_ranking_get(1, 42, 0));
    EXPECT_EQ(play->PLAY_RANKING, 7.0f);
    EXPECT_EQ(popups.size(), 1u);
}

// ---- Counters -----------------------------------------------------------------------------

TEST_F(PlayActionsTest, TheStageClearCounterSkipsOlderStagesAndStoresOnlyAcceptedOnes) {
    signIn();
    QVServerAction& sa = QVServerAction::Ins();
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    p.SetPrefInt(QVServerAction::LAST_CLEAR_STAGE_NO, 10);
    struct Case {
        int stage;
        std::optional<ScriptedReply> reply;
        const char* event;
        bool sent;
        int stored;
    };
    // With 10 stored, a lower stage sends nothing, an equal one is sent again, and a higher one is
    // stored once the server accepts it. The event number is padded to three digits, so 9 gives
    // 009, while 1234 keeps its four.
    const Case cases[] = {
        {9, std::nullopt, "TUTORIAL_STAGE_CLEAR_009", false, 10},  // the event only
        {10, std::nullopt, "TUTORIAL_STAGE_CLEAR_010", true, 10},  // sent again
        {11, std::nullopt, "TUTORIAL_STAGE_CLEAR_011", true, 11},  // sent, stored
        {12, ScriptedReply::Refused("counter_refused"), "TUTORIAL_STAGE_CLEAR_012", true, 11},  // not stored
        {1234, std::nullopt, "TUTORIAL_STAGE_CLEAR_1234", true, 1234},
    };
    // Grows with each case because events() returns the whole list so far. The event is expected
    // even for the stage that is not sent and for the one the server refuses.
    std::vector<std::string> expectedEvents;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const size_t before = requests("game_stage_clear_counter");
        if (c.reply) server->script("game_stage_clear_counter", *c.reply);
        runToEnd(sa.game_stage_clear_counter(c.stage));
        expectedEvents.push_back(c.event);
        EXPECT_EQ(events(), expectedEvents);
        EXPECT_EQ(requests("game_stage_clear_counter"), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(sent("game_stage_clear_counter", "sno"), std::to_string(c.stage));
        }
        EXPECT_EQ(p.GetPrefInt(QVServerAction::LAST_CLEAR_STAGE_NO, 0), c.stored);
    }
    // Four stages were sent (10, 11, 12 and 1234), but the server does not count the refused 12,
    // which leaves 3.
    EXPECT_EQ(server->store().Counter(OS_Support::UID, "game_stage_clear_counter"), 3);
    EXPECT_TRUE(popups.empty()) << "a counter shows nothing, a refused one included";
}

TEST_F(PlayActionsTest, TheRemoteSwitchesSilenceTheTutorialAndStageClearStarters) {
    localserver::GameSettingsScript settings;
    settings.gsv = 3;
    // Scripted before signIn, which brings the values into QVConfig: "tcs" ends up in
    // TUTORIAL_RECORD_STAGE_CLEAR and "tpn" in TUTORIAL_RECORD_PHASE. Scripting them afterwards
    // would leave the two assertions below without their values.
    settings.values = {{"tcs", "0"}, {"tpn", "1"}};
    server->scriptGameSettings(settings);
    signIn();
    ASSERT_EQ(QVConfig::TUTORIAL_RECORD_STAGE_CLEAR, 0);
    ASSERT_EQ(QVConfig::TUTORIAL_RECORD_PHASE, 1);
    QVServerAction& sa = QVServerAction::Ins();

    // The baseline for "nothing started". It is compared with "at most", since a task left from
    // signing in may end meanwhile and lower the count.
    const size_t tasks = scene().tasks().count();
    sa.game_stage_clear_counter_doing(11);
    EXPECT_LE(scene().tasks().count(), tasks) << "nothing started";

    sa.game_tutorial_do_counter_doing(3);
    ASSERT_TRUE(framesUntil([&] { return scene().tasks().count() <= tasks; }));
    EXPECT_EQ(events(), std::vector<std::string>{"TUTORIAL_PLAY_NO_3"});
    EXPECT_EQ(requests("game_stage_clear_counter"), 0u);
    EXPECT_EQ(requests("game_tutorial_do_counter"), 1u);
    EXPECT_EQ(sent("game_tutorial_do_counter", "o"), "3");
    EXPECT_EQ(server->store().Counter(OS_Support::UID, "game_tutorial_do_counter"), 1);

    QVConfig::TUTORIAL_RECORD_PHASE = 2;  // any value but 1 switches it off
    sa.game_tutorial_do_counter_doing(4);
    EXPECT_LE(scene().tasks().count(), tasks);
    // Still the one event from tutorial step 3: the switch silences the event along with the
    // request.
    EXPECT_EQ(events().size(), 1u);
}

TEST_F(PlayActionsTest, ANormalRunStartedWhileTheClockIsConnectedCountsOnTheServer) {
    signIn();
    UIManagerMain* lobby = scene().CreateGameObject("UIManager (Main)")->AddComponent<UIManagerMain>();
    using Mode = BattleMain::BATTLE_MODE;
    struct Case {
        const char* name;
        int status;
        Mode mode;
        bool counted;
    };
    const Case cases[] = {
        {"normal run, clock connected", QVConfig::SERVER_TIME_CONNECTED, Mode::NORMAL, true},
        {"clock pending", -1, Mode::NORMAL, false},
        {"clock disconnected", QVConfig::SERVER_TIME_DISCONNECTED, Mode::NORMAL, false},
        {"hardcore run", QVConfig::SERVER_TIME_CONNECTED, Mode::HARDCORE, false},
    };
    const size_t tasks = scene().tasks().count();
    size_t counted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVServerAction::TIME_SERVER_STATUS = c.status;
        lobby->PressPlayStart_Do(0, false, c.mode);  // no points, so no refill task outlasts the case
        // Waiting for the tasks of this case to end puts a late request into the count of its own
        // case and not of the next.
        ASSERT_TRUE(framesUntil([&] { return scene().tasks().count() <= tasks; }));
        // Adds one for a counted case and nothing otherwise. Only the first case counts, so the
        // running total must stay at 1 through the other three.
        counted += c.counted;
        EXPECT_EQ(requests("game_start_playing_counter"), counted);
    }
    EXPECT_EQ(server->store().Counter(OS_Support::UID, "game_start_playing_counter"), 1);
}

TEST_F(PlayActionsTest, WithoutAnAcceptedStartCheckTheCountersEndSilently) {
    signIn(false);
    QVServerAction& sa = QVServerAction::Ins();
    // Each task must still run to its end, but without an accepted start check it neither sends
    // nor shows anything. Even the stage clear event is missing, unlike for a skipped older stage
    // after a proper sign-in.
    runToEnd(sa.game_start_playing_counter());
    runToEnd(sa.game_stage_clear_counter(5));
    runToEnd(sa.game_tutorial_do_counter(2));
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(events().empty());
    for (const char* action :
         {"game_start_playing_counter", "game_stage_clear_counter", "game_tutorial_do_counter"})
        EXPECT_EQ(requests(action), 0u) << action;
}

}  // namespace
