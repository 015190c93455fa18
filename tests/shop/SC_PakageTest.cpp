// Given a package cell, its contents line lists each reward as name "x" amount,
// joined by ", " with none after the last; the side backgrounds are half the
// line's printed width each and the wings sit 25 beyond them; its price object,
// ad mark, sale marker and sprites follow the package's kind and price.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PakageFixture.h"
#include "catalogue/DB_Item.h"
#include "core/TD.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "shop/SC_ShopEventItem.h"

namespace {

using D = DB_Item;
using namespace shop_testing;
using Type = PakageDeals::SHOP_PAKAGE_TYPE;
using PriceType = PakageDeals::SHOP_PAKAGE_PRICE_TYPE;

// Builds a reward of the ITEM_TYPE_OLD_ACHIVEMENT kind, whose code picks the item within it (gem,
// coin, gold key). The name lookups in the tests pass the same kind and code, so the expected text
// and the reward refer to one item.
AcheiveItem Goods(int32_t code, int32_t amount) {
    return AcheiveItem(D::ITEM_TYPE_OLD_ACHIVEMENT, code, amount);
}

// Tests here reuse the first cell the page offers and overwrite its contents, so the profile must
// leave at least one package on offer; with none, at(0) throws. Finish with a returned cell before
// calling cellWith again, since each call opens the page and refills a cell.
class SC_PakageTest : public PakageTest {
  protected:
    // A cell of the page, filled anew with the offer.
    SC_Pakage& cellWith(const PakageDeals& deal) {
        openPakages();
        SC_Pakage& cell = *cells().at(0);
        // Init fills a grid that already holds the page's own items. They are destroyed first and
        // a frame is run so that they are gone before the new ones arrive; otherwise the item
        // count would not match the rewards.
        for (engine::GameObject* item : cell.pakgeItemGrid->GetChildList()) ui.scene().Destroy(item);
        ui.frames(1);
        cell.Init(deal);
        return cell;
    }
    // Active flags in the order of Obj_Pakage_Price: free, cash, gem. A cash offer reads {false,
    // true, false}.
    std::vector<bool> priceObjects(const SC_Pakage& cell) const {
        std::vector<bool> out;
        for (const engine::Ref<engine::GameObject>& price : cell.Obj_Pakage_Price)
            out.push_back(price->activeSelf());
        return out;
    }
};

TEST_F(SC_PakageTest, TheContentsLineAndItsFrameFollowTheRewardsAndTheMeasuredWidth) {
    const TD& td = TD::Ins();
    // Expected names come from the text table rather than literals, so rewording an item does not
    // break the rows.
    const std::string gem = td.FIND_ITEM_ETC_NAME(D::ITEM_TYPE_OLD_ACHIVEMENT, D::ITEM_TYPE_GEM);
    const std::string coin = td.FIND_ITEM_ETC_NAME(D::ITEM_TYPE_OLD_ACHIVEMENT, D::ITEM_TYPE_COIN);
    const std::string key = td.FIND_ITEM_ETC_NAME(D::ITEM_TYPE_OLD_ACHIVEMENT, D::ITEM_TYPE_GOLD_KEY);
    struct Row {
        std::vector<AcheiveItem> rewards;
        std::string line;
    };
    const Row rows[] = {
        {{Goods(D::ITEM_TYPE_GEM, 30)}, gem + "x30"},
        {{Goods(D::ITEM_TYPE_GEM, 300), Goods(D::ITEM_TYPE_COIN, 10000)}, gem + "x300, " + coin + "x10000"},
        {{Goods(D::ITEM_TYPE_GOLD_KEY, 1), Goods(D::ITEM_TYPE_GEM, 5), Goods(D::ITEM_TYPE_COIN, 7)},
         key + "x1, " + gem + "x5, " + coin + "x7"},
        // Equipment is counted, not named.
        {{AcheiveItem(static_cast<int32_t>(D::ITEM_TYPE_EQUIPMENT::WEAPON), 0, 1)}, "x1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        SC_Pakage& cell =
            cellWith(PakageDeals(Type::DAILY_PAKAGE_LIST, PriceType::CASH, row.rewards, "name", 1));
        EXPECT_EQ(cell.Label_ItemList->text, row.line);
        // The cast drops the fraction before the integer division: a printed width of 101.7
        // becomes 101, then 50, which puts the wings at -75 and 75.
        const int32_t half = static_cast<int32_t>(cell.Label_ItemList->printedSize().x) / 2;
        // A label that measured nothing would give 0 on both sides and let the width checks below
        // pass without proving anything.
        EXPECT_GT(half, 0);
        EXPECT_EQ(cell.Sprite_ItemList_Left_Bg->width, half);
        EXPECT_EQ(cell.Sprite_ItemList_Right_Bg->width, half);
        EXPECT_EQ(cell.trsItemListLeftWing->transform().localPosition(),
                  (engine::Vec3{static_cast<float>(-(half + 25)), 0, 0}));
        EXPECT_EQ(cell.trsItemListRightWing->transform().localPosition(),
                  (engine::Vec3{static_cast<float>(half + 25), 0, 0}));
        const std::vector<engine::GameObject*> items = cell.pakgeItemGrid->GetChildList();
        // One grid item per reward, equipment included. With three rewards the plus icons read on,
        // on, off; a single reward shows none.
        ASSERT_EQ(items.size(), row.rewards.size());
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->GetComponent<SC_ShopEventItem>()->Object_PlusIcon->activeSelf(),
                      i + 1 < items.size())
                << "only the last cell ends the row";
    }
    // A longer line is measured wider.
    SC_Pakage& shortLine =
        cellWith(PakageDeals(Type::DAILY_PAKAGE_LIST, PriceType::CASH, rows[0].rewards, "name", 1));
    // The width is copied out because the next cellWith refills the page.
    const int32_t shortHalf = shortLine.Sprite_ItemList_Left_Bg->width;
    SC_Pakage& longLine =
        cellWith(PakageDeals(Type::DAILY_PAKAGE_LIST, PriceType::CASH, rows[2].rewards, "name", 1));
    EXPECT_GT(longLine.Sprite_ItemList_Left_Bg->width, shortHalf);
}

TEST_F(SC_PakageTest, KindAndPriceChooseTheSpritesThePriceObjectAndTheMarks) {
    const TD& td = TD::Ins();
    const std::vector<AcheiveItem> gems = {Goods(D::ITEM_TYPE_GEM, 1)};

    SC_Pakage& free = cellWith(PakageDeals(Type::DAILY_PAKAGE_LIST, PriceType::FREE, gems, "supply", 0));
    EXPECT_EQ(priceObjects(free), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(free.Obj_Ad_Free_Mark->activeSelf());
    EXPECT_FALSE(free.Obj_Sale->activeSelf());
    EXPECT_FALSE(free.Obj_TitleWing->activeSelf());
    EXPECT_EQ(free.Label_Free->text, td.FREE);
    EXPECT_EQ(free.Sprite_Pakage_FG->spriteName, "main_ui_compose_bg_03");

    const PakageDeals chapter(Type::CHAPTER_LIMITED_PAKAGE_LIST, PriceType::CASH, gems, "chapter", 20);
    SC_Pakage& cash = cellWith(chapter);
    EXPECT_EQ(priceObjects(cash), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(cash.Obj_Sale->activeSelf());
    EXPECT_TRUE(cash.Obj_TitleWing->activeSelf());
    EXPECT_EQ(cash.Label_Pakage_Name->text, "chapter");
    EXPECT_EQ(cash.Sprite_Pakage_BG->spriteName, "main_ui_button_bg_01");
    EXPECT_EQ(cash.Sprite_Pakage_BG->type, engine::UISprite::Type::Sliced);
    EXPECT_EQ(cash.Sprite_Pakage_FG->spriteName, "item_ui_legend_bg_02");
    // All three labels get the price text whatever the price type; only the active price object
    // decides which one is seen. A free offer differs in that Label_Free holds the FREE text
    // instead.
    for (const engine::UILabel* label :
         {cash.Label_Free.get(), cash.Label_CashPrice.get(), cash.Label_GemPrice.get()})
        EXPECT_EQ(label->text, TD::GetPriceString(20));

    SC_Pakage& gem = cellWith(PakageDeals(Type::DAILY_PAKAGE_LIST, PriceType::GEM, gems, "gem", 4));
    EXPECT_EQ(priceObjects(gem), (std::vector<bool>{false, false, true}));
    // Gold has no price object of its own, so all three stay off.
    SC_Pakage& gold = cellWith(PakageDeals(Type::DAILY_PAKAGE_LIST, PriceType::GOLD, gems, "gold", 4));
    EXPECT_EQ(priceObjects(gold), (std::vector<bool>{false, false, false}));
}

TEST_F(SC_PakageTest, AnOfferOwnsItsRewardsSoTheCatalogueListStaysAsItIs) {
    std::vector<AcheiveItem> rewards = {Goods(D::ITEM_TYPE_GEM, 300)};
    const PakageDeals deal(Type::DAILY_PAKAGE_LIST, PriceType::CASH, rewards, "name", 1);
    // Changed after the deal is built but before the cell is filled. The source list then holds 1,
    // the cell's copy 2, and the deal must still hold 300, which fails if either step shared the
    // list instead of copying it.
    rewards[0].value = 1;
    SC_Pakage& cell = cellWith(deal);
    cell.targetPakage.pakageList[0].value = 2;
    EXPECT_EQ(deal.pakageList[0].value, 300);
}

}  // namespace
