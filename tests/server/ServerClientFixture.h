#pragma once
// A fresh scene, server settings and client hooks for every server-client
// test, with the hooks recording what the client shows, opens and logs.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "engine/MemoryPreferencesStore.h"
#include "server/QVServerAction.h"
#include "server/QVServerSettings.h"
#include "server/ServerClientHooks.h"
#include "support/SceneFixture.h"

namespace server_testing {

inline const char* kSecret = "test-secret";

class ServerClientTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        ServerClientHooks::Reset();
        freshPreferences();
        QVServerSettings settings;
        settings.checkSecret = kSecret;
        settings.baseUrl = "http://127.0.0.1:9";
        settings.requestTimeoutSeconds = 5.0;
        QVServerSettings::Set(settings);

        ServerClientHooks& h = ServerClientHooks::Get();
        h.GetGameVersion = [] { return std::string("1.2.3"); };
        h.UID = [this] { return uid; };
        h.UID_GPGS = [] { return std::string("null"); };
        h.RandomRange = [this](int min, int max) {
            if (draws.empty()) return min;
            int v = draws.front();
            draws.pop_front();
            EXPECT_GE(v, min);
            EXPECT_LT(v, max);
            return v;
        };
        h.PopUpOK = [this](const std::string& title, const std::string& text, std::function<void()> onOk) {
            popups.push_back(title + "|" + text);
            if (onOk) onOk();
        };
        h.ShowToast = [this](const std::string& text, float) { toasts.push_back(text); };
        h.OpenURL = [this](const std::string& url) { opened.push_back(url); };
        h.Quit = [this] { ++quits; };
        h.LOG_SERVER = [this] { return logServer; };
        h.Log = [this](std::string_view line) { log.emplace_back(line); };
    }
    void TearDown() override {
        DB_PlayerGameData::UseStores(nullptr, nullptr);
        ServerClientHooks::Reset();
        QVServerSettings::Set({});
        SceneTest::TearDown();
    }

    // Device-wide and profile preferences that start empty.
    void freshPreferences() {
        profile = std::make_unique<engine::MemoryPreferencesStore>();
        plain = std::make_unique<engine::MemoryPreferencesStore>();
        DB_PlayerGameData::UseStores(profile.get(), plain.get());
    }

    // Steps frames (with a short real pause, so the network can move) until
    // the condition holds; bounded, so a hung transfer fails the test.
    bool framesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            frames(1);
            ++framesRun;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    std::unique_ptr<engine::MemoryPreferencesStore> profile, plain;
    std::string uid = "uid-1";
    std::deque<int> draws;
    std::vector<std::string> popups, toasts, opened, log;
    int quits = 0;
    bool logServer = false;
    int framesRun = 0;
};

}  // namespace server_testing
