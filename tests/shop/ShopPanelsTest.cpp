// Given the shop open, its labels read the offers (the epic counter, the
// prices), the selected tab is white and the others gray, the treasure boxes
// show free, key or gem states with the countdown to the free box, and the
// event panel lays out the next package's rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "catalogue/DB_Item.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/TextFormat.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "shop/SC_ShopEventItem.h"

namespace {

using D = DB_Item;
using Q = QVConfig;
using namespace shop_testing;
using ui_harness::ServerClock;

// The node names are used as the UI tree spells them (Pakage, Primium); a lookup goes by the exact
// path, so a corrected spelling here would find nothing.
const std::string kEvent = kPanels + "/Panel_Shop_Pakage";
const std::string kBasic = kBox + "/Card_Basic";
const std::string kPremium = kBox + "/Card_Primium";
// A name prefix, not a path: a test appends the rest of the label's name, so "Normal_Get_Free"
// gives Label_Main_Shop_Treasure_Box_Normal_Get_Free.
const std::string kTreasure = "Label_Main_Shop_Treasure_Box_";

class ShopPanelsTest : public ShopTest {
  protected:
    // The box tab's three states of a box: which one shows.
    std::vector<bool> states(const std::string& card, const char* holder) const {
        // The result is ordered free, key, gems, so {false, true, false} reads as "the key state
        // alone". Comparing the whole vector also catches two states showing at once.
        const std::string at = card + "/" + holder + "/";
        return {ui.activeSelf(at + "Free"), ui.activeSelf(at + "Key"), ui.activeSelf(at + "Gem")};
    }
    std::string normalStatus() const { return ui.labelText(kBasic + "/" + kTreasure + "Normal_Get_Free"); }
    std::string premiumStatus() const {
        return ui.labelText(kPremium + "/" + kTreasure + "Primium_Get_Free");
    }
    // The game's own clock in whole seconds, the same scale as the free-box timers, so a timer and
    // now() can be compared or subtracted directly.
    static int64_t now() { return SCGlobal::getTimeNowSec(); }
};

// The two name arrays run in parallel and their index is the value expected in selectShopTapIndex,
// so a new tab has to be added at the same position in both.
TEST_F(ShopPanelsTest, TheShopOpensOnItsPackageTabAndEachTabTintsItselfWhiteAndTheOthersGray) {
    const char* tabs[] = {"Tap_Pakage", "Tap_Box", "Tap_Diamond", "Tap_Gold", "Tap_ItemPiece"};
    const char* panels[] = {"Panel_Shop_Pakage", "Panel_Shop_Box", "Panel_Shop_Diamond", "Panel_Shop_Gold",
                            "Panel_Shop_ItemPiece"};
    // Checks the whole row of tabs after a press, not just the pressed one: a tab that kept its
    // white tint or its open panel from the previous selection fails here.
    const auto expectSelected = [&](int selected) {
        EXPECT_EQ(shop().selectShopTapIndex, selected);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(tabs[i]);
            EXPECT_EQ(ui.activeSelf(kPanels + "/" + panels[i]), i == selected);
            const engine::Color tint =
                i == selected ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
            EXPECT_EQ(ui.get<engine::UISprite>(kTaps + "/" + tabs[i]).color, tint);
            EXPECT_EQ(ui.get<engine::UISprite>(kTaps + "/" + tabs[i] + "/Icon").color, tint);
        }
    };
    openShop();
    expectSelected(0);
    // Starting from tab 0, this order makes every tab gain and lose the selection once, with no
    // step to a neighbouring tab, and comes back to 0 by a press rather than by an opening.
    for (int i : {3, 1, 4, 2, 0}) {
        ui.tap(kTaps + std::string("/") + tabs[i]);
        expectSelected(i);
    }
    // The loop ended on tab 0, so another tab is selected first; otherwise the reopened shop would
    // show tab 0 even if it merely remembered the last selection.
    ui.tap(kTaps + "/Tap_Gold");
    // Every opening of the shop starts again at the packages.
    ui.tap(kLobby + "/Panel_Bot_UI/TabButton_Character");
    openShop();
    expectSelected(0);
}

