// Cloud save and restore as the application runs them, over real HTTP to the
// local server: a profile played on one device is saved the way the settings
// button saves it, and a fresh device signing in with the same games-service
// id starts on that profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CloudProfileValues.h"
#include "CloudSaveFixture.h"
#include "engine/DataDirectory.h"
#include "lobby/GameBoot.h"
#include "lobby/UIManagerTitle.h"
#include "platform/PlatformServices.h"
#include "platform/SimulatedGamesService.h"
#include "support/TempDirectory.h"

namespace {

using server_testing::CloudSaveTest;
using server_testing::NamedValues;
using server_testing::ValueOf;

class CloudSaveRestoreFlowTest : public CloudSaveTest {
  protected:
    void SetUp() override {
        CloudSaveTest::SetUp();
        engine::SetGeneralRandom(std::make_unique<server_testing::FixedSeedRandom>());
        PlatformServices::SetGames(std::make_unique<SimulatedGamesService>(
            SimulatedGamesService::Outcome::Succeeds, "g-player-7", "Ria"));
    }
    void TearDown() override {
        quit();
        engine::SetDataDirectoryOverride({});
        CloudSaveTest::TearDown();
    }

    // One launch of the application on a data folder, as a new process, until
    // the lobby is open and the start check has ended.
    bool launch(const testing_support::TempDirectory& device) {
        quit();
        OS_Support::ResetProcessState();
        ResetServerClock();
        engine::SetDataDirectoryOverride(device.path());
        OpenGameStores();
        addNotificationWrapper();
        BootGame(scene());
        // A launch after the first waits for the player's touch on the title.
        UIManagerTitle::Ins()->PressLoginStartGame();
        return framesUntil([] {
            return DB_PlayerGameData::isLoaded && UIManagerTitle::Ins() == nullptr && rescheduleStarted() &&
                   QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_CONNECTED;
        });
    }
    void quit() {
        engine::Scene::reset();
        ShutdownGame();
    }

    testing_support::TempDirectory first, second;
};

TEST_F(CloudSaveRestoreFlowTest, AFreshDeviceWithTheSameGamesServiceIdStartsOnTheSavedProfile) {
    ASSERT_TRUE(launch(first));
    const std::string firstUid = OS_Support::UID;
    EXPECT_EQ(OS_Support::UID_GPGS, "g-player-7");
    server_testing::PlayProfile(100);
    DB_PlayerGameData::Ins().setUserMoveButtonType(2);
    // The settings button's save.
    QVServerAction::Ins().game_cloud_save_doing(false, 100);
    untilEnded(1);
    const TD& td = TD::Ins();
    ASSERT_EQ(popups, std::vector<std::string>{td.SERVER + "|" + td.SERVER_CLOUD_SAVE_SUCESS});
    const NamedValues played = server_testing::RestoredValues();
    const int64_t clockDifferenceAtSave = static_cast<int64_t>(SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF);

    ASSERT_TRUE(launch(second));
    EXPECT_EQ(OS_Support::UID, firstUid) << "the fresh device goes on as the saved user";
    EXPECT_EQ(DB_PlayerGameData::Ins().SERVER_REGISTERED(), 1);
    const NamedValues restored = server_testing::RestoredValues();
    ASSERT_EQ(restored.size(), played.size());
    for (size_t i = 0; i < played.size(); ++i) {
        const auto& [name, value] = played[i];
        SCOPED_TRACE(name);
        if (name == "supply time") {
            // It travels on the saving device's clock and is restored before this
            // device has fetched the server's time.
            EXPECT_EQ(restored[i].second, std::to_string(std::stoll(value) + clockDifferenceAtSave));
        } else {
            EXPECT_EQ(restored[i], played[i]);
        }
    }
    EXPECT_EQ(DB_Equipment_Json::WriteList(DB_PlayerGameData::Ins().InventoryRecords()),
              ValueOf(played, "inventory"))
        << "the loaded inventory is the saved one, four items with their equip states";
    EXPECT_EQ(DB_PlayerGameData::Ins().getUserMoveButtonType(), 0)
        << "the move-button layout is the device's";

    // The restored user saves again under the login key of this launch.
    popups.clear();
    QVServerAction::Ins().game_cloud_save_doing(true, 6);
    untilEnded(1);
    EXPECT_EQ(lastSave().refusal, "");
    EXPECT_EQ(lastSave().envelope["uid"], firstUid);
    EXPECT_TRUE(popups.empty());
}

}  // namespace
