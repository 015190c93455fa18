#include <algorithm>
#include <cstdint>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/SaturatingInt.h"
#include "engine/GameObject.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainLabels.h"
#include "server/QVServerAction.h"

namespace {

// Hands the timer back however the task ends, so a task stopped with its owner
// never leaves the flag set and so blocks every later timer.
struct TimerClaim {
    engine::Ref<UIManagerMain> lobby;
    explicit TimerClaim(engine::Ref<UIManagerMain> l) : lobby(l) {
        lobby->isTimer = true;
        ShowCountdown(true);
    }
    ~TimerClaim() {
        if (!lobby) return;
        ShowCountdown(false);
        lobby->isTimer = false;
    }
    void ShowCountdown(bool on) const {
        if (lobby->Label_Main_User_ActionPoint_Timer)
            lobby->Label_Main_User_ActionPoint_Timer->gameObject().SetActive(on);
    }
    TimerClaim(const TimerClaim&) = delete;
    TimerClaim& operator=(const TimerClaim&) = delete;
};

// The points a check catches up at once: one per period passed since the
// recovery time, up to the maximum. The same as taking them one period at a
// time, but a count far below the maximum (a damaged store) costs one step, not
// one saved point per step.
int32_t PointsDue(int32_t points, int64_t recoveryTime) {
    const int64_t period = QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER;
    const int64_t late = SaturatingDifference64(SCGlobal::getTimeNowSec(), recoveryTime);
    const int64_t missing = int64_t{QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX} - points;
    const int64_t periods = period > 0 ? late / period + 1 : missing;
    return static_cast<int32_t>(std::min({periods, missing, int64_t{INT32_MAX}}));
}

// The task outlives neither its owner (the profile) nor, through this handle, the
// lobby whose label and flag it drives.
engine::Task ActionPointTimer(engine::Ref<UIManagerMain> lobby) {
    if (lobby->isTimer) {
        co_await engine::NextFrame();
        co_return;
    }
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const int32_t max = QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX;
    const int64_t none = QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER;

    const TimerClaim claim(lobby);
    if (profile.getActionPoint() < max && profile.getActionPointRecoveryTime() == none)
        profile.setActionPointRecoveryTime(SCGlobal::getTimeNowSec() +
                                           QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER);

    int64_t noted = -1;  // the second last noted, so a check within it writes nothing
    while (profile.getActionPoint() < max) {
        if (SCGlobal::getTimeNowSec() >= profile.getActionPointRecoveryTime()) {
            const int32_t points = PointsDue(profile.getActionPoint(), profile.getActionPointRecoveryTime());
            profile.plusActionPointRecoveryTime(
                SaturatingProduct64(points, QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER));
            profile.plusActionPoint(points);
            lobby_labels::Write({lobby->Label_Main_User_ActionPoint_Timer}, "");
        } else {
            co_await engine::WaitForSeconds(0.33f);
            if (!lobby) co_return;
            lobby_labels::Write({lobby->Label_Main_User_ActionPoint_Timer},
                                SCGlobal::Timer(profile.getActionPointRecoveryTime(), 1));
        }
        // Noted on every check, so the recovery time is corrected by the time
        // since the clock was last seen without the server, never by an old note.
        if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED &&
            SCGlobal::getTimeNowSec() != noted) {
            noted = SCGlobal::getTimeNowSec();
            profile.SetPrefLong(QVConfig::DIS_CONNECTED_INTERNET_TIMER, noted);
        }
    }
    profile.setActionPointRecoveryTime(none);
}

}  // namespace

engine::Task UIManagerMain::USER_ACTIONPOINTER_TIMER() {
    return ActionPointTimer(engine::Ref<UIManagerMain>(this));
}
