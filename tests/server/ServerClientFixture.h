#pragma once
// A fresh scene, stores, identity, texts and server settings for every
// server-client test, with the random draws scripted and what the client
// shows, opens and quits recorded.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue/DB_Item.h"
#include "chapters/DB_Enemy.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/RandomSource.h"
#include "platform/DeviceServices.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "server/QVServerAction.h"
#include "server/QVServerSettings.h"
#include "server/ServerClientHooks.h"
#include "support/SceneFixture.h"

namespace server_testing {

inline const char* kSecret = "test-secret";

// Gives the queued values (min when none is queued) and records every range asked for.
class QueuedRandom final : public engine::RandomSource {
  public:
    std::deque<int>* queue = nullptr;
    std::vector<std::pair<int, int>>* ranges = nullptr;
    std::int32_t nextInt(std::int32_t min, std::int32_t max) override {
        ranges->emplace_back(min, max);
        if (queue->empty()) return min;
        const int v = queue->front();
        queue->pop_front();
        EXPECT_GE(v, min);
        EXPECT_LT(v, max);
        return v;
    }
    float nextFloat(float min, float) override { return min; }
};

// Records the links opened and the quits asked for.
class RecordingDevice final : public DeviceServices {
  public:
    std::vector<std::string>* opened = nullptr;
    int* quits = nullptr;
    void OpenURL(std::string_view url) override { opened->emplace_back(url); }
    void Quit() override { ++*quits; }
};

class ServerClientTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        expGrades = ExpGrades();
        TD::Release();
        OS_Support::ResetProcessState();
        OS_Support::UID = "uid-1";
        OS_Support::gameVersionString = "1.2.3";
        freshPreferences();

        auto random = std::make_unique<QueuedRandom>();
        random->queue = &draws;
        random->ranges = &ranges;
        engine::SetGeneralRandom(std::move(random));
        auto device = std::make_unique<RecordingDevice>();
        device->opened = &opened;
        device->quits = &quits;
        PlatformServices::SetDevice(std::move(device));

        ServerClientHooks::Reset();
        ServerClientHooks& h = ServerClientHooks::Get();
        h.PopUpOK = [this](const std::string& title, const std::string& text, std::function<void()> onOk) {
            popups.push_back(title + "|" + text);
            if (onOk) onOk();
        };
        h.ShowToast = [this](const std::string& text, float) { toasts.push_back(text); };

        QVServerSettings settings;
        settings.checkSecret = kSecret;
        settings.baseUrl = "http://127.0.0.1:9";
        settings.requestTimeoutSeconds = 5.0;
        QVServerSettings::Set(settings);
    }
    void TearDown() override {
        engine::Scene::reset();
        restoreRemoteTables();
        TD::Release();
        ServerClientHooks::Reset();
        QVServerSettings::Set({});
        PlatformServices::ResetAll();
        engine::SetGeneralRandom(nullptr);
        OS_Support::ResetProcessState();
        DB_PlayerGameData::UseStores(nullptr, nullptr);
        SceneTest::TearDown();
    }

    // The tables the remote settings write, as compiled; the text singleton's
    // prices come back with TD::Release.
    void restoreRemoteTables() {
        QVConfig::RestoreBuiltInRemoteSettings();
        ExpGrades() = expGrades;
        DB_Item::ReleaseBattlePassLists();
    }
    static std::tuple<int&, int&, int&, int&, int&, int&, int&, int&, int&, int&> ExpGrades() {
        using E = DB_Enemy;
        return std::tie(E::EXP_GRADE_01, E::EXP_GRADE_02, E::EXP_GRADE_03, E::EXP_GRADE_04, E::EXP_GRADE_05,
                        E::EXP_GRADE_06, E::EXP_GRADE_07, E::EXP_GRADE_08, E::EXP_GRADE_09, E::EXP_GRADE_10);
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
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    std::unique_ptr<engine::MemoryPreferencesStore> profile, plain;
    std::tuple<int, int, int, int, int, int, int, int, int, int> expGrades;
    std::deque<int> draws;
    std::vector<std::pair<int, int>> ranges;
    std::vector<std::string> popups, toasts, opened;
    int quits = 0;
};

}  // namespace server_testing