TEST_F(ShopPanelsTest, TheLabelsReadTheOffersAndTheEpicCounterCountsToTheNextTenthBox) {
    const TD& td = TD::Ins();
    openShop();
    EXPECT_EQ(ui.labelText(kTaps + "/Tap_Box/Label_Tap_MainShop_Box_"), td.MAINSHOP_BOX);
    // The prices on the labels are written out as numbers, not read from the catalogue. The box
    // tests expect the same amounts to be charged (60, 300, 2600), so a price change touches both
    // places.
    EXPECT_EQ(ui.labelText(kBasic + "/Normal_TreaseureBox/Gem/" + kTreasure + "Basic_Price"), "x60");
    EXPECT_EQ(ui.labelText(kBasic + "/Normal_TreaseureBox/Key/" + kTreasure + "Basic_Key"), "x1");
    EXPECT_EQ(ui.labelText(kPremium + "/Premium_TreaseureBox/Gem/" + kTreasure + "Primium_Price"), "x300");
    EXPECT_EQ(ui.labelText(kBox + "/Card_Primium10/Price/" + kTreasure + "Primium10_Price"), "x2600");
    // The ten-box card has no name text of its own: the premium box's name is reused with " x10"
    // added, and its info text is a format filled with the number 10.
    EXPECT_EQ(ui.labelText(kBox + "/Card_Primium10/" + kTreasure + "Primium10_Name"),
              td.MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME + " x10");
    EXPECT_EQ(ui.labelText(kBox + "/Card_Primium10/" + kTreasure + "Primium10_Info"),
              engine::Format(td.MENU_SHOP_TREASURE_BOX_PRIMIUM_INFO, 10));
    const std::string cart = kPanels + "/Panel_Shop_Diamond/Card_Gem_6/";
    EXPECT_EQ(ui.labelText(cart + "Label_Main_Shop_Cart_Of_Gems_Count"), "14000");
    EXPECT_EQ(ui.labelText(cart + "Button_Buy/Label_Main_Shop_Cart_Of_Gems_Price"), TD::GetPriceString(60));
    EXPECT_EQ(ui.labelText(kPanels +
                           "/Panel_Shop_Diamond/Card_Gem_1/Button_Buy/Label_Main_Shop_Pile_Of_Gems_Price"),
              TD::GetPriceString(1));

    // Every tenth premium box is epic; the counter is read when the shop opens.
    const std::pair<int32_t, int32_t> counts[] = {{0, 10}, {9, 1}, {10, 10}, {13, 7}, {20, 10}};
    for (const auto& [opened, left] : counts) {
        SCOPED_TRACE(opened);
        profile().GACHA_PREMIUM_OPEN_COUNT(opened);
        // Init() is called directly to have the label written again; changing the profile alone is
        // not expected to move the counter.
        shop().Init();
        EXPECT_EQ(ui.labelText(kPremium + "/" + kTreasure + "Primium_Epic_Count"),
                  engine::Format(td.GACHA_EPIC_GET_COUNT, left));
    }
}

