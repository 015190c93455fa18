// The games-service rows of the platform-support object that no flow of the
// game calls: sign-out, the service's own screens and its install page.
#include <exception>
#include <string>

#include "engine/DiagnosticLog.h"
#include "platform/DeviceServices.h"
#include "platform/GamesService.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"

namespace {

// A call the service may refuse by throwing (one that cannot be used here): the
// refusal is reported and the game goes on.
template <typename Call>
void Attempt(const char* row, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        engine::DiagnosticLog::error(engine::DiagnosticLog::line("OS_Support", row, error.what()));
    }
}

// Signs in first when needed, then opens the screen whatever the sign-in did.
// The answer's callback reaches the service only, never this object, so a late
// answer is harmless.
void OpenSignedIn(const char* row, void (GamesService::*open)()) {
    GamesService& games = PlatformServices::Games();
    if (!games.IsAuthenticated()) {
        Attempt(row, [&games, open] {
            games.Authenticate([open](bool success, const std::string&) {
                if (success) (PlatformServices::Games().*open)();
            });
        });
    }
    Attempt(row, [&games, open] { (games.*open)(); });
}

}  // namespace

void OS_Support::SignOut() {
    Attempt("SignOut()", [] { PlatformServices::Games().SignOut(); });
    GameExit_Tollwick();
}

void OS_Support::ShowAchievementUI() {
    OpenSignedIn("ShowAchievementUI()", &GamesService::ShowAchievementsUI);
}

void OS_Support::ShowLeaderboardUI() {
    OpenSignedIn("ShowLeaderboardUI()", &GamesService::ShowLeaderboardUI);
}

void OS_Support::GotoGooglePlayInstallGameService() {
    PlatformServices::Device().OpenURL(Settings().gamesServiceInstallUrl);
}

void OS_Support::UnlockAchievement_MaxHit(int32_t /*score*/) {}
void OS_Support::UnlockAchievement_MaxCombo(int32_t /*score*/) {}
void OS_Support::UnlockAchievement_AccHit(int32_t /*score*/) {}
void OS_Support::UnlockAchievement_AccCoin(int32_t /*score*/) {}
void OS_Support::ReportScore_HitRanking(int32_t /*score*/) {}
