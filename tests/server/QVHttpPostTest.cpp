// The transport against the local game server on 127.0.0.1: what arrives,
// what comes back, and each failure mode with its marker while the frame loop
// keeps running.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "LocalServerFixture.h"
#include "engine/Time.h"
#include "local/LocalGameServer.h"
#include "platform/OS_Support.h"
#include "server/CS_Crypto.h"
#include "support/LogCapture.h"
#include "support/LoopbackPort.h"

namespace {

using localserver::LocalGameServer;
using localserver::ScriptedReply;
using server_testing::kSecret;
using server_testing::ResultOf;
using server_testing::RunPost;
using server_testing::ServerClientTest;
using Json = nlohmann::ordered_json;

// A loopback port with nothing listening on it.
int ClosedPort() {
    // The helper object is destroyed when the statement ends, so the caller gets a bare number and
    // holds no socket on it.
    return testing_support::LoopbackPort(false).port();
}

// Runs the client's HTTP transport against a real server object. sendAction builds, signs and
// posts an envelope and notes its digest and encrypted data; send posts any request and waits for
// the reply text; startCheck also signs the client in.
class TransportTest : public ServerClientTest {
  protected:
    // The server must be running before its address is read, and the client may only be created
    // after the settings hold that address.
    void SetUp() override {
        ServerClientTest::SetUp();
        localserver::LocalServerConfig config;
        config.checkSecret = kSecret;
        // A fixed clock makes the time answers exact: this second is "2023-11-14 22:13:20" in the
        // server's date form.
        config.clock = [] { return int64_t{1'700'000'000}; };
        // The server may log from its own threads, hence the lock. The line is copied because the
        // view need not outlive the call.
        config.log = [this](std::string_view line) {
            std::lock_guard lock(serverLogMutex);
            serverLog.emplace_back(line);
        };
        server = std::make_unique<LocalGameServer>(config);
        ASSERT_TRUE(server->start()) << server->error();
        useServer(server->baseUrl(), kSecret);
    }
    void TearDown() override {
        // The client's transfers go first: a connection it still holds open
        // would keep the server's stop waiting for the read time-out.
        engine::Scene::reset();
        server.reset();
        ServerClientTest::TearDown();
    }

    // New settings take effect on a fresh client object.
    void useServer(const std::string& baseUrl, const std::string& secret, double timeout = 5.0) {
        // Starts from the current settings, so the ones not named here are kept. The reset drops
        // the client, so a reference from QVServerAction::Ins() taken before this call must be
        // fetched again afterwards.
        QVServerSettings s = QVServerSettings::Current();
        s.baseUrl = baseUrl;
        s.checkSecret = secret;
        s.requestTimeoutSeconds = timeout;
        QVServerSettings::Set(s);
        engine::Scene::reset();
    }

    // Sends the request from a step-wise task and steps frames until it ends.
    std::string send(QVHttpPost post) {
        // The task works through pointers to these locals and to the post, which stay alive here
        // while the frames are stepped.
        std::string reply;
        bool done = false;
        QVServerAction::Ins().StartCoroutine(RunPost(&post, &reply, &done));
        EXPECT_TRUE(framesUntil([&] { return done; })) << "request did not end";
        return reply;
    }
    std::string sendAction(const std::string& action, const Json& members = Json::object()) {
        QVServerAction& sa = QVServerAction::Ins();
        Json json = sa.MakeSendingJsonClass(action);
        // Merged before the post is made, so the digest covers them. A member with the name of an
        // envelope member replaces it.
        for (const auto& [key, value] : members.items()) json[key] = value;
        QVHttpPost post = sa.MakeHttpPost(json);
        // MakeHttpPost has put chk into json by now; reading it earlier would find none. Both
        // values are noted before the post is moved away.
        sentChk.push_back(json["chk"]);
        sentD.push_back(post.form.fields.at(0).second);
        return send(std::move(post));
    }
    std::string startCheck(const char* firstLogin = "0") {
        std::string reply = sendAction("game_start_checker", {{"firstLogin", firstLogin}});
        // Later actions send this key. A refusal carries none and leaves it empty. The reply must
        // decrypt to a result object, because value() throws on anything else, such as a failure
        // marker.
        QVServerAction::Ins().LK = ResultOf(reply).value("lk", "");
        return reply;
    }

    // TearDown stops the server before the members below are destroyed, which the log callback
    // needs, since it writes to them.
    std::unique_ptr<LocalGameServer> server;
    std::mutex serverLogMutex;
    std::vector<std::string> serverLog;
    // One entry in each for every sendAction, in sending order. Requests posted straight through
    // send are not noted.
    std::vector<std::string> sentChk, sentD;
};

TEST_F(TransportTest, RequestsArriveDecryptedWithValidChk) {
    // A first login with nothing saved is still accepted; it only answers save "0".
    const std::string reply = startCheck("1");
    const Json result = ResultOf(reply);
    EXPECT_EQ(result["RESULT"], "true");
    EXPECT_EQ(result["lk"].get<std::string>().size(), 32u);
    EXPECT_EQ(result["save"], "0");

    const std::vector<localserver::ReceivedRequest> got = server->received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, "/game_action.php");
    EXPECT_EQ(got[0].action, "game_start_checker");
    EXPECT_TRUE(got[0].chkValid);
    EXPECT_TRUE(got[0].sumValid);
    EXPECT_EQ(got[0].refusal, "");
    EXPECT_EQ(got[0].envelope["uid"], "uid-1");
    EXPECT_EQ(got[0].envelope["firstLogin"], "1");
    EXPECT_EQ(got[0].envelope["chk"], sentChk[0]);
    // Before the first sign-in the envelope leaves the login key out rather than sending it empty.
    EXPECT_FALSE(got[0].envelope.contains("lk"));
}

// Follows one user's save through a sign-in, then switches the user id to show that the save stays
// with its owner.
TEST_F(TransportTest, CloudSavesAreKeptPerUser) {
    startCheck();
    EXPECT_EQ(
        ResultOf(sendAction("game_cloud_save", {{"nickname", "Ann"}, {"in", "[{\"T\":\"1\"}]"}}))["RESULT"],
        "true");
    EXPECT_EQ(server->received().back().envelope["lk"], QVServerAction::Ins().LK);

    // The inventory is JSON text inside a string member and must come back character for
    // character. The digest belongs to the saving request and is not part of what is restored.
    const Json restored = ResultOf(startCheck("1"));
    EXPECT_EQ(restored["save"], "1");
    EXPECT_EQ(restored["nickname"], "Ann");
    EXPECT_EQ(restored["in"], "[{\"T\":\"1\"}]");
    EXPECT_FALSE(restored.contains("chk"));

    OS_Support::UID = "uid-2";
    // This sign-in also gives the client a login key for uid-2, so the load that follows is
    // refused for want of a save and not for its key.
    EXPECT_EQ(ResultOf(startCheck("1"))["save"], "0");
    EXPECT_EQ(ResultOf(sendAction("game_cloud_load"))["MESSAGE"], "no_cloud_save");
}

TEST_F(TransportTest, ASavedMemberNamedLikeAReplyMemberNeverChangesTheAnswer) {
    startCheck();
    // The clashing members are accepted as part of the save; they must not alter the answer to the
    // save either.
    const Json saved = ResultOf(
        sendAction("game_cloud_save",
                   {{"nickname", "Ann"}, {"RESULT", "false"}, {"save", "0"}, {"nup", "1"}, {"scd", "9"}}));
    ASSERT_EQ(saved["RESULT"], "true");
    // The saved "false", "0" and "1" for RESULT, save and nup all lose to the server's own values.
    const Json answer = ResultOf(startCheck("1"));
    EXPECT_EQ(answer["RESULT"], "true");
    EXPECT_EQ(answer["save"], "1");
    EXPECT_EQ(answer["nup"], "0");
    EXPECT_EQ(answer["lk"].get<std::string>().size(), 32u);
    EXPECT_EQ(answer["nickname"], "Ann") << "the record's own members still travel";

    // The explicit load is a second way for the record to reach a reply, so it is checked for the
    // same rule.
    const Json loaded = ResultOf(sendAction("game_cloud_load"));
    EXPECT_EQ(loaded["RESULT"], "true");
    EXPECT_EQ(loaded["nickname"], "Ann");
}

TEST_F(TransportTest, ServerRefusesABadDigestOrAMissingLoginKey) {
    useServer(server->baseUrl(), "some-other-secret");
    // Client and server hash with different secrets here, so the digests cannot agree although the
    // values arrive unchanged.
    Json wrongSecret = ResultOf(sendAction("game_start_checker", {{"firstLogin", "0"}}));
    EXPECT_EQ(wrongSecret["RESULT"], "false");
    EXPECT_EQ(wrongSecret["MESSAGE"], "chk_invalid");

    // Signed, then changed: the digest no longer covers the values.
    useServer(server->baseUrl(), kSecret);
    QVServerAction& sa = QVServerAction::Ins();
    // Put together by hand, because sendAction signs as its last step and would cover the changed
    // uid.
    Json json = sa.MakeSendingJsonClass("game_start_checker");
    json["firstLogin"] = "0";
    json["chk"] = sa.GenerateChkString(json);
    json["uid"] = "someone-else";
    QVHttpPost tampered = sa.MakeHttpPostFree("game_action.php");
    tampered.addField("d", sa.GenerateEncryptData(json));
    EXPECT_EQ(ResultOf(send(std::move(tampered)))["MESSAGE"], "chk_invalid");

    // The digest is right this time, but no sign-in has succeeded, so the refusal comes from the
    // login key. The last request's chkValid below confirms that the two checks are separate.
    EXPECT_EQ(ResultOf(sendAction("game_supply_get"))["MESSAGE"], "login_key_invalid");
    const auto got = server->received();
    // Refused requests are recorded too.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[0].chkValid);
    EXPECT_FALSE(got[1].chkValid);
    EXPECT_TRUE(got[2].chkValid);
}

// One sign-in serves the whole table, since each action after it sends the same login key.
TEST_F(TransportTest, EveryActionIsAnsweredInTheReplyForm) {
    startCheck();
    struct Case {
        const char* action;
        Json sent;
        const char* key;  // a member the client reads from the result ("" for RESULT only)
        const char* want;
    };
    // The two st values are the fixed server clock. The sku case shows a sent value being handed
    // back.
    for (const Case& c : {
             Case{"game_supply_get", Json::object(), "st", "1700000000"},
             Case{"game_talent_check", {{"tl", "4"}}, "st", "1700000000"},
             Case{"game_ranking_get", {{"rt", "1"}, {"sc", "12"}, {"nr", "1"}}, "ro", "1"},
             Case{"game_start_playing_counter", Json::object(), "", ""},
             Case{"game_stage_clear_counter", {{"sno", "7"}}, "", ""},
             Case{"game_tutorial_do_counter", {{"o", "2"}}, "", ""},
             Case{"payload/payload_generate_v2", {{"sku", "gem_100"}}, "sku", "gem_100"},
             Case{"payload/payload_verify_v2", {{"sku", "gem_100"}, {"token", "t"}}, "", ""},
             Case{"payload/payload_client_complete_v2", {{"sku", "gem_100"}, {"nickname", "Ann"}}, "", ""},
         }) {
        const Json result = ResultOf(sendAction(c.action, c.sent));
        EXPECT_EQ(result["RESULT"], "true") << c.action << " " << result.dump();
        // An empty key text means that RESULT alone is checked.
        if (*c.key) {
            EXPECT_EQ(result[c.key], c.want) << c.action;
        }
    }
    // The table sent this action once under uid-1, so its counter stands at 1.
    EXPECT_EQ(server->store().Counter("uid-1", "game_stage_clear_counter"), 1);
    // The same action with a token passed in the table above.
    EXPECT_EQ(ResultOf(sendAction("payload/payload_verify_v2", {{"sku", "x"}}))["MESSAGE"], "token_missing");
    EXPECT_EQ(ResultOf(sendAction("game_no_such_action"))["MESSAGE"], "unknown_action");
    // The text "null" stands for a missing user id, and the sign-in is refused by name.
    OS_Support::UID = "null";
    EXPECT_EQ(ResultOf(startCheck())["MESSAGE"], "korvane_register_null_id_error");
}

TEST_F(TransportTest, ScriptedServerAnswersCoverTheSpecialResults) {
    ScriptedReply maintenance;
    maintenance.kind = ScriptedReply::Kind::Maintenance;
    maintenance.scd = 3725;
    ScriptedReply newVersion;
    newVersion.kind = ScriptedReply::Kind::NewVersion;
    ScriptedReply se;
    se.kind = ScriptedReply::Kind::SE;
    // Scripted replies for an action queue up and are used one per request, so the five start
    // checks below meet them in this order.
    server->script("game_start_checker", maintenance);
    server->script("game_start_checker", newVersion);
    server->script("game_start_checker", se);
    server->script("game_start_checker", ScriptedReply::Refused("korvane_champs_developing"));
    server->script("game_start_checker", ScriptedReply::Ok({{"nup", "1"}}));

    Json r = ResultOf(startCheck());
    EXPECT_EQ(r["RESULT"], "GM_SERVER_MAINTAINANCE");
    // Set as the number 3725, it reaches the client as text.
    EXPECT_EQ(r["scd"], "3725");
    EXPECT_EQ(ResultOf(startCheck())["RESULT"], "NEW_VERSION_GAME");
    EXPECT_EQ(ResultOf(startCheck())["RESULT"], "SE");
    r = ResultOf(startCheck());
    EXPECT_EQ(r["RESULT"], "false");
    EXPECT_EQ(r["MESSAGE"], "korvane_champs_developing");
    EXPECT_EQ(ResultOf(startCheck())["nup"], "1");

    // Unlike a script, this names no action and is lifted by passing nullopt, after which the
    // start check is answered normally again.
    server->setMaintenance(60);
    EXPECT_EQ(ResultOf(startCheck())["RESULT"], "GM_SERVER_MAINTAINANCE");
    server->setMaintenance(std::nullopt);
    EXPECT_EQ(ResultOf(startCheck())["RESULT"], "true");
}

// The transport puts SERVER_ERROR in front of a connection failure, an HTTP error status or a
// time-out, and turns an empty body into SERVER_CONNECT_FAIL. A body it cannot make sense of is
// passed on unmarked, so the caller has to recognise that one.
TEST_F(TransportTest, EachFailureModeEndsWithItsMarkerWhileFramesRun) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<bool(const std::string&)> expect;
    };
    // An empty action name in a script matches whichever request comes next. The scripted replies
    // come back although this test makes no start check. The "D:::ignored" body shows that with an
    // error status this form of the call drops the body.
    const std::vector<Case> cases = {
        {"refused port", [this] { useServer("http://127.0.0.1:" + std::to_string(ClosedPort()), kSecret); },
         [](const std::string& r) { return r == "SERVER_ERRORcouldn't connect to host"; }},
        {"HTTP 500", [this] { server->script("", ScriptedReply::Http(500, "D:::ignored")); },
         [](const std::string& r) { return r == "SERVER_ERROR500 Internal Server Error"; }},
        {"HTTP 504", [this] { server->script("", ScriptedReply::Http(504)); },
         [](const std::string& r) { return r == "SERVER_ERROR504 Gateway Time-out"; }},
        {"time-out",
         [this] {
             // The reply is due after 3 s and the client gives up after 0.3 s, so the time-out is
             // certain to come first.
             useServer(server->baseUrl(), kSecret, 0.3);
             server->script("", ScriptedReply::Ok().after(3000));
         },
         [](const std::string& r) {
             return r == "SERVER_ERRORConnect failed: no reply within 0.3 s (timed out)";
         }},
        {"empty body", [this] { server->script("", ScriptedReply::Empty()); },
         [](const std::string& r) { return r == "SERVER_CONNECT_FAIL"; }},
        {"garbage", [this] { server->script("", ScriptedReply::GarbageBody("<html>no</html>")); },
         [](const std::string& r) { return r == "<html>no</html>"; }},
    };
    for (const Case& c : cases) {
        // Undoes what the case before may have changed, such as the closed port or the short
        // time-out.
        useServer(server->baseUrl(), kSecret);
        c.arrange();
        const int64_t before = engine::Time::frameCount();
        const std::string reply = sendAction("game_talent_check", {{"tl", "4"}});
        EXPECT_TRUE(c.expect(reply)) << c.name << ": " << reply;
        // Frames must have passed while the request was under way, even for a failure as quick as
        // a refused port.
        EXPECT_GT(engine::Time::frameCount() - before, 0) << c.name;
    }
}