TEST_F(ShopPanelsTest, EachBoxShowsFreeWhenDueElseKeyOrGemsWithTheCountdownToItsFreeBox) {
    const TD& td = TD::Ins();
    // The states and countdowns are brought up to date by a frame, so every change below is
    // followed by ui.frames(1) before it is checked.
    openTab("Tap_Box");
    ui.frames(1);
    // A fresh player (timers -1) gets both free boxes at once.
    EXPECT_EQ(states(kBasic, "Normal_TreaseureBox"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(states(kPremium, "Premium_TreaseureBox"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(normalStatus(), td.MENU_SHOP_TREASURE_BOX_GET_FREE_OPEN);
    EXPECT_EQ(premiumStatus(), td.MENU_SHOP_TREASURE_BOX_GET_FREE_OPEN);

    // The setter takes a delay in seconds from now while the getter returns the moment itself:
    // 5000 set here is expected below as a countdown to now() + 5000.
    profile().setGachaNormalFreeTimer(100);
    profile().setGachaPrimiumFreeTimer(5000);
    // The moment is kept as an absolute time because the clock is moved later, and both the
    // advance and the expected countdown are worked out from it.
    const int64_t normalAt = profile().getGachaNormalFreeTimer();
    // The two boxes get opposite keys, silver 0 and gold 1, so one frame shows both the gem and
    // the key state and proves that each box looks at its own key.
    profile().setSilverKey(0);
    profile().setGoldKey(1);
    ui.frames(1);
    EXPECT_EQ(states(kBasic, "Normal_TreaseureBox"), (std::vector<bool>{false, false, true}))
        << "no key: gems";
    EXPECT_EQ(states(kPremium, "Premium_TreaseureBox"), (std::vector<bool>{false, true, false}))
        << "a gold key";
    EXPECT_EQ(premiumStatus(), td.MENU_SHOP_TREASURE_BOX_GET_FREE + SCGlobal::Timer(now() + 5000, 1));
    profile().setSilverKey(1);
    ui.frames(1);
    EXPECT_EQ(states(kBasic, "Normal_TreaseureBox"), (std::vector<bool>{false, true, false}))
        << "a silver key";

    // One second before the timer: the countdown; at the timer: free, the countdown gone.
    ui.wallClock().advance(static_cast<double>(normalAt - now() - 1));
    ui.frames(1);
    EXPECT_EQ(normalStatus(), td.MENU_SHOP_TREASURE_BOX_GET_FREE + SCGlobal::Timer(normalAt, 1));
    // Guards the check above: if the countdown came out empty, the label and the expected text
    // would both be the bare prefix and still match.
    EXPECT_NE(SCGlobal::Timer(normalAt, 1), "");
    // This second brings the clock exactly to the timer, so the box has to count as due at
    // equality and not just one second later.
    ui.wallClock().advance(1);
    ui.frames(1);
    // The silver key set earlier is still owned, so this also shows that a free box takes
    // precedence over a key.
    EXPECT_EQ(states(kBasic, "Normal_TreaseureBox"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(normalStatus(), td.MENU_SHOP_TREASURE_BOX_GET_FREE_OPEN);

    // Disconnected: the network text on both lines, the states as they were.
    ui.setServerClock(ServerClock::Disconnected);
    // With 100 seconds to wait and a silver key owned, a connected clock would switch the box to
    // its key state. It must stay on free, which shows that the states are left alone while
    // disconnected.
    profile().setGachaNormalFreeTimer(100);
    ui.frames(1);
    EXPECT_EQ(normalStatus(), td.NETWORK_ERROR_RETRY);
    EXPECT_EQ(premiumStatus(), td.NETWORK_ERROR_RETRY);
    EXPECT_EQ(states(kBasic, "Normal_TreaseureBox"), (std::vector<bool>{true, false, false}));
}

TEST_F(ShopPanelsTest, TheEventPanelShowsTheNextPackagesRewardsPricesAndHighlights) {
    const TD& td = TD::Ins();
    const std::string grid = kEvent + "/itemGrid";
    // Collects the reward cells afresh from the grid's direct children and skips children without
    // the component. The pointers belong to the scene and must be fetched again after a rebuild.
    const auto cells = [&] {
        std::vector<SC_ShopEventItem*> out;
        for (const auto& child : ui.find(grid).children())
            if (auto* cell = child->GetComponent<SC_ShopEventItem>()) out.push_back(cell);
        return out;
    };
    // A cell counts as lit when all its particle renderers are active. One without any particles
    // counts as unlit, so an empty list cannot pass for a highlight.
    const auto lit = [](SC_ShopEventItem* cell) {
        for (const engine::Ref<engine::Renderer>& particle : cell->particleEffect)
            if (!particle->gameObject().activeSelf()) return false;
        return !cell->particleEffect.empty();
    };

    // The first package: 300 gems, 10000 coins, 5 resurrection kits.
    profile().setEventPackageBuyCount(0);
    openShop();
    ui.seconds(0.2);  // the cells are laid out 0.1 s after the rebuild
    std::vector<SC_ShopEventItem*> row = cells();
    // Has to stop the test on failure, since the loop below indexes the reward list by cell and
    // the later lines read row[0] and row[2].
    ASSERT_EQ(row.size(), 3u);
    const D::RewardList& first = D::GET_ITEM_CHAPTER_LIMITED_PAKAGE_LIST()[0];
    std::string info;
    for (size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row[i]->ITEM_SUB_TYPE, first[i].acheiveItemSubType);
        EXPECT_EQ(row[i]->Label_EventItemValue->text, "[B]x" + std::to_string(first[i].value));
        // The plus sign belongs to the cell on its left, so three cells show two signs and the
        // last shows none.
        EXPECT_EQ(row[i]->Object_PlusIcon->activeSelf(), i + 1 < row.size())
            << "plus signs between the cells";
        EXPECT_EQ(lit(row[i]), first[i].acheiveItemSubType == D::ITEM_TYPE_GEM)
            << "gems are highlighted, coins not";
        // Rebuilds the info line the way the panel is expected to: name, "x" and amount with no
        // space between them, entries parted by ", ". The first entry ends in x300, the second in
        // x10000.
        info += (i ? ", " : "") +
                td.FIND_ITEM_ETC_NAME(first[i].acheiveItemType, first[i].acheiveItemSubType) + "x" +
                std::to_string(first[i].value);
    }
    // Positions are meaningful only after the delayed layout, which is why the wait above comes
    // before this comparison.
    EXPECT_LT(row[0]->transform().localPosition().x, row[2]->transform().localPosition().x) << "in a row";
    EXPECT_EQ(ui.labelText(kEvent + "/Label_Main_Shop_Event_Info"), info);
    EXPECT_EQ(ui.labelText(kEvent + "/Label_Main_Shop_Event_Title"), td.MENU_SHOP_EVENT_TITLE);
    EXPECT_EQ(ui.labelText(kEvent + "/Badge_Sale/Label_Main_Shop_Event_Sale"), td.SALE);
    EXPECT_EQ(ui.labelText(kEvent + "/Button_Buy_Event/Label_Main_Shop_Event_Price"),
              td.BUY + " " + TD::GetPriceString(2));
    EXPECT_EQ(ui.labelText(kEvent + "/Price_Before_Sale/Label_Main_Shop_Event_Price_Sale"),
              td.BUY + " " + TD::GetPriceString(20));

    // The fifth: random epic equipment, gold keys and gems lit, the random scrolls not.
    profile().setEventPackageBuyCount(4);
    // Leaving the package tab and coming back makes the panel build itself for the new count; the
    // package on show is not expected to follow the profile by itself.
    ui.tap(kTaps + "/Tap_Box");
    ui.tap(kTaps + "/Tap_Pakage");
    ui.seconds(0.2);
    row = cells();
    // If the three cells of the first package were still in the grid, this would find seven.
    ASSERT_EQ(row.size(), 4u) << "the old cells are gone";
    EXPECT_EQ((std::vector<bool>{lit(row[0]), lit(row[1]), lit(row[2]), lit(row[3])}),
              (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(ui.labelText(kEvent + "/Button_Buy_Event/Label_Main_Shop_Event_Price"),
              td.BUY + " " + TD::GetPriceString(15));

    // Past the last list: no cells; the info and prices keep their texts.
    const std::string price = ui.labelText(kEvent + "/Button_Buy_Event/Label_Main_Shop_Event_Price");
    const std::string before = ui.labelText(kEvent + "/Label_Main_Shop_Event_Info");
    profile().setEventPackageBuyCount(10);
    ui.tap(kTaps + "/Tap_Box");
    ui.tap(kTaps + "/Tap_Pakage");
    ui.seconds(0.2);
    EXPECT_TRUE(cells().empty());
    EXPECT_EQ(ui.labelText(kEvent + "/Label_Main_Shop_Event_Info"), before);
    EXPECT_EQ(ui.labelText(kEvent + "/Button_Buy_Event/Label_Main_Shop_Event_Price"), price);
}

// Drives a single cell through Init() directly, apart from the panel, so that the end-of-row flag
// and the icon can be checked without depending on a package's contents.
TEST_F(ShopPanelsTest, ARewardCellAtTheEndOfItsRowHasNoPlusSign) {
    openShop();
    ui.seconds(0.2);
    SC_ShopEventItem& cell =
        *ui.find(kEvent + "/itemGrid").children().front()->GetComponent<SC_ShopEventItem>();
    cell.Init(D::ITEM_TYPE_OLD_ACHIVEMENT, D::ITEM_TYPE_COIN, 100, true);
    EXPECT_FALSE(cell.Object_PlusIcon->activeSelf());
    EXPECT_EQ(cell.Label_EventItemValue->text, "[B]x100");
    EXPECT_EQ(cell.Sprite_EventItemIcon->spriteName, "item_etc_coin");
    // The same cell is set up again with the flag off: the plus sign has to come back and the icon
    // has to change, so Init() must set both ways and not just hide.
    cell.Init(D::ITEM_TYPE_OLD_ACHIVEMENT, D::ITEM_TYPE_GEM, 100, false);
    EXPECT_TRUE(cell.Object_PlusIcon->activeSelf());
    EXPECT_EQ(cell.Sprite_EventItemIcon->spriteName, "item_etc_gem");
    // The longer side of the icon is what is fitted to ICON_SIZE, so the check holds for wide and
    // for tall sprites alike.
    EXPECT_EQ(std::max(cell.Sprite_EventItemIcon->width, cell.Sprite_EventItemIcon->height),
              SC_ShopEventItem::ICON_SIZE);
}

}  // namespace
