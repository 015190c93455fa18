// The server clock: one plain POST for the server's wall-clock date and time,
// a three-state status that the economy actions test, and the offset handed to
// SCGlobal so that every economy timer counts on from the server's time.

#include <cstdio>

#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/Clock.h"
#include "engine/DiagnosticLog.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

namespace {

// Days from 1970-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = yoe + era * 400 + (m <= 2);
}

bool Digits(std::string_view t, size_t at, size_t count, int64_t& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        out = out * 10 + (t[i] - '0');
    }
    return true;
}

bool IsFailureText(std::string_view reply) {
    return reply.find("DRAVOSK_ERROR") != std::string_view::npos ||
           reply.find("SERVER_ERROR") != std::string_view::npos;
}

}  // namespace

std::optional<int64_t> QVServerAction::ParseServerDateTime(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r' || t.front() == '\n'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
        t.remove_suffix(1);
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || (t[10] != ' ' && t[10] != 'T') || t[13] != ':' ||
        t[16] != ':')
        return std::nullopt;
    int64_t y, mo, d, h, mi, s;
    if (!Digits(t, 0, 4, y) || !Digits(t, 5, 2, mo) || !Digits(t, 8, 2, d) || !Digits(t, 11, 2, h) ||
        !Digits(t, 14, 2, mi) || !Digits(t, 17, 2, s))
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
    return DaysFromCivil(y, mo, d) * 86'400 + h * 3600 + mi * 60 + s;
}

std::string QVServerAction::FormatDateTime(int64_t sec) {
    int64_t days = sec / 86'400, rest = sec % 86'400;
    if (rest < 0) {
        rest += 86'400;
        --days;
    }
    int64_t y, m, d;
    CivilFromDays(days, y, m, d);
    char text[128];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", static_cast<long long>(y),
                  static_cast<long long>(m), static_cast<long long>(d), static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return text;
}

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
    return (TIME_SERVER_DATETIME - MIN_DATETIME_SEC) * 10'000'000;
}

double QVServerAction::GetInternetServerTimeSecFromDatetime(int64_t DT) {
    return static_cast<double>(DT - ORIGIN_DATETIME);
}

int64_t QVServerAction::GetTimeNowSec() {
    return engine::wallClock().localSeconds();
}

void QVServerAction::server_time_check_doing() {
    StartCoroutine(server_time_check({}));
}

void QVServerAction::server_time_check_doing(PurchaseMethod purchaseMethod) {
    if (purchaseMethod && TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        ServerClientHooks::Get().ShowErrorMessage(TD::Ins().NETWORK_ERROR_RETRY, 3.0f);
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
    const std::optional<int64_t> parsed = IsFailureText(reply) ? std::nullopt : ParseServerDateTime(reply);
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
        if (purchaseMethod) purchaseMethod();
    }
    if (UIManagerMainCharacter* lobby = UIManagerMainCharacter::Ins()) lobby->InitLeftButton();
}
