// The server clock against the local game server: status, date-time, the
// corrected clock, callbacks, and what an economy action does while the clock
// reads disconnected.
#include <gtest/gtest.h>

#include "LocalServerFixture.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "engine/GameObject.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainCharacter.h"
#include "support/LogCapture.h"

namespace {

using localserver::ScriptedReply;
using server_testing::LocalServerTest;

// The first second of the year 1, which stands for "no server date" in TIME_SERVER_DATETIME.
constexpr int64_t kMin = QVServerAction::MIN_DATETIME_SEC;
constexpr int kConnected = QVConfig::SERVER_TIME_CONNECTED;
constexpr int kDisconnected = QVConfig::SERVER_TIME_DISCONNECTED;

class ServerClockTest : public LocalServerTest {
  protected:
    // The status, the date and the offset are static and outlive a test. They are reset before it,
    // so that it starts without a fetched time, and after it, so that later tests do not inherit a
    // connected or shifted clock.
    void SetUp() override {
        LocalServerTest::SetUp();
        resetClock();
    }
    void TearDown() override {
        resetClock();
        LocalServerTest::TearDown();
    }
    static void resetClock() {
        // -1 is pending: no reply has been read yet. It differs from disconnected, which makes
        // callback requests and coin payments refuse.
        QVServerAction::TIME_SERVER_STATUS = -1;
        QVServerAction::TIME_SERVER_DATETIME = kMin;
        SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF = 0.0;
    }
    size_t clockRequests() const {
        size_t n = 0;
        // Adds one per matching request. The clock is fetched under its script name with ".php",
        // unlike the game actions.
        for (const auto& r : server->received()) n += r.action == "server_time_check.php";
        return n;
    }
    // Starts a fetch and steps frames until its reply has been read.
    void fetch(QVServerAction::PurchaseMethod callback = {}) {
        // The count is taken before the start so that the wait can insist on a new request. The
        // starter has to set the status to pending itself, and the wait ends when the status
        // leaves that value; the request count alone would be satisfied before the reply was read.
        const size_t before = clockRequests();
        QVServerAction::Ins().server_time_check_doing(std::move(callback));
        EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, -1);
        EXPECT_TRUE(framesUntil(
            [&] { return clockRequests() > before && QVServerAction::TIME_SERVER_STATUS != -1; }));
    }
};

TEST_F(ServerClockTest, BeforeAnyFetch) {
    EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, -1);
    // The day count is the unset date divided by a day: -62135596800 / 86400 = -719162. The total,
    // in contrast, reads 0 while there is no date.
    EXPECT_EQ(QVServerAction::GetIUnternetServerDays(), -719162);
    EXPECT_EQ(QVServerAction::GetInternetServerTimeSec(), -62135596800.0);
    EXPECT_EQ(QVServerAction::GetInternetServerTimeSecTotal(), 0);
}

TEST_F(ServerClockTest, GoodReplyConnectsAndRebasesTheEconomyClock) {
    testing_support::LogCapture log;  // the date-time line is written with every switch off
    int callbacks = 0;
    int statusSeen = 0;
    int64_t clockSeen = 0;
    // The callback notes the status and the clock at the moment it runs. Checking them only
    // afterwards could not tell whether the clock had been corrected before the callback or after
    // it.
    fetch([&] {
        ++callbacks;
        statusSeen = QVServerAction::TIME_SERVER_STATUS;
        clockSeen = SCGlobal::getTimeNowSec();
    });
    EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, kConnected);
    EXPECT_EQ(QVServerAction::TIME_SERVER_DATETIME, kServerNow);
    EXPECT_EQ(SCGlobal::getTimeNowSec(), kServerNow);
    // The 14th of November 2023, 22:13:20, is second 1700000000; whole days of 86400 seconds make
    // that day 19675.
    EXPECT_EQ(QVServerAction::GetIUnternetServerDays(), kServerNow / 86400);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(statusSeen, kConnected);
    EXPECT_EQ(clockSeen, kServerNow);
    EXPECT_TRUE(log.contains("TIME_SERVER_DATETIME : 2023-11-14 22:13:20"));
}

