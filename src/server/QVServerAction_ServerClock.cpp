// The server clock: one plain POST for the server's wall-clock date and time,
// a three-state status that the economy actions test, and the offset handed to
// SCGlobal so that every economy timer counts on from the server's time.

#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/Clock.h"
#include "engine/DiagnosticLog.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVReply.h"
#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

// Fetches the server's time and turns it into the offset the economy timers use.
// TIME_SERVER_STATUS is -1 while a check runs, then connected or disconnected. On success the
// datetime is stored first, because the offset is computed from the stored value, and only then
// does a waiting purchase run. A failure stores MIN_DATETIME_SEC and leaves the offset in SCGlobal
// as it was.
void QVServerAction::SetTIME_SERVER_DATETIME(int64_t value) {
    TIME_SERVER_DATETIME = value;
    engine::DiagnosticLog::error("TIME_SERVER_DATETIME : " + FormatDateTime(value));
}

double QVServerAction::GetInternetServerTimeSec() {
    const double sec = GetInternetServerTimeSecFromDatetime(TIME_SERVER_DATETIME);
    ServerLog("[ QVServerAction ] GetInternetServerTimeSec : " + std::to_string(sec));
    return sec;
}

int64_t QVServerAction::GetInternetServerTimeSecTotal() {
    // Counts in units of 100 nanoseconds: 2 seconds past the minimum give 20,000,000, and a failed
    // check gives 0.
    return (TIME_SERVER_DATETIME - MIN_DATETIME_SEC) * 10'000'000;
}

double QVServerAction::GetInternetServerTimeSecFromDatetime(int64_t DT) {
    // Subtracts as integers first, so the difference is exact before it becomes a double.
    return static_cast<double>(DT - ORIGIN_DATETIME);
}

int64_t QVServerAction::GetTimeNowSec() {
    // The device's local clock, without the server offset.
    return engine::wallClock().localSeconds();
}

void QVServerAction::server_time_check_doing() {
    StartCoroutine(server_time_check({}));
}

void QVServerAction::server_time_check_doing(PurchaseMethod purchaseMethod) {
    // Only a known disconnection turns a purchase away; with the status at -1 it still starts a
    // check. The overload without a purchase always does, so the status can recover.
    if (purchaseMethod && TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, 3.0f);
        return;
    }
    StartCoroutine(server_time_check(std::move(purchaseMethod)));
}

engine::Task QVServerAction::server_time_check(PurchaseMethod purchaseMethod) {
    TIME_SERVER_STATUS = -1;
    ServerLog("[ QVServerAction ] server_time_check : start");
    QVHttpPost post = MakeHttpPostFree("server_time_check.php");
    QVHttpTransfer transfer = post.connectToServer_IE();
    engine::WaitAwaitable finished = QVWaitForTransfer(transfer);
    co_await finished;

    const std::string reply = post.getResult();
    ServerLog("[ QVServerAction ] server_time_check reply : " + reply);
    // A failure text is ruled out before parsing, and both cases end as an empty optional.
    const std::optional<int64_t> parsed =
        QVReply::IsFailureText(reply) ? std::nullopt : ParseServerDateTime(reply);
    if (!parsed) {
        TIME_SERVER_STATUS = QVConfig::SERVER_TIME_DISCONNECTED;
        SetTIME_SERVER_DATETIME(MIN_DATETIME_SEC);
        ServerLog("<Color=Yellow> FAIL........ --- stringResult : " + reply +
                  "\n -> TIME_SERVER_DATETIME : " + FormatDateTime(TIME_SERVER_DATETIME));
    } else {
        TIME_SERVER_STATUS = QVConfig::SERVER_TIME_CONNECTED;
        SetTIME_SERVER_DATETIME(*parsed);
        SCGlobal::setDiffServerClientTimeSec(GetInternetServerTimeSec());
        ServerLog("<Color=Yellow> SUCCESS !!! -> stringResult : " + reply +
                  "\n -> TIME_SERVER_DATETIME : " + FormatDateTime(TIME_SERVER_DATETIME));
        // Runs after the offset is set, so a purchase that reads the time sees the server's.
        if (purchaseMethod) purchaseMethod();
    }
    // Refreshed on failure too, since the status has changed either way.
    if (UIManagerMainCharacter* lobby = UIManagerMainCharacter::Ins()) lobby->InitLeftButton();
}
