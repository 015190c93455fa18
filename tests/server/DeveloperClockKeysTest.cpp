// The developer keys move the device clock and the local server's clock
// together, and do nothing against any other server; the server's clock
// entry takes moves only from loopback, signed with its check secret.
#include "server/DeveloperClockKeys.h"

#include <gtest/gtest.h>

#include "LocalServerFixture.h"
#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "engine/GameObject.h"
#include "engine/input/InputSystem.h"
#include "run/BattleMain.h"

namespace server_testing {
namespace {

// Tests push keys into the scene's input system and then compare three clocks: the device clock
// against the frames' clock, the time the client last fetched, and the local server's own clock.
// Reading them separately shows a move that reached only one side.
class DeveloperClockKeysTest : public LocalServerTest {
  protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        // The fetched time is static and may still hold an earlier test's value, which could
        // satisfy the wait in press() before a new fetch arrives.
        QVServerAction::TIME_SERVER_DATETIME = QVServerAction::MIN_DATETIME_SEC;
        scene().system<engine::InputSystem>();
        keys = &scene().system<DeveloperClockKeys>();
    }
    // How far the device clock has been put ahead of the frames' clock.
    double deviceShift() const { return engine::wallClock().utcSeconds() - clock->utcSeconds(); }
    // Asks the server object directly, so the client's fetched time plays no part; a body that
    // cannot be parsed reads as 0.
    int64_t serverNow() {
        return QVServerAction::ParseServerDateTime(server->HandleClock().body).value_or(0);
    }
    // Presses the key and steps until the move and the time fetch after it are over.
    void press(int key, int64_t expectedServerTime) {
        scene().system<engine::InputSystem>().pushKey(key);
        frames(2);
        // The expected time is absolute, so a second press must add the first one's step. A failed
        // ASSERT here leaves only press(), and the test goes on after it.
        ASSERT_TRUE(framesUntil(
            [&] { return !keys->moving() && QVServerAction::TIME_SERVER_DATETIME == expectedServerTime; }));
    }