TEST_F(ServerClockTest, FailedReplyDisconnectsClearsTheDateAndKeepsTheLastOffset) {
    // A good fetch first, so that there is an offset for the failures to leave alone.
    fetch();
    ASSERT_EQ(QVServerAction::TIME_SERVER_STATUS, kConnected);
    // A valid date is not enough when other text follows it, and 2023 has no 29th of February.
    // Both must be treated like a reply without a date.
    const std::vector<std::pair<const char*, ScriptedReply>> failures = {
        {"HTTP 500", ScriptedReply::Http(500)},
        {"empty", ScriptedReply::Empty()},
        {"not a date", ScriptedReply::GarbageBody("tomorrow")},
        {"date then failure text", ScriptedReply::GarbageBody("2030-01-01 00:00:00SERVER_ERROR")},
        {"impossible date", ScriptedReply::GarbageBody("2023-02-29 00:00:00")},
    };
    for (const auto& [name, reply] : failures) {
        SCOPED_TRACE(name);
        server->script("server_time_check.php", reply);
        int callbacks = 0;
        fetch([&] { ++callbacks; });
        EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, kDisconnected);
        EXPECT_EQ(QVServerAction::TIME_SERVER_DATETIME, kMin);
        EXPECT_EQ(QVServerAction::GetIUnternetServerDays(), -719162);
        EXPECT_EQ(QVServerAction::GetInternetServerTimeSecTotal(), 0);
        EXPECT_EQ(SCGlobal::getTimeNowSec(), kServerNow);
        EXPECT_EQ(callbacks, 0);
        // Only a fetch without a callback may leave the disconnected state.
        QVServerAction::TIME_SERVER_STATUS = kConnected;
    }
}

TEST_F(ServerClockTest, WhileDisconnectedACallbackRequestRefusesWithoutFetching) {
    const TD& td = TD::Ins();
    server->script("server_time_check.php", ScriptedReply::Empty());
    fetch();
    ASSERT_EQ(QVServerAction::TIME_SERVER_STATUS, kDisconnected);
    const size_t before = clockRequests();
    int callbacks = 0;
    QVServerAction::Ins().server_time_check_doing([&] { ++callbacks; });
    // Read before a frame is stepped: the refusal happens within the call and not in a task.
    EXPECT_FLOAT_EQ(SC_ErrorMessage::Ins().showTImer, 3.0f);
    frames(20);
    EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, td.NETWORK_ERROR_RETRY);
    // The 20 frames above gave a request time to arrive, so an unchanged count means that none was
    // started.
    EXPECT_EQ(clockRequests(), before);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, kDisconnected);

    // An empty callback fetches as the plain starter does, and reconnects.
    fetch(QVServerAction::PurchaseMethod{});
    EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, kConnected);
}

TEST_F(ServerClockTest, LastReplyToArriveWins) {
    server->script("server_time_check.php", ScriptedReply::GarbageBody("2024-05-06 07:08:09").after(400));
    server->script("server_time_check.php", ScriptedReply::Empty());
    QVServerAction& sa = QVServerAction::Ins();
    sa.server_time_check_doing();
    // The second fetch starts once the first request has arrived. That ties the delayed date to
    // the first request and the empty reply to the second.
    ASSERT_TRUE(framesUntil([&] { return clockRequests() == 1; }));
    sa.server_time_check_doing();
    // The second request's empty reply comes first and disconnects. The delayed date then arrives
    // and connects again: the order of arrival counts, not the order of the requests.
    ASSERT_TRUE(framesUntil([&] { return QVServerAction::TIME_SERVER_STATUS == kDisconnected; }));
    ASSERT_TRUE(framesUntil([&] { return QVServerAction::TIME_SERVER_STATUS == kConnected; }));
    EXPECT_EQ(QVServerAction::TIME_SERVER_DATETIME,
              *QVServerAction::ParseServerDateTime("2024-05-06 07:08:09"));
}

TEST_F(ServerClockTest, TwoCallbackRequestsEachRunOnceAndTheLobbyRefreshes) {
    // The lobby's object carries the name in OBJECT_NAME, and the test never calls its refresh;
    // the fetched clock has to bring it about.
    engine::GameObject* host = scene().CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME));
    UIManagerMainCharacter* lobby = host->AddComponent<UIManagerMainCharacter>();
    // The attendance button of the left column shows on a refresh with the clock connected.
    lobby->Obj_Daily_Attendance_Check_Btn = scene().CreateGameObject("Obj_Daily_Attendance_Check_Btn", host);
    lobby->Obj_Daily_Attendance_Check_Btn->SetActive(false);
    fetch();
    EXPECT_TRUE(lobby->Obj_Daily_Attendance_Check_Btn->activeSelf());
    // Hidden again, so that the last check sees a refresh caused by the callback requests and not
    // the one from the plain fetch.
    lobby->Obj_Daily_Attendance_Check_Btn->SetActive(false);
    int a = 0, b = 0;
    QVServerAction::Ins().server_time_check_doing([&] { ++a; });
    // Started while the first request is still pending. Pending is not disconnected, so it is
    // accepted and must not replace the first callback.
    QVServerAction::Ins().server_time_check_doing([&] { ++b; });
    EXPECT_TRUE(framesUntil([&] { return a == 1 && b == 1; }));
    // A few more frames would reveal a callback that runs a second time.
    frames(5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(lobby->Obj_Daily_Attendance_Check_Btn->activeSelf());
}

