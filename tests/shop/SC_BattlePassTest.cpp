// Given a running season with five reward levels on both tracks, when the player
// claims rewards in the battle pass, then each track is claimed in order, one
// reached level after the other, each claim granting its reward with the
// acquired-items popup and refreshing the Dungeon tab's summary; the paid track
// stays locked until the pass is granted, where a press opens the purchase
// popup; a second press on a claimed track of a row, a claim while the server
// clock is disconnected and one before the server's start check passed change
// nothing. Each reward shows as a goods or an equipment cell that takes no touch.
#include "shop/SC_BattlePass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BattlePassFixture.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/QVConfig.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/UILabel.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_EtcItem.h"
#include "platform/MyIAPManager.h"
#include "server/ServerClientHooks.h"

namespace {

using namespace battle_pass_testing;
using Q = QVConfig;
using D = DB_Item;

// A reward cell shown in a row opens nothing: none of its touch areas is on.
void ExpectNoTouch(engine::GameObject& cell) {
    for (engine::TouchArea* area : cell.GetComponentsInChildren<engine::TouchArea>(true))
        EXPECT_FALSE(area->enabled());
}

class SC_BattlePassTest : public BattlePassTest {
  protected:
    void TearDown() override {
        ServerClientHooks::Reset();
        BattlePassTest::TearDown();
    }
    void claimFree(int level) { ui.tap(in(level, "Obj_Free_Get")); }
    void claimPaid(int level) { ui.tap(in(level, "Obj_BattlePass_Get")); }
    void closeRewards() {
        ASSERT_TRUE(ui.active(kRewards)) << "the reward is shown as acquired";
        ui.tap(kRewards + "/Button_Exit");
    }
    std::vector<int32_t> claimed() {
        return {profile().getBattlePassFreeGetRewardedLevel(), profile().getBattlePassPaidGetRewardedLevel()};
    }
    // The Dungeon tab's battle-pass summary, marked stale: a refresh writes it again.
    void staleSummary() { ui.get<engine::UILabel>(kSummaryLevel).text = "stale"; }
    bool summaryRefreshed() { return ui.labelText(kSummaryLevel) != "stale"; }
    const std::string kSummaryLevel = kSummary + "/Level/Label_BattlePass_Level";
};

TEST_F(SC_BattlePassTest, EachTrackIsClaimedInOrderAcrossTheReachedLevels) {
    profile().setBattlePassKillCount(3 * 300 + 10);  // level 4
    openPass();
    EXPECT_EQ(marks(5), (std::vector<std::string>{"get/lock", "/lock", "/lock", "/lock", "lock/lock"}));

    // The free track, level by level: coins, gems, an item, scrolls.
    const int32_t coins = profile().getCoin(), gems = profile().getGem();
    const size_t items = profile().listEquipment.size();
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        staleSummary();
        claimFree(level);
        EXPECT_EQ(profile().getBattlePassFreeGetRewardedLevel(), level);
        EXPECT_EQ(mark(level, true), "check");
        if (level < 4) {
            EXPECT_EQ(mark(level + 1, true), "get") << "the next level is claimable now";
        }
        EXPECT_TRUE(summaryRefreshed());
        closeRewards();
    }
    EXPECT_EQ(profile().getCoin(), coins + 500);
    EXPECT_EQ(profile().getGem(), gems + 10);
    EXPECT_EQ(profile().listEquipment.size(), items + 1) << "the level 3 item";
    EXPECT_EQ(marks(5), (std::vector<std::string>{"check/lock", "check/lock", "check/lock", "check/lock",
                                                  "lock/lock"}));
    EXPECT_FALSE(ui.active(in(5, "Obj_Free_Get"))) << "level 5 is not reached";

    // The paid track without the pass: a press on a lock opens the purchase popup.
    claimPaid(2);
    EXPECT_TRUE(ui.active(kBuyPopup));
    EXPECT_EQ(claimed(), (std::vector<int32_t>{4, 0}));
    ui.tap(kBuyPopup + "/Button_Close");