    DeveloperClockKeys* keys = nullptr;
};

TEST_F(DeveloperClockKeysTest, HourAndDayKeysMoveBothClocksTogether) {
    press(DeveloperClockKeys::HOUR_KEY, kServerNow + 3'600);
    EXPECT_DOUBLE_EQ(deviceShift(), 3'600.0);
    EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, QVConfig::SERVER_TIME_CONNECTED);

    // Moves add up: 3,600 + 86,400 puts both clocks 90,000 seconds ahead.
    press(DeveloperClockKeys::DAY_KEY, kServerNow + 3'600 + 86'400);
    EXPECT_DOUBLE_EQ(deviceShift(), 3'600.0 + 86'400.0);
    // The economy clock runs on from the moved server time.
    EXPECT_NEAR(static_cast<double>(SCGlobal::getTimeNowSec()), double(kServerNow + 3'600 + 86'400), 2.0);
}

TEST_F(DeveloperClockKeysTest, KeysDoNothingWithoutTheLocalServer) {
    struct Case {
        const char* what;
        std::string url;
        std::string secret;
    };
    // The second address starts like a loopback one but its host name is longer, so a check of the
    // prefix alone would accept it.
    const Case cases[] = {
        {"a remote server", "https://game.example.net", kSecret},
        {"a remote server on a loopback-looking name", "https://127.0.0.1.example.net", kSecret},
        {"the local server without a secret", server->baseUrl(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QVServerSettings s = QVServerSettings::Current();
        s.baseUrl = c.url;
        s.checkSecret = c.secret;
        QVServerSettings::Set(s);
        EXPECT_FALSE(DeveloperClockKeys::TalksToLocalServer());
        scene().system<engine::InputSystem>().pushKey(DeveloperClockKeys::HOUR_KEY);
        scene().system<engine::InputSystem>().pushKey(DeveloperClockKeys::DAY_KEY, 1);
        frames(4);
        EXPECT_FALSE(keys->moving());
        EXPECT_DOUBLE_EQ(deviceShift(), 0.0);
    }
    EXPECT_TRUE(server->received().empty());
}

TEST_F(DeveloperClockKeysTest, KeysDoNothingWhileARunIsOn) {
    // In a run D moves the hero (a battle button's key), never the clocks.
    engine::GameObject* host = scene().CreateGameObject("BattleMain");
    // The component is added while the object is off, so that it is first enabled after the loaded
    // flag below is set.
    host->SetActive(false);
    host->AddComponent<BattleMain>();
    const bool loaded = DB_PlayerGameData::isLoaded;
    DB_PlayerGameData::isLoaded = true;  // the controller stays on only with a loaded profile
    host->SetActive(true);
    DB_PlayerGameData::isLoaded = loaded;
    ASSERT_TRUE(keys->RunIsOn());
    scene().system<engine::InputSystem>().pushKey(DeveloperClockKeys::DAY_KEY);
    scene().system<engine::InputSystem>().pushKey(DeveloperClockKeys::HOUR_KEY, 1);
    frames(4);
    EXPECT_FALSE(keys->moving());
    EXPECT_DOUBLE_EQ(deviceShift(), 0.0);
    EXPECT_TRUE(server->received().empty());

    // The same key now works, which shows that the run had held it back.
    host->SetActive(false);  // back in the lobby
    EXPECT_FALSE(keys->RunIsOn());
    press(DeveloperClockKeys::DAY_KEY, kServerNow + 86'400);
    EXPECT_DOUBLE_EQ(deviceShift(), 86'400.0);
}

TEST_F(DeveloperClockKeysTest, ServerRefusalLeavesTheDeviceClockAlone) {
    QVServerSettings s = QVServerSettings::Current();
    // The client now signs with a secret the server does not hold. press() would not fit here, as
    // it waits for a server time that has moved.
    s.checkSecret = "another-secret";
    QVServerSettings::Set(s);
    scene().system<engine::InputSystem>().pushKey(DeveloperClockKeys::DAY_KEY);
    // moving() is also false before the key is handled, so without these frames the wait could end
    // at once.
    frames(2);
    ASSERT_TRUE(framesUntil([&] { return !keys->moving(); }));
    // One request means that the refused move is neither retried nor followed by a time fetch.
    ASSERT_EQ(server->received().size(), 1u);
    EXPECT_EQ(server->received()[0].path, DeveloperClockKeys::PATH);
    EXPECT_DOUBLE_EQ(deviceShift(), 0.0);
    EXPECT_EQ(serverNow(), kServerNow);
}

TEST_F(DeveloperClockKeysTest, ClockEntryChecksPeerSecretAndSeconds) {
    const auto body = [](const std::string& seconds, const std::string& secret) {
        return "seconds=" + seconds + "&chk=" + DeveloperClockKeys::Check(seconds, secret);
    };
    struct Case {
        const char* what;
        std::string peer;
        std::string body;
        int status;
    };
    // Rows with a bad peer or digest expect 403. The 400 rows are signed correctly and come from
    // loopback, so only the amount can refuse them.
    const Case cases[] = {
        {"another host", "192.168.1.20", body("3600", kSecret), 403},
        {"another host, mapped", "::ffff:10.0.0.1", body("3600", kSecret), 403},
        {"a wrong secret", "127.0.0.1", body("3600", "guess"), 403},
        {"no digest", "127.0.0.1", "seconds=3600", 403},
        {"a digest over other seconds", "127.0.0.1",
         "seconds=86400&chk=" + DeveloperClockKeys::Check("3600", kSecret), 403},
        {"zero seconds", "127.0.0.1", body("0", kSecret), 400},
        {"backwards", "127.0.0.1", body("-3600", kSecret), 400},
        {"over a year", "127.0.0.1", body(std::to_string(DeveloperClockKeys::MAX_SECONDS + 1), kSecret), 400},
        {"not a number", "127.0.0.1", body("1h", kSecret), 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(server->HandleAdvanceClock(c.peer, c.body).status, c.status);
    }
    EXPECT_EQ(serverNow(), kServerNow);

    // Both loopback forms are accepted, and 60 + 3,600 gives the 3,660 seconds expected below.
    EXPECT_EQ(server->HandleAdvanceClock("::1", body("60", kSecret)).status, 200);
    EXPECT_EQ(server->HandleAdvanceClock("127.0.0.1", body("3600", kSecret)).status, 200);
    EXPECT_EQ(serverNow(), kServerNow + 3'660);
}

}  // namespace
}  // namespace server_testing