TEST_F(ServerClockTest, ActionPointRefillFollowsTheStatus) {
    // A refill time set while the clock is disconnected is corrected by the time
    // noted when the connection was lost; while connected it is taken as given.
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    fetch();
    const int64_t now = SCGlobal::getTimeNowSec();
    profile.SetPrefLong(QVConfig::DIS_CONNECTED_INTERNET_TIMER, now - 100);
    // Neither call is expected to give this far-off value, so a refill time that was not written
    // would show.
    profile.SetPrefLong(QVConfig::USER_ACTIONPOINT_REACOVERY_TIER, now + 10'000);
    profile.setActionPointRecoveryTime(now + 50);
    EXPECT_EQ(profile.GetPrefLong(QVConfig::USER_ACTIONPOINT_REACOVERY_TIER, 0), now + 50);

    server->script("server_time_check.php", ScriptedReply::Http(503));
    fetch();
    ASSERT_EQ(QVServerAction::TIME_SERVER_STATUS, kDisconnected);
    profile.SetPrefLong(QVConfig::USER_ACTIONPOINT_REACOVERY_TIER, now + 10'000);
    profile.setActionPointRecoveryTime(now + 50);
    // The connection was noted as lost at now - 100. The given now + 50 is moved back by those 100
    // seconds, which gives now - 50.
    EXPECT_EQ(profile.GetPrefLong(QVConfig::USER_ACTIONPOINT_REACOVERY_TIER, 0), now - 50);
}

TEST_F(ServerClockTest, CoinPaymentRefusesOnlyWhileDisconnected) {
    const TD& td = TD::Ins();
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    profile.setCoin(1000);
    // Pending counts as not disconnected: the payment goes ahead.
    EXPECT_TRUE(SCGlobal::Ins().CoinConsume(100, true));
    EXPECT_EQ(profile.getCoin(), 900);

    server->script("server_time_check.php", ScriptedReply::GarbageBody("SERVER_ERROR"));
    fetch();
    ASSERT_EQ(QVServerAction::TIME_SERVER_STATUS, kDisconnected);
    EXPECT_FALSE(SCGlobal::Ins().CoinConsume(100, true));
    // The refused payment takes nothing: the 900 left by the first payment are still there, and
    // the next accepted one brings them to 800.
    EXPECT_EQ(profile.getCoin(), 900);
    EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, td.NETWORK_ERROR_RETRY);

    fetch();
    ASSERT_EQ(QVServerAction::TIME_SERVER_STATUS, kConnected);
    EXPECT_TRUE(SCGlobal::Ins().CoinConsume(100, true));
    EXPECT_EQ(profile.getCoin(), 800);
}

TEST(ServerDateTime, ParsesTheServerFormOnly) {
    EXPECT_EQ(QVServerAction::ParseServerDateTime("1970-01-01 00:00:00"), 0);
    // Blanks around the text and a "T" between date and time are accepted, and the time is read as
    // UTC without an offset.
    EXPECT_EQ(QVServerAction::ParseServerDateTime(" 1970-01-01T00:00:01\n"), 1);
    EXPECT_EQ(QVServerAction::ParseServerDateTime("0001-01-01 00:00:00"), kMin);
    EXPECT_EQ(QVServerAction::ParseServerDateTime("2024-02-29 12:00:00"), 1709208000);
    // Date and time are both required, with two digits per field and each field in its range. 1900
    // is divisible by 100 but not by 400, so it has no 29th of February; hour 24, minute 60 and
    // year 0 are refused, as is trailing text.
    for (const char* bad :
         {"", "1970-01-01", "1970-1-01 00:00:00", "1970-13-01 00:00:00", "1970-01-32 00:00:00",
          "1900-02-29 00:00:00", "1970-01-01 24:00:00", "1970-01-01 00:60:00", "0000-01-01 00:00:00",
          "1970-01-01 00:00:00 x", "197a-01-01 00:00:00"}) {
        EXPECT_FALSE(QVServerAction::ParseServerDateTime(bad).has_value()) << bad;
    }
    // One second apart across midnight: one day apart in the day count.
    const int64_t before = *QVServerAction::ParseServerDateTime("2023-11-14 23:59:59");
    const int64_t after = *QVServerAction::ParseServerDateTime("2023-11-15 00:00:00");
    EXPECT_EQ(after / 86400 - before / 86400, 1);
    EXPECT_EQ(QVServerAction::FormatDateTime(kMin), "0001-01-01 00:00:00");
    // Times before 1970 must round down to the day before. Dividing -1 by 86400 truncates to day
    // 0, which would give the wrong date.
    EXPECT_EQ(QVServerAction::FormatDateTime(-1), "1969-12-31 23:59:59");
}

}  // namespace