    // The pass granted, as the store's delivery grants it: the reached paid levels open.
    ASSERT_TRUE(MyIAPManager::GrantProduct("battle_pass"));
    EXPECT_FALSE(ui.active(kPass + "/Obj_BattlePassBuy"));
    EXPECT_EQ(marks(5), (std::vector<std::string>{"check/get", "check/", "check/", "check/", "lock/lock"}));
    const int32_t keys = profile().getGoldKey();
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        claimPaid(level);
        EXPECT_EQ(profile().getBattlePassPaidGetRewardedLevel(), level);
        closeRewards();
    }
    EXPECT_EQ(profile().getGem(), gems + 10 + 50);
    EXPECT_EQ(profile().getGoldKey(), keys + 1);
    EXPECT_EQ(profile().listEquipment.size(), items + 3) << "the random epic item and the level 4 item";
    EXPECT_EQ(marks(5), (std::vector<std::string>{"check/check", "check/check", "check/check", "check/check",
                                                  "lock/lock"}));

    // Level 5 reached: both its rewards open, and claiming ends the tracks.
    profile().setBattlePassKillCount(4 * 300);
    pass().BattlePassReset();
    EXPECT_EQ(mark(5, true), "get");
    EXPECT_EQ(mark(5, false), "get");
    const int32_t points = profile().getActionPoint();
    claimPaid(5);
    closeRewards();
    claimFree(5);
    closeRewards();
    EXPECT_EQ(profile().getActionPoint(), points + 10);
    EXPECT_EQ(claimed(), (std::vector<int32_t>{5, 5}));
}

TEST_F(SC_BattlePassTest, ReachedLevelsPastTheNextClaimWaitWithoutAMark) {
    profile().setBattlePassKillCount(2 * 300);  // level 3
    profile().setBattlePassBuy(Q::BATTLE_PASS_PURCHASED);
    profile().setBattlePassPaidGetRewardedLevel(1);
    openPass();
    EXPECT_EQ(marks(4), (std::vector<std::string>{"get/check", "/get", "/", "lock/lock"}));
    claimFree(1);
    closeRewards();
    EXPECT_EQ(marks(4), (std::vector<std::string>{"check/check", "get/get", "/", "lock/lock"}));
}

