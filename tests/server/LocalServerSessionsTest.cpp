// The local game server on a database file, as ./play runs it: what the client
// leaves with one session of the server, the next session still has, so a
// player's account and cloud save outlive the server process.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LocalServerFixture.h"
#include "support/TempDirectory.h"

namespace {

using localserver::LocalGameServer;
using server_testing::kSecret;
using server_testing::ResultOf;
using server_testing::RunPost;
using server_testing::ServerClientTest;
using Json = nlohmann::ordered_json;

class LocalServerSessionsTest : public ServerClientTest {
  protected:
    void TearDown() override {
        stopServer();
        ServerClientTest::TearDown();
    }

    // One session of the server on the test's database file.
    void startServer() {
        stopServer();
        localserver::LocalServerConfig config;
        config.checkSecret = kSecret;
        config.databasePath = (folder / "local-server.sqlite3").string();
        server = std::make_unique<LocalGameServer>(config);
        ASSERT_TRUE(server->start()) << server->error();
        QVServerSettings s = QVServerSettings::Current();
        s.baseUrl = server->baseUrl();
        QVServerSettings::Set(s);
    }
    void stopServer() {
        engine::Scene::reset();  // the client and its transfers go before the server
        server.reset();
    }
    // An install of the game: empty stores, its own user id, signed in as the
    // games-service player `gamesId` ("null" for a guest).
    void install(const std::string& uid, const std::string& gamesId) {
        engine::Scene::reset();
        freshPreferences();
        OS_Support::UID = uid;
        OS_Support::UID_GPGS = gamesId;
    }
    Json send(const std::string& action, const Json& members = Json::object()) {
        QVServerAction& sa = QVServerAction::Ins();
        Json json = sa.MakeSendingJsonClass(action);
        for (const auto& [key, value] : members.items()) json[key] = value;
        QVHttpPost post = sa.MakeHttpPost(json);
        std::string reply;
        bool done = false;
        sa.StartCoroutine(RunPost(&post, &reply, &done));
        EXPECT_TRUE(framesUntil([&] { return done; })) << action << " did not end";
        return ResultOf(reply);
    }
    Json startCheck(const char* firstLogin) {
        Json result = send("game_start_checker", {{"firstLogin", firstLogin}});
        QVServerAction::Ins().LK = result.value("lk", "");
        return result;
    }

    testing_support::TempDirectory folder;
    std::unique_ptr<LocalGameServer> server;
};

TEST_F(LocalServerSessionsTest, ACloudSaveIsOfferedInTheNextSessionToANewInstallOfThePlayer) {
    startServer();
    install("uid-first", "player-7");
    ASSERT_EQ(startCheck("1")["save"], "0");
    ASSERT_EQ(send("game_cloud_save", {{"nickname", "Ann"}, {"coin", "777"}})["RESULT"], "true");

    startServer();  // a new session on the same file
    install("uid-second", "player-7");
    const Json offered = startCheck("1");
    EXPECT_EQ(offered["RESULT"], "true");
    EXPECT_EQ(offered["save"], "1");
    EXPECT_EQ(offered.value("nickname", ""), "Ann");
    EXPECT_EQ(offered.value("coin", ""), "777");
    EXPECT_EQ(offered.value("uid", ""), "uid-first") << "the restore takes over the account's identity";

    // Neither another player nor a guest is offered it.
    install("uid-third", "player-8");
    EXPECT_EQ(startCheck("1")["save"], "0");
    install("uid-guest", "null");
    EXPECT_EQ(startCheck("1")["save"], "0");
}

TEST_F(LocalServerSessionsTest, TheLoginOfOneSessionStillHoldsInTheNext) {
    startServer();
    install("uid-1", "null");
    ASSERT_EQ(startCheck("0")["RESULT"], "true");
    const std::string key = QVServerAction::Ins().LK;

    startServer();
    QVServerAction::Ins().LK = key;
    EXPECT_EQ(send("game_supply_get")["RESULT"], "true");
    QVServerAction::Ins().LK = "not-the-key";
    EXPECT_EQ(send("game_supply_get").value("MESSAGE", ""), "login_key_invalid");
}

}  // namespace
