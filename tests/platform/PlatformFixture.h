#pragma once
// A fresh process for the platform objects: scene, identity statics, device-wide
// store in memory, fixed device-id bytes, scripted platform services, and the
// sign-in hand-overs recorded instead of reaching the server and the title.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Scene.h"
#include "harness/PlatformRecorder.h"
#include "lobby/UIManagerTitle.h"
#include "platform/DeviceServices.h"
#include "platform/DeviceUniqueId.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/SimulatedAnalyticsService.h"
#include "platform/SimulatedGamesService.h"
#include "platform/SimulatedHapticService.h"
#include "support/SceneFixture.h"

namespace platform_testing {

using ui_harness::RecordingDeviceServices;

class PlatformTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        PlatformServices::ResetAll();
        DB_PlayerGameData::UseStores(&prefs, &plain);
        SetDeviceIdRandomBytes([this] {
            std::array<std::uint8_t, 16> bytes{};
            bytes.fill(static_cast<std::uint8_t>(++deviceIdsMade));
            return bytes;
        });
        auto device = std::make_unique<RecordingDeviceServices>();
        this->device = device.get();
        PlatformServices::SetDevice(std::move(device));
        auto haptics = std::make_unique<SimulatedHapticService>();
        this->haptics = haptics.get();
        PlatformServices::SetHaptics(std::move(haptics));
        QVConfig::SETTING_VIBRATION_ON = true;
        newProcessState();
    }

    void TearDown() override {
        SceneTest::TearDown();
        PlatformServices::ResetAll();
        DB_PlayerGameData::UseStores(nullptr, nullptr);
        SetDeviceIdRandomBytes(nullptr);
        OS_Support::ResetProcessState();
        QVConfig::SETTING_VIBRATION_ON = true;
    }

    SimulatedGamesService& useGames(SimulatedGamesService::Outcome outcome) {
        auto games = std::make_unique<SimulatedGamesService>(outcome, "g-player-7", "Ria");
        SimulatedGamesService& ref = *games;
        PlatformServices::SetGames(std::move(games));
        return ref;
    }

    SimulatedAnalyticsService& useAnalytics(
        bool holdCompletion, AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available) {
        auto analytics = std::make_unique<SimulatedAnalyticsService>(status, holdCompletion);
        SimulatedAnalyticsService& ref = *analytics;
        PlatformServices::SetAnalytics(std::move(analytics));
        return ref;
    }

    // The title screen runs the sign-in task on its own object; the test starts
    // it, in place of the title's own start after its door opening.
    UIManagerTitle& startSignIn(int32_t tryState) {
        if (!title) {
            title = scene().CreateGameObject("UIManager (Title)")->AddComponent<UIManagerTitle>();
            title->isLoginStart = true;
        }
        title->StartCoroutine(OS_Support::Ins().StartLoginInit(tryState));
        return *title;
    }

    // The game ends and starts again on the same device: the saved store stays,
    // everything else is new.
    void restart() {
        engine::Scene::reset();
        title = nullptr;
        prefs.reopen();
        plain.reopen();
        newProcessState();
    }

    std::string deviceId(int n) const {
        std::array<std::uint8_t, 16> bytes{};
        bytes.fill(static_cast<std::uint8_t>(n));
        return FormatUuidV4(bytes);
    }

    engine::MemoryPreferencesStore prefs;  // the profile store
    engine::MemoryPreferencesStore plain;  // the engine's plain preferences
    RecordingDeviceServices* device = nullptr;
    SimulatedHapticService* haptics = nullptr;
    UIManagerTitle* title = nullptr;
    int deviceIdsMade = 0;
    std::vector<bool> startChecks;  // the need-cloud-load argument of each posted start check
    std::vector<int32_t> startGames;

  private:
    void newProcessState() {
        OS_Support::ResetProcessState();
        startChecks.clear();
        startGames.clear();
        OS_Support::handOver.postStartCheck = [this](bool needCloudLoad) {
            startChecks.push_back(needCloudLoad);
        };
        OS_Support::handOver.startGame = [this](int32_t caller) { startGames.push_back(caller); };
    }
};

}  // namespace platform_testing