TEST_F(SC_BattlePassTest, ASecondPressOnAClaimedTrackOfTheRowIsIgnored) {
    profile().setBattlePassKillCount(300);  // level 2
    profile().setBattlePassBuy(Q::BATTLE_PASS_PURCHASED);
    openPass();
    const int32_t coins = profile().getCoin(), gems = profile().getGem();
    for (int press = 0; press < 2; ++press) {
        cells(1).BattlePassGet(SC_BattlePass::freeBattlePass);
        cells(1).BattlePassGet(SC_BattlePass::paidBattlePass);
    }
    EXPECT_EQ(claimed(), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(profile().getCoin(), coins + 500);
    EXPECT_EQ(profile().getGem(), gems + 50);

    // Another row's claim for a level already claimed grants nothing either.
    profile().setBattlePassFreeGetRewardedLevel(2);
    cells(2).BattlePassGet(SC_BattlePass::freeBattlePass);
    EXPECT_EQ(profile().getBattlePassFreeGetRewardedLevel(), 2);
    EXPECT_EQ(profile().getGem(), gems + 50);
    // A track code the buttons never pass only refreshes the summary.
    staleSummary();
    cells(2).BattlePassGet(3);
    EXPECT_TRUE(summaryRefreshed());
    EXPECT_EQ(claimed(), (std::vector<int32_t>{2, 1}));
}

TEST_F(SC_BattlePassTest, ClaimsWhileDisconnectedOrBeforeTheStartCheckChangeNothing) {
    profile().setBattlePassKillCount(300);
    profile().setBattlePassBuy(Q::BATTLE_PASS_PURCHASED);
    openPass();
    const int32_t coins = profile().getCoin(), gems = profile().getGem();
    const std::vector<std::string> before = marks(2);

    ui.setServerClock(ui_harness::ServerClock::Disconnected);
    claimFree(1);
    EXPECT_EQ(ui.labelText(kMessage), TD::Ins().NETWORK_ERROR_RETRY);
    claimPaid(1);
    ui.setServerClock(ui_harness::ServerClock::Connected);

    std::vector<std::string> popups;  // the server client's popups, by message
    ServerClientHooks::Get().PopUpOK = [&](const std::string&, const std::string& message,
                                           std::function<void()>) { popups.push_back(message); };
    QVServerAction::Ins().IS_START_CHECKER_SUCCESS = false;
    claimFree(1);
    EXPECT_EQ(popups, std::vector<std::string>{TD::Ins().SERVER_CHECK_VALIDATION_FAILED});
    claimPaid(1);

    EXPECT_EQ(claimed(), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(profile().getCoin(), coins);
    EXPECT_EQ(profile().getGem(), gems);
    EXPECT_EQ(marks(2), before);
    EXPECT_FALSE(ui.active(kRewards));

    // Neither refusal used up the row's claim.
    QVServerAction::Ins().IS_START_CHECKER_SUCCESS = true;
    claimFree(1);
    EXPECT_EQ(claimed(), (std::vector<int32_t>{1, 0}));
}

TEST_F(SC_BattlePassTest, RewardsShowAsGoodsOrEquipmentCellsThatTakeNoTouch) {
    profile().setBattlePassKillCount(0);
    openPass();
    struct Case {
        int level;
        bool free;
        int32_t code;  // a goods cell's good
        bool highlighted;
    };
    const Case goods[] = {
        {1, true, D::ITEM_TYPE_COIN, false},
        {2, true, D::ITEM_TYPE_GEM, false},  // gems are highlighted on the paid track only
        {4, true, D::ITEM_TYPE_ALL_RANDOM_SCROLL, false},
        {5, true, D::ITEM_TYPE_SILVER_KEY, false},
        {1, false, D::ITEM_TYPE_GEM, true},
        {2, false, D::ITEM_TYPE_GOLD_KEY, true},
        {3, false, D::ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE, true},
        {5, false, D::ITEM_TYPE_ACTIONPOINT, false},
    };
    for (const Case& c : goods) {
        SCOPED_TRACE(std::to_string(c.level) + (c.free ? " free" : " paid"));
        SC_BattlePass& row = cells(c.level);
        SC_EtcItem* cell = (c.free ? row.rewardFreeItem : row.rewardPaidItem).get();
        ASSERT_TRUE(cell);
        EXPECT_FALSE(c.free ? row.rewardFreeEquipemnt : row.rewardPaidEquipemnt);
        ASSERT_TRUE(cell->itemEtc);
        EXPECT_EQ(cell->itemEtc->itemID, c.code);
        EXPECT_EQ(cell->Obj_Effect_Cash->activeSelf(), c.highlighted);
        EXPECT_EQ(cell->gameObject().parent(), (c.free ? row.Trs_Free : row.Trs_BattlePass).get());
        ExpectNoTouch(cell->gameObject());
    }

    // Specific items: the kind of the slot digit, the grade and index digits, level 1;
    // highlighted from grade digit 4.
    struct Item {
        int level;
        bool free;
        int32_t kind, grade, index;  // as the owned record keeps them (0-based)
        bool highlighted;
    };
    const Item items[] = {{3, true, 100000, 0, 1, false}, {4, false, 100000, 3, 0, true}};
    for (const Item& c : items) {
        SCOPED_TRACE(std::to_string(c.level) + (c.free ? " free" : " paid"));
        SC_BattlePass& row = cells(c.level);
        SC_Equipment* cell = (c.free ? row.rewardFreeEquipemnt : row.rewardPaidEquipemnt).get();
        ASSERT_TRUE(cell);
        EXPECT_FALSE(c.free ? row.rewardFreeItem : row.rewardPaidItem);
        ASSERT_TRUE(cell->getEquipmentItem());
        const SC_EquipmentItem& record = *cell->getEquipmentItem();
        EXPECT_EQ(record.iItemType, c.kind);
        EXPECT_EQ(record.iItemGrade, c.grade);
        EXPECT_EQ(record.iItemCode, c.index);
        EXPECT_EQ(record.iItemLevel, 1);
        EXPECT_EQ(record.iItemEquiped, D::UNEQUIPED);
        EXPECT_EQ(cell->Obj_Effect_Cash->activeSelf(), c.highlighted);
        ExpectNoTouch(cell->gameObject());
    }
    EXPECT_EQ(cells(3).Trs_Free->children().size(), 1u);
    EXPECT_EQ(cells(3).Trs_BattlePass->children().size(), 1u) << "the paid track's cell is its own";

    // The rows filled again keep their one cell per track.
    pass().BattlePassReset();
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(cells(level).Trs_Free->children().size(), 1u);
        EXPECT_EQ(cells(level).Trs_BattlePass->children().size(), 1u);
    }
}

TEST_F(SC_BattlePassTest, AnEntryWithoutARewardShowsNoCellAndGrantsNothing) {
    DB_Item::ReleaseBattlePassLists();
    storeRewards({"", "GOL:50"}, {"DIA:5", "XX"});  // "XX" names no reward: no colon
    openPass();
    EXPECT_TRUE(cells(1).Trs_Free->children().empty());
    EXPECT_TRUE(cells(2).Trs_BattlePass->children().empty());
    EXPECT_TRUE(cells(1).freeAcheiveItemList.empty());
    const int32_t coins = profile().getCoin();
    claimFree(1);
    EXPECT_EQ(profile().getBattlePassFreeGetRewardedLevel(), 1) << "the level is claimed all the same";
    EXPECT_EQ(profile().getCoin(), coins);
}

}  // namespace
