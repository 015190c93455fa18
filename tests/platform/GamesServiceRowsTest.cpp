// The games-service rows no flow calls, through the simulated service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/Time.h"
#include "support/LogCapture.h"

namespace {

using Outcome = SimulatedGamesService::Outcome;
using Calls = std::vector<std::string>;

// Each test installs its own simulated service through useGames, calls the real OS_Support methods
// and then compares the service's received list with the calls expected, in order.
class GamesServiceRowsTest : public platform_testing::PlatformTest {};

TEST_F(GamesServiceRowsTest, TheScreensSignInFirstWhenNeededAndOpenInAnyCase) {
    struct Case {
        const char* name;
        Outcome outcome;
        Calls achievements;
    } cases[] = {
        {"signed in", Outcome::AlreadySignedIn, {"ShowAchievementsUI"}},
        // A successful sign-in opens the screen from its answer, and the direct call again.
        {"sign-in succeeds", Outcome::Succeeds, {"Authenticate", "ShowAchievementsUI", "ShowAchievementsUI"}},
        {"sign-in refused", Outcome::Refuses, {"Authenticate", "ShowAchievementsUI"}},
        {"request throws", Outcome::RequestThrows, {"Authenticate", "ShowAchievementsUI"}},
        {"no answer", Outcome::NeverAnswers, {"Authenticate", "ShowAchievementsUI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        SimulatedGamesService& games = useGames(c.outcome);
        // The reference from useGames is read before the next useGames call puts another service
        // in its place, since PlatformServices holds the owning pointer.
        OS_Support::Ins().ShowAchievementUI();
        EXPECT_EQ(games.received, c.achievements);
        // The count is taken before the leaderboard half runs, so it covers the achievement call
        // alone: one line when the request throws, none for the other outcomes.
        EXPECT_EQ(log.lines.size(), c.outcome == Outcome::RequestThrows ? 1u : 0u) << "a refusal is reported";

        SimulatedGamesService& again = useGames(c.outcome);
        OS_Support::Ins().ShowLeaderboardUI();
        Calls leaderboard = c.achievements;
        // The expected leaderboard calls are the achievement ones with the screen's name swapped:
        // Authenticate, ShowAchievementsUI becomes Authenticate, ShowLeaderboardUI.
        for (std::string& call : leaderboard)
            if (call == "ShowAchievementsUI") call = "ShowLeaderboardUI";
        EXPECT_EQ(again.received, leaderboard);
    }
}

TEST_F(GamesServiceRowsTest, SignOutLeavesTheServiceAndQuitsInOrder) {
    SimulatedGamesService& games = useGames(Outcome::AlreadySignedIn);
    prefs.setInt("NEWBIE_STATE", 1);   // a write not saved yet
    engine::Time::setTimeScale(0.0f);  // from a paused battle
    OS_Support::Ins().SignOut();
    EXPECT_EQ(games.received, Calls{"SignOut"});
    EXPECT_FALSE(games.IsAuthenticated());
    EXPECT_FALSE(prefs.hasPendingChanges()) << "the store is flushed before the quit";
    // The quit must fall between 0.4 and 0.7 seconds after the sign-out. With the time scale at 0,
    // a wait on scaled time would never end and the second check would fail.
    seconds(0.4f);
    EXPECT_EQ(device->quits, 0);
    seconds(0.3f);
    EXPECT_EQ(device->quits, 1);
}

TEST_F(GamesServiceRowsTest, TheInstallLinkOpensAndTheAchievementAndScoreRowsChangeNothing) {
    SimulatedGamesService& games = useGames(Outcome::AlreadySignedIn);
    OS_Support::GotoGooglePlayInstallGameService();
    EXPECT_EQ(device->opened, std::vector<std::string>{OS_Support::Settings().gamesServiceInstallUrl});

    OS_Support& os = OS_Support::Ins();
    const auto saved = prefs.saved();
    os.UnlockAchievement_MaxHit(999);
    os.UnlockAchievement_MaxCombo(999);
    os.UnlockAchievement_AccHit(999);
    os.UnlockAchievement_AccCoin(999);
    os.ReportScore_HitRanking(999);
    // A few frames pass so that a call or write put off to a later frame would still show up in
    // the checks below.
    frames(5);
    EXPECT_TRUE(games.received.empty());
    EXPECT_EQ(prefs.saved(), saved);
    EXPECT_FALSE(prefs.hasPendingChanges());
    EXPECT_EQ(device->opened.size(), 1u);
}

}  // namespace
