// A watched video of the supply purpose claims the supply reward times 1.5
// from the local game server, as the claim button does with times 1; a video
// that does not play out claims nothing and frees the popup's presses.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformServices.h"
#include "platform/QVADs.h"
#include "platform/SimulatedAdNetwork.h"
#include "server/PlayActionsFixture.h"
#include "support/AcquiredPopupCells.h"
#include "support/SupplyPopupCells.h"
#include "support/UIServicesFixture.h"

namespace {

using Purpose = QVADs::RewardedAd_Reward;

class AdSupplyClaimTest : public server_testing::PlayActionsTest {
  protected:
    void SetUp() override {
        PlayActionsTest::SetUp();
        signIn();
        auto made = std::make_unique<SimulatedAdNetwork>(SimulatedAdNetwork::Script{},
                                                         SimulatedAdNetwork::Clock::Manual);
        network = made.get();
        PlatformServices::SetAds(std::move(made));
        testing_support::MakeUIServices(scene());
        QVADs::Ins().Init();
        seconds(1.05);
        network->waitIdle();
        frames(1);
    }
    void TearDown() override {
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

    ASSERT_TRUE(framesUntil([&] { return p.getSupplyTimer() == kServerNow; })) << "the claim did not end";
    EXPECT_EQ(requests("game_supply_get"), 1u);
    EXPECT_EQ(p.getCoin(), coin + 149040) << "floor(1.5 x 23 x 4320)";
    const std::vector<std::string> logged = events();
    const std::vector<std::string> ad(logged.end() - 2, logged.end());
    EXPECT_EQ(ad,
              (std::vector<std::string>{"AD_REWARDED_START_SUPPLY_ADD", "AD_REWARDED_SUCCESS_SUPPLY_ADD"}));
}

TEST_F(AdSupplyClaimTest, TheAdButtonGrantsOnePointFiveTimesWhatThePopupShowsFloored) {
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    p.setUserTalentSupply(9);
    p.setSupplyTimer(kServerNow - int64_t{72} * 3600 - 30);
    supplyPopup->Show();
    frames(1);
    const std::vector<testing_support::SupplyRecord> shown = testing_support::SupplyPreview(*supplyPopup);
    ASSERT_GT(shown.size(), 1u) << "72 hours at level 9 win scrolls";

    supplyPopup->Press_Ads_Reward_Get();
    EXPECT_TRUE(supplyPopup->isPressGet);
    ASSERT_EQ(network->shows(), 1);
    network->waitIdle();
    ASSERT_TRUE(framesUntil([&] { return p.getSupplyTimer() == kServerNow; })) << "the claim did not end";

    std::vector<testing_support::SupplyRecord> granted;
    for (const testing_support::ShownCell& c : testing_support::ShownCells(*rewardPopup))
        granted.push_back({c.goodsCode, c.count});
    std::vector<testing_support::SupplyRecord> expected;
    for (const testing_support::SupplyRecord& r : shown) expected.push_back({r.code, r.amount * 3 / 2});
    EXPECT_EQ(granted, expected);
    EXPECT_EQ(requests("game_supply_get"), 1u);
    EXPECT_FALSE(supplyPopup->gameObject().activeSelf());
}

TEST_F(AdSupplyClaimTest, AVideoThatDoesNotPlayOutClaimsNothingAndFreesThePresses) {
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    p.setUserTalentSupply(4);
    p.setSupplyTimer(kServerNow - int64_t{5} * 3600 - 30);
    const int32_t coin = p.getCoin();
    // The loaded video is closed early; the one loaded after it never gets ready.
    SimulatedAdNetwork::Script script;
    script.watchedToEnd = false;
    script.videoReady = false;
    network->setScript(script);
    for (const char* ending : {"closed early", "no video ready"}) {
        SCOPED_TRACE(ending);
        supplyPopup->Show();
        frames(1);
        supplyPopup->Press_Ads_Reward_Get();
        EXPECT_EQ(network->shows(), 1) << "one video only, the first";
        network->waitIdle();
        ASSERT_TRUE(framesUntil([&] { return !supplyPopup->isPressGet; })) << "the presses stayed blocked";
        EXPECT_EQ(requests("game_supply_get"), 0u);
        EXPECT_EQ(p.getCoin(), coin);
        EXPECT_FALSE(testing_support::SupplyPreview(*supplyPopup).empty());
        // The next video loads a second after the close.
        seconds(1.05);
        network->waitIdle();
        frames(1);
    }
}

}  // namespace
