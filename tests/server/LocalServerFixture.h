#pragma once
// The server-client fixture with the local game server running in-process on
// 127.0.0.1 and the client pointed at it.

#include <memory>
#include <string>

#include "ServerClientFixture.h"
#include "local/LocalGameServer.h"
#include "platform/QVNotifly.h"
#include "server/CS_Crypto.h"

namespace server_testing {

// A body as the server wraps it, around any plain text.
inline std::string Wrapped(const std::string& plain, const std::string& before = "") {
    const std::string c = CS_Crypto().encrypt(plain).text;
    return before + "D:::" + "abc" + c + "xyz";
}

// Posts from a step-wise task: the reply text, then done.
inline engine::Task RunPost(QVHttpPost* post, std::string* reply, bool* done) {
    QVHttpTransfer transfer = post->connectToServer_IE();
    co_await QVWaitForTransfer(transfer);
    *reply = post->getResult();
    *done = true;
}

// The result object of a reply: the last member of the decrypted root.
inline nlohmann::ordered_json ResultOf(const std::string& reply) {
    using Json = nlohmann::ordered_json;
    const size_t p = reply.find("D:::");
    if (p == std::string::npos || reply.size() < p + 4 + 6) return Json();
    const std::string c = reply.substr(p + 4 + 3, reply.size() - p - 4 - 6);
    Json root = Json::parse(CS_Crypto().decrypt(c).text, nullptr, false);
    if (!root.is_object() || root.empty()) return Json();
    return root.back();
}

class LocalServerTest : public ServerClientTest {
  protected:
    static constexpr int64_t kServerNow = 1'700'000'000;  // 2023-11-14 22:13:20

    void SetUp() override {
        ServerClientTest::SetUp();
        localserver::LocalServerConfig config;
        config.checkSecret = kSecret;
        config.clock = [] { return kServerNow; };
        server = std::make_unique<localserver::LocalGameServer>(config);
        ASSERT_TRUE(server->start()) << server->error();
        QVServerSettings s = QVServerSettings::Current();
        s.baseUrl = server->baseUrl();
        QVServerSettings::Set(s);
        engine::Scene::reset();  // the client takes the address when it is created
    }
    void TearDown() override {
        // The client's transfers go first, so that none of them sees its
        // server go away under it.
        engine::Scene::reset();
        server.reset();
        ServerClientTest::TearDown();
    }

    // The notification wrapper the game's scene carries: the start check ends by
    // starting its reschedule, which the tests wait on.
    void addNotificationWrapper() { scene().CreateGameObject("QVNotifly")->AddComponent<QVNotifly>(); }
    static bool rescheduleStarted() {
        return QVNotifly::Ins && QVNotifly::Ins->resetNormalNotificationsRuns > 0;
    }

    std::unique_ptr<localserver::LocalGameServer> server;
};

}  // namespace server_testing
