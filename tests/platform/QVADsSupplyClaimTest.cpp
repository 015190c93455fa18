// A watched video of the supply purpose claims the supply reward times 1.5
// from the local game server, as the claim button does with times 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformServices.h"
#include "platform/QVADs.h"
#include "platform/SimulatedAdNetwork.h"
#include "server/PlayActionsFixture.h"
#include "support/UIServicesFixture.h"

namespace {

using Purpose = QVADs::RewardedAd_Reward;

// Joins the ad manager, on a manual-clock network, to the game server that answers the claim.
// SetUp ends with a video loaded, so a test can show one at once.
class AdSupplyClaimTest : public server_testing::PlayActionsTest {
  protected:
    void SetUp() override {
        PlayActionsTest::SetUp();
        signIn();
        // The network is installed before Init so that the manager starts on it. PlatformServices
        // owns it; the raw pointer is only for the test's use.
        auto made = std::make_unique<SimulatedAdNetwork>(SimulatedAdNetwork::Script{},
                                                         SimulatedAdNetwork::Clock::Manual);
        network = made.get();
        PlatformServices::SetAds(std::move(made));
        testing_support::MakeUIServices(scene());
        QVADs::Ins().Init();
        // The first load begins 1 s after Init; the network then finishes it, and one frame
        // applies the event.
        seconds(1.05);
        network->waitIdle();
        frames(1);
    }
    void TearDown() override {
        // The base fixture goes down while the network is still installed.
        PlayActionsTest::TearDown();
        PlatformServices::SetAds(nullptr);
    }

    SimulatedAdNetwork* network = nullptr;
};

TEST_F(AdSupplyClaimTest, AWatchedVideoClaimsTheSupplyTimesOnePointFive) {
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    p.setUserTalentSupply(9);
    p.setSupplyTimer(kServerNow - int64_t{72} * 3600);  // 4320 minutes at 23 coins
    const int32_t coin = p.getCoin();
    supplyPopup->gameObject().SetActive(true);
    supplyPopup->Init();
    supplyPopup->isPressGet = true;  // the ad claim was pressed

    supplyPopup->StartCoroutine(QVADs::Ins().Show_RewardedAd(Purpose::SuppyOnePointFive));
    ASSERT_EQ(network->shows(), 1);
    network->waitIdle();
    frames(1);
    EXPECT_FALSE(supplyPopup->isPressGet) << "the close released the claim buttons";

    // The claim outlasts the video's close, so frames run until the supply timer has moved up to
    // the server's time.
    ASSERT_TRUE(framesUntil([&] { return p.getSupplyTimer() == kServerNow; })) << "the claim did not end";
    EXPECT_EQ(requests("game_supply_get"), 1u);
    EXPECT_EQ(p.getCoin(), coin + 149040) << "floor(1.5 x 23 x 4320)";
    const std::vector<std::string> logged = events();
    // Only the last two events count here, whatever was logged before them.
    const std::vector<std::string> ad(logged.end() - 2, logged.end());
    EXPECT_EQ(ad,
              (std::vector<std::string>{"AD_REWARDED_START_SUPPLY_ADD", "AD_REWARDED_SUCCESS_SUPPLY_ADD"}));
}

}  // namespace
