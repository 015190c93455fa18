// Given the first-purchase reward popup, a player whose only purchases are the
// battle pass or ad-free is asked to recharge and sent to the shop; after a
// cash purchase the button claims ten of each upgrade scroll once, and neither
// a second press nor a restart grants them again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "lobby/SC_EtcItem.h"
#include "lobby/UIManagerMainCharacter.h"
#include "shop/PopupFirstBuyReward.h"

namespace {

using Q = QVConfig;
using namespace shop_testing;

const std::string kPopup = "UI Root/PopupFirstBuyReward";
const std::string kButton =
    kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet/Grid_LeftButton/Obj_FirstBuyReward";

class PopupFirstBuyRewardTest : public ShopTest {
  protected:
    void open() {
        UIManagerMainCharacter::Ins()->InitLeftButton();
        ui.tap(kButton);
        ASSERT_TRUE(ui.active(kPopup));
        ui.frames(1);
    }
    std::string buttonText() const {
        return ui.labelText(kPopup + "/Button_Press/Label_First_Buy_Reward_Button");
    }
    void press() { ui.tap(kPopup + "/Button_Press"); }
    std::vector<int32_t> scrolls() const {
        DB_PlayerGameData& p = profile();
        return {p.getUser_Scroll_Weapon(),    p.getUser_Scroll_Armor(),    p.getUser_Scroll_Ring(),
                p.getUser_Scroll_Helmet(),    p.getUser_Scroll_Bracelet(), p.getUser_Scroll_Necklace(),
                p.getUser_Scroll_Sub_Weapon()};
    }
    static std::vector<int32_t> Plus(std::vector<int32_t> v, int32_t n) {
        for (int32_t& x : v) x += n;
        return v;
    }
    void closeAcquired() {
        if (ui.active("UI Root/PopUpAcheiveItem")) ui.tap("UI Root/PopUpAcheiveItem/Button_Exit");
    }
    // The game ends and starts again on the same stores: only what was saved is left.
    void restart() {
        ui.profileStore().reopen();
        ui.plainStore().reopen();
        ui.scene().DestroyImmediate(&profile().gameObject());
        DB_PlayerGameData::isLoaded = true;
    }
};

TEST_F(PopupFirstBuyRewardTest, ThePassOrAdFreeAloneAsksForARechargeAndLeadsToTheShop) {
    const std::vector<std::function<void()>> purchases = {
        [] {},
        [this] { profile().setBattlePassBuy(Q::BATTLE_PASS_PURCHASED); },
        [this] { profile().setAdFree(1); },
    };
    for (size_t i = 0; i < purchases.size(); ++i) {
        SCOPED_TRACE(i);
        purchases[i]();
        const std::vector<int32_t> before = scrolls();
        ui.tap(kLobby + "/Panel_Bot_UI/TabButton_Dungeon");
        open();
        EXPECT_EQ(ui.plainText(kPopup + "/Label_First_Buy_Reward"), "First Purchase Reward");
        EXPECT_EQ(buttonText(), TD::Ins().CHARGE);
        press();
        EXPECT_FALSE(ui.activeSelf(kPopup));
        EXPECT_TRUE(ui.active(kShop));
        EXPECT_EQ(scrolls(), before);
        EXPECT_EQ(profile().getFirstBuyRewardStatus(), Q::PAKAGE_DONT_PURCHASED);
    }
}

TEST_F(PopupFirstBuyRewardTest, AfterAGemPackTheGiftIsClaimedOnceEvenAcrossARestart) {
    profile().setBuyDiamondCount({0, 1, 0, 0, 0, 0});
    const std::vector<int32_t> before = scrolls();
    open();
    EXPECT_EQ(buttonText(), TD::Ins().GET);
    const PopupFirstBuyReward& popup = ui.get<PopupFirstBuyReward>(kPopup);
    ASSERT_EQ(popup.etcItem.size(), 7u);
    for (const engine::Ref<SC_EtcItem>& cell : popup.etcItem) EXPECT_EQ(cell->itemCount, 10);

    press();
    EXPECT_FALSE(ui.activeSelf(kPopup));
    EXPECT_EQ(scrolls(), Plus(before, 10));
    EXPECT_FALSE(ui.activeSelf(kButton)) << "the left column drops the claimed gift";
    // The claim is saved at once.
    const auto& saved = ui.profileStore().saved();
    const auto status = saved.find(DB_PlayerGameData::AccountKey(Q::FIRST_BUY_REWARD_STATUS));
    ASSERT_NE(status, saved.end());
    closeAcquired();

    // Reopened, a second press grants nothing and closes.
    UIManagerMainCharacter::Ins()->Show_FirstBuyReward();
    ui.frames(1);
    EXPECT_EQ(ui.get<PopupFirstBuyReward>(kPopup).etcItem.size(), 7u) << "the cells are built once";
    press();
    EXPECT_FALSE(ui.activeSelf(kPopup));
    EXPECT_EQ(scrolls(), Plus(before, 10));

    // A restart reads the claim back: the gift stays claimed.
    restart();
    EXPECT_EQ(scrolls(), Plus(before, 10));
    EXPECT_EQ(profile().getFirstBuyRewardStatus(), Q::PAKAGE_PURCHASED);
    ui.get<PopupFirstBuyReward>(kPopup).GetFirstReward();
    EXPECT_EQ(scrolls(), Plus(before, 10));
}

// A save that fails leaves neither the status nor the scrolls for the next
// start, so the gift is still there, once, after it.
TEST_F(PopupFirstBuyRewardTest, AClaimLostToACrashIsClaimedOnceAfterTheRestart) {
    profile().setBuyDiamondCount({1, 0, 0, 0, 0, 0});
    const std::vector<int32_t> before = scrolls();
    open();
    ui.profileStore().setSaveFails(true);
    press();
    closeAcquired();
    ui.profileStore().setSaveFails(false);
    restart();
    EXPECT_EQ(profile().getFirstBuyRewardStatus(), Q::PAKAGE_DONT_PURCHASED);
    EXPECT_EQ(scrolls(), before);
    ui.get<PopupFirstBuyReward>(kPopup).GetFirstReward();
    closeAcquired();
    EXPECT_EQ(scrolls(), Plus(before, 10));
    ui.get<PopupFirstBuyReward>(kPopup).GetFirstReward();
    EXPECT_EQ(scrolls(), Plus(before, 10));
}

}  // namespace
