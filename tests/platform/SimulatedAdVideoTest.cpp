// Given the game's scene on the simulated network with its window overlay,
// when the developer's rewarded-ad button is pressed, then the video plays as
// a labelled overlay that counts down and closes with its button: watched to
// the end it grants the developer purpose, closed early it grants nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "engine/ui/UILabel.h"
#include "harness/UIHarness.h"
#include "platform/PlatformServices.h"
#include "platform/QVADs.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedAdVideo.h"
#include "support/PngImage.h"

namespace {

using ui_harness::UIHarness;

constexpr const char* kButton = "UI Root/Developer/Server_Spinner/ShowRewardedAD_GetReward_TEST";
constexpr const char* kVideo = "UI Root/SimulatedAdVideo";

class SimulatedAdVideoTest : public testing::Test {
  protected:
    void SetUp() override {
        auto made = std::make_unique<SimulatedAdNetwork>(SimulatedAdNetwork::Script{.videoSeconds = 3},
                                                         SimulatedAdNetwork::Clock::Manual);
        network = made.get();
        network->setPresenter(SimulatedAdVideo::Present);
        PlatformServices::SetAds(std::move(made));
        QVADs::Ins().Init();  // as the end of the profile's load does
        loaded();
        ui.find("UI Root/Developer").SetActive(true);
    }
    // The next video has loaded, 1 s after the start or the last close.
    void loaded() {
        ui.seconds(1.1);
        network->waitIdle();
        ui.frames(1);
    }
    // What the network raised by now, applied on the next frame.
    void deliver() {
        network->waitIdle();
        ui.frames(1);
    }
    void screenshot(const std::string& name) {
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name + ".png";
        std::remove(file.c_str());
        ui.screenshot(file);
        EXPECT_TRUE(testing_support::PngImage(file).loaded()) << file;
    }
    int32_t coin() { return DB_PlayerGameData::Ins().getCoin(); }

    UIHarness ui;
    SimulatedAdNetwork* network = nullptr;
};

TEST_F(SimulatedAdVideoTest, AVideoWatchedToTheEndGrantsTheDeveloperPurposeAfterTheClose) {
    const int32_t before = coin();
    screenshot("developer_rewarded_ad_button");
    ui.tap(kButton);
    ASSERT_TRUE(ui.active(kVideo));
    EXPECT_EQ(network->shows(), 1);
    EXPECT_EQ(ui.plainText(std::string(kVideo) + "/Label_Time"), "Reward in 3 s");
    ui.seconds(1.0);
    EXPECT_EQ(ui.plainText(std::string(kVideo) + "/Label_Time"), "Reward in 2 s");
    screenshot("simulated_ad_video");

    ui.seconds(2.1);
    deliver();
    EXPECT_EQ(ui.plainText(std::string(kVideo) + "/Label_Time"), "Reward earned: close the video");
    ui.seconds(0.3);
    EXPECT_EQ(coin(), before + 1000) << "the reward comes when the video is watched";

    ui.tap(std::string(kVideo) + "/Btn_Close");
    ui.frames(1);
    EXPECT_EQ(ui.tryFind(kVideo), nullptr);
    deliver();
    EXPECT_EQ(network->raised().back(), "closed");
    EXPECT_EQ(coin(), before + 1000);
}

TEST_F(SimulatedAdVideoTest, AVideoClosedEarlyGrantsNothingAndTheNextOneLoads) {
    const int32_t before = coin();
    ui.tap(kButton);
    ui.seconds(1.0);
    ui.tap(std::string(kVideo) + "/Btn_Close");
    ui.frames(1);
    EXPECT_EQ(ui.tryFind(kVideo), nullptr);
    deliver();
    ui.seconds(5.0);
    EXPECT_EQ(coin(), before);
    EXPECT_EQ(network->loads().size(), 2u) << "a close asks for the next video";
}

}  // namespace