TEST_F(TransportTest, LargeRequestsArriveAndOnlyThoseOverTheCapAreRefused) {
    // A cloud save with a full inventory runs to tens of kilobytes.
    startCheck();
    // 60,000 characters have to survive encryption, posting, storage and the way back unshortened.
    const std::string inventory(60'000, 'x');
    EXPECT_EQ(ResultOf(sendAction("game_cloud_save", {{"nickname", "Ann"}, {"in", inventory}}))["RESULT"],
              "true");
    EXPECT_EQ(ResultOf(startCheck("1"))["in"], inventory);

    QVHttpPost post;
    post.url = server->baseUrl() + "/game_action.php";
    // The value alone is as long as the cap, so with the field name in front of it the body is
    // just over. The refusal arrives as an HTTP status and thus with the usual marker.
    post.addField("d", std::string(LocalGameServer::kMaxRequestBytes, 'a'));
    EXPECT_EQ(send(std::move(post)), "SERVER_ERROR413 Payload Too Large");
}

TEST_F(TransportTest, FramesAdvanceDuringASlowReply) {
    startCheck();
    // The delay is on the server's side. A transport that blocked the frame loop would still
    // return "123", and only the frame count would give it away.
    server->script("game_supply_get", ScriptedReply::Ok({{"st", "123"}}).after(400));
    const int64_t before = engine::Time::frameCount();
    const Json result = ResultOf(sendAction("game_supply_get"));
    EXPECT_EQ(result["st"], "123");
    // 400 ms at a couple of milliseconds per frame: the loop ran all along.
    EXPECT_GT(engine::Time::frameCount() - before, 40);
}

TEST_F(TransportTest, BodyOnlyFormGivesTheBodyAndReportsTheErrorAfterItsRequestIsGone) {
    testing_support::LogCapture log;
    // The log line checked below is written under this switch.
    OS_Support::LOG_SERVER = true;
    server->script("", ScriptedReply::Http(500, "D:::oops"));
    QVServerAction& sa = QVServerAction::Ins();
    // Shared between the test and the task, so the task can still write to it whatever has gone
    // out of scope.
    auto reply = std::make_shared<QVHttpBody>();
    {
        Json json = sa.MakeSendingJsonClass("payload/payload_generate_v2");
        QVHttpPost post = sa.MakeHttpPost(json);
        sa.StartCoroutine(post.connectToServer(reply));
    }  // the request and the frame that made it are gone; the task holds what it needs
    // This form returns no text, so the done flag is the sign that body and error can be read.
    ASSERT_TRUE(framesUntil([&] { return reply->done; }));
    // On the same status, connectToServer_IE gives the marker and drops the body; this form keeps
    // the body and reports the status apart from it.
    EXPECT_EQ(reply->body, "D:::oops") << "the body alone, no failure marker";
    EXPECT_EQ(reply->error, "500 Internal Server Error");
    EXPECT_TRUE(log.contains("transfer error : 500"));

    auto good = std::make_shared<QVHttpBody>();
    // The post is a temporary that is gone at the end of this statement, before any reply can have
    // been read.
    sa.StartCoroutine(sa.MakeHttpPostFree("server_time_check.php").connectToServer(good));
    ASSERT_TRUE(framesUntil([&] { return good->done; }));
    EXPECT_EQ(good->body, "2023-11-14 22:13:20");
    EXPECT_EQ(good->error, "");
}

TEST_F(TransportTest, ServerClockAnswersPlainDateTime) {
    // This request carries no envelope and its reply no wrapper; the text comes back as sent.
    EXPECT_EQ(send(QVServerAction::Ins().MakeHttpPostFree("server_time_check.php")), "2023-11-14 22:13:20");
    // Here the script is addressed by the name of the page, as there is no action to go by.
    server->script("server_time_check.php", ScriptedReply::Http(503));
    EXPECT_EQ(send(QVServerAction::Ins().MakeHttpPostFree("server_time_check.php")),
              "SERVER_ERROR503 Service Unavailable");
}

TEST_F(TransportTest, PlainHttpOnlyOnLoopback) {
    struct Case {
        const char* url;
        bool admitted;
    };
    for (const Case& c : {Case{"http://127.0.0.1:80/a", true}, Case{"http://127.255.0.9/", true},
                          Case{"https://game.example.net/x.php", true}, Case{"http://10.0.0.1/", false},
                          Case{"http://localhost:80/", false}, Case{"http://127.0.0.1.example.net/", false},
                          Case{"http://[::1]:80/", false}, Case{"http://127.0.0.1@example.net/", false},
                          Case{"ftp://127.0.0.1/", false}, Case{"127.0.0.1:80", false}, Case{"", false}}) {
        // CheckHttpAddress returns the reason for a refusal, so an empty text means admitted.
        EXPECT_EQ(engine::CheckHttpAddress(c.url).empty(), c.admitted) << c.url;
    }
    // Refused before anything is sent.
    useServer("http://10.0.0.1", kSecret);
    EXPECT_EQ(sendAction("game_talent_check"),
              "SERVER_ERRORInsecure address refused: plain http only on 127.0.0.0/8");
    EXPECT_TRUE(server->received().empty());
}

// Sends requests that succeed, fail and are refused with all switches on, then searches the
// client's and the server's log lines for each sensitive value used.
TEST_F(TransportTest, NoSecretTokenOrPostedDataInAnyLogWithEverySwitchOn) {
    // The game's own log path: OS_Support switches into the diagnostic log.
    testing_support::LogCapture capture;
    // Sets the switches by name, as one list for turning them on and off again.
    auto allSwitches = [](bool on) {
        for (const char* name : {"LOG",
                                 "LOG_TEST",
                                 "LOG_PLAY_START",
                                 "LOG_PLAY",
                                 "LOG_PLAY_PLAYER",
                                 "LOG_PLAY_BOSS",
                                 "LOG_PLAY_PET",
                                 "LOG_PLAY_ELEMENTAL_DAMAGE",
                                 "LOG_PLAY_EFFECT",
                                 "LOG_SYSTEM",
                                 "LOG_UI",
                                 "LOG_SERVER",
                                 "LOG_SERVER_SETTING",
                                 "LOG_NATIVE",
                                 "LOG_PVP",
                                 "LOG_SHOP",
                                 "LOG_GACHA",
                                 "LOG_STYLE",
                                 "LOG_SOUND",
                                 "LOG_BGM",
                                 "LOG_LOGIN",
                                 "LOG_DB",
                                 "LOG_ADS",
                                 "LOG_NOTIFLY",
                                 "TEST_MODE",
                                 "LOG_BALL",
                                 "LOG_BULLET",
                                 "LOG_EVENT",
                                 "LOG_MEMORY"})
            engine::DiagnosticLog::setSwitch(name, on);
    };
    allSwitches(true);
    // Confirms that setting a switch by name reaches the OS_Support flag.
    ASSERT_TRUE(OS_Support::LOG_SERVER);
    startCheck("1");
    // Taken now, while this client is still in use; the later useServer call replaces it.
    const std::string lk = QVServerAction::Ins().LK;
    ASSERT_FALSE(lk.empty());
    sendAction("game_cloud_save", {{"nickname", "Ann"}});
    sendAction("payload/payload_verify_v2", {{"token", "purchase-token-123"}});
    // An HTTP error and, after the change of secret, a refused digest bring the failure paths' log
    // lines into the search as well.
    server->script("", ScriptedReply::Http(500));
    sendAction("game_talent_check");
    useServer(server->baseUrl(), "wrong-secret");
    sendAction("game_talent_check");
    // The switches are global and would otherwise stay on for the tests that follow.
    allSwitches(false);

    // An empty entry would be found in every line, which is why the login key was asserted
    // non-empty above.
    std::vector<std::string> secrets = {kSecret,
                                        lk,
                                        "purchase-token-123",
                                        CS_Crypto::Settings().crypto.KEY,
                                        CS_Crypto::Settings().cryptoGameServer.KEY,
                                        CS_Crypto::Settings().cryptoServer.KEY};
    // Each request's digest and encrypted data count as secrets too, including those of the start
    // check.
    secrets.insert(secrets.end(), sentChk.begin(), sentChk.end());
    secrets.insert(secrets.end(), sentD.begin(), sentD.end());
    std::vector<std::string> lines = capture.lines;
    // With no lines captured, the search below would pass without having looked at anything from
    // the client.
    ASSERT_FALSE(lines.empty());  // the switch is on and the client does log
    lines.insert(lines.end(), serverLog.begin(), serverLog.end());
    for (const std::string& line : lines)
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << "log line leaks a secret: " << line;
}

}  // namespace
