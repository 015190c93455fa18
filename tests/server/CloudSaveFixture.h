#pragma once
// The local server with a signed-in client whose start check has passed, so
// the validation gate is open and the server knows the login key; the texts
// the cloud save shows are short and fixed, and the save tasks' endings are
// counted from the server log lines.

#include <string>

#include "LocalServerFixture.h"
#include "core/SCGlobal.h"
#include "support/LogCapture.h"

namespace server_testing {

class CloudSaveTest : public LocalServerTest {
  protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        ResetServerClock();
        OS_Support::GAME_SERVICE_LOGINED = true;
        OS_Support::GPGS_NICKNAME = "Ria";
        TD& td = TD::Ins();
        td.SERVER = "Server";
        td.SECOND = "s";
        td.SERVER_CLOUD_SAVE_SUCESS = "saved";
        td.SERVER_CLOUD_SAVE_UNAVAILABLE_CONTINUOUSLY = "wait ";
        td.SERVER_CHECK_VALIDATION_FAILED = "not validated";
        td.NETWORK_ERROR_RETRY = "retry";
        OS_Support::LOG_SERVER = true;
        addNotificationWrapper();
    }
    void TearDown() override {
        OS_Support::LOG_SERVER = false;
        LocalServerTest::TearDown();
        ResetServerClock();
    }
    static void ResetServerClock() {
        SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF = 0.0;
        QVServerAction::TIME_SERVER_STATUS = -1;
        QVServerAction::TIME_SERVER_DATETIME = QVServerAction::MIN_DATETIME_SEC;
    }

    // The start check of a launch, to its end.
    void passStartCheck() {
        QVServerAction::Ins().game_start_checker_doing(false);
        ASSERT_TRUE(framesUntil(rescheduleStarted));
        ASSERT_TRUE(QVServerAction::Ins().IS_START_CHECKER_SUCCESS);
    }
    // Save tasks that have ended so far.
    int savesEnded() const {
        int n = 0;
        for (const std::string& line : log.lines)
            n += line.find("[ game_cloud_save ] outcome") != std::string::npos;
        return n;
    }
    // Steps frames until `n` more save tasks have ended than when `since` was taken.
    void untilEnded(int n) {
        ASSERT_TRUE(framesUntil([&] { return savesEnded() >= endedBefore + n; })) << "save did not end";
        endedBefore = savesEnded();
    }
    int savesReceived() const {
        int n = 0;
        for (const auto& r : server->received()) n += r.action == "game_cloud_save";
        return n;
    }
    const localserver::ReceivedRequest& lastSave() {
        received = server->received();
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->action == "game_cloud_save") return *it;
        ADD_FAILURE() << "no cloud save received";
        return received.front();
    }
    // The record of the last save: the members between the envelope and chk.
    std::vector<std::pair<std::string, std::string>> lastRecord() {
        std::vector<std::pair<std::string, std::string>> record;
        bool after = false;
        for (const auto& [key, value] : lastSave().envelope.items()) {
            if (after && key != "chk") record.emplace_back(key, value.get<std::string>());
            if (key == "sum") after = true;
        }
        return record;
    }

    testing_support::LogCapture log;
    int endedBefore = 0;
    std::vector<localserver::ReceivedRequest> received;
};

}  // namespace server_testing
