// Given the game's scene with the play screen on (the lobby's screen off, as in
// a run), when the dark merchant shows, then it draws two offers from the play
// stream in a fixed order (each offer's kind, then its grade and code or its
// good; then each cell, in list order, a scroll's currency and a stack's
// size), prices them, lends the lobby's top bar while it shows, refuses a
// touch while the server clock is off, and grants a bought offer once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "catalogue/ItemSystemUtility.h"
#include "catalogue/SC_EquipmentItem.h"
#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "harness/UIHarness.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMain.h"
#include "run/BattleMain.h"
#include "run/PopupPlayingBlackMerchant.h"
#include "run/SC_BlackMerchant_Item.h"
#include "support/RoomChainFixture.h"
#include "support/RunStreamScript.h"
#include "support/ScreenshotLabels.h"

namespace {

using Profile = DB_PlayerGameData;
using Item = DB_Item;
constexpr int32_t COIN = Item::ITEM_TYPE_COIN, GEM = Item::ITEM_TYPE_GEM;
const std::string kPlay = "UI Root/Panel_PlayScreen";
// The bars are part of the object's name in the scene path, so the string must keep each of them
// for the lookup to find the popup.
const std::string kMerchant =
    kPlay + "/UIManager (Playing) ━━━━━━━━━━━━━━━━━━━━━━━━━━━/Popups/PopupPlayingBlackMerchant";
// Both sit straight under the root, outside the play screen. A touch on an equipment offer opens
// the first, a touch on a stack the second.
const std::string kEquipmentInfo = "UI Root/PopUpMainCharacterEquipmentInfo";
const std::string kEtcInfo = "UI Root/PopUpMainCharacterEtcItemInfo";

// An offer as the player sees it: the equipment's kind, grade index and code
// index (kind 0 for a stack), or the stack's good and size; the price.
struct Offer {
    // Kind 0 marks a stack throughout these tests; equipment kinds start at 100000. The fields an
    // offer does not use stay 0, so a plain comparison also proves that an equipment offer carries
    // no good and a stack no grade.
    int32_t kind = 0, grade = 0, code = 0;
    int32_t good = 0, count = 0;
    int32_t currency = GEM, price = 0;
    bool operator==(const Offer&) const = default;
};

// GoogleTest prints a failed comparison through this operator. It finds it by argument-dependent
// lookup, so it has to stay in the same namespace as Offer.
std::ostream& operator<<(std::ostream& os, const Offer& o) {
    return os << "{kind " << o.kind << " grade " << o.grade << " code " << o.code << " good " << o.good
              << " x" << o.count << " currency " << o.currency << " price " << o.price << "}";
}

// GoogleTest builds a new fixture, and with it a new ui, for each test, but the profile, catalogue
// and text singletons outlive it. SetUp and TearDown therefore have to set and clear that shared
// state in pairs.
class BlackMerchantTest : public testing::Test {
  protected:
    // A run on stand-in rooms, started as the lobby starts one.
    void SetUp() override {
        const Chapter& chapter = DB_Chapter::Ins().CHAPTER.at(0);
        for (const std::string& stage : chapter.chapterStagePath)
            for (const char* suffix : {"_A", "_B", "_C"}) {
                const std::string path = stage + suffix;
                // The room is named by the last part of its path: "a/b/Stage_01_A" gives
                // "Stage_01_A". Without a slash, rfind gives npos, adding one wraps it to 0, and
                // the whole path is the name.
                const std::string name = path.substr(path.rfind('/') + 1);
                // The name is captured by value because the builder is called after this loop's
                // locals are gone.
                ui.scene().registerTemplate(path, [name](engine::Scene& s, engine::GameObject* parent) {
                    return testing_support::RoomChainTest::BuildRoom(s, parent, name, {.monsters = 1});
                });
            }
        Profile::isLoaded = true;
        ui.setServerClock(ui_harness::ServerClock::Connected);
        // The screens are switched before the battle starts, so that the play screen is already
        // active when it does.
        ui.find("UI Root/Title").SetActive(false);
        ui.find(kPlay).SetActive(true);
        // A fatal failure here skips the test's body, but TearDown still runs.
        ASSERT_TRUE(profile().BM->BattleStart(false, 0, BattleMain::BATTLE_MODE::NORMAL));
        ui.frames(1);
    }
    void TearDown() override {
        // The battle ends first, while the profile, the catalogue and the scene it ran on still
        // exist; ui is a member and is destroyed only after TearDown returns.
        if (BattleMain* battle = profile().BM.get()) battle->BattleEnd();
        Profile::isLoaded = false;
        ItemSystem::ItemSystemUtility::UnloadItemDatabase();
        DB_Item::ClearCatalogueLists();
        TD::Release();
    }
    PopupPlayingBlackMerchant& merchant() const { return ui.get<PopupPlayingBlackMerchant>(kMerchant); }
    Profile& profile() const { return Profile::Ins(); }

    // Shows the merchant and waits the 0.2 s until its cells show.
    std::vector<SC_BlackMerchant_Item*> Show() {
        merchant().ShowMerchantBuyItem();
        ui.seconds(0.25);
        std::vector<SC_BlackMerchant_Item*> cells;
        // The pointers are borrowed from the merchant's current list. The next Show replaces the
        // offers, so callers must finish with these cells before calling it again.
        for (const auto& cell : merchant().Obj_MerchantBuyItemList)
            cells.push_back(cell->GetComponent<SC_BlackMerchant_Item>());
        return cells;
    }
    // Reads the cell's own fields, not its labels, so the expected offers compare data; the labels
    // are checked apart. A cell that is neither sort of offer comes out with kind 0 and good 0,
    // which matches no expected case.
    static Offer Seen(const SC_BlackMerchant_Item& cell) {
        Offer o;
        if (cell.IsEquipmentOffer()) {
            o.kind = cell.equipmentItem->iItemType;
            o.grade = cell.equipmentItem->iItemGrade;
            o.code = cell.equipmentItem->iItemCode;
        } else if (cell.IsEtcOffer()) {
            o.good = cell.etcItem->itemID;
            o.count = cell.etcItemCount;
        }
        o.currency = cell.goodsType;
        o.price = cell.totalPriceValue;
        return o;
    }

    ui_harness::UIHarness ui;
};

TEST_F(BlackMerchantTest, ScriptedStreamValuesGiveTheirOffersAndPrices) {
    // The first index is the equipment kind less 100000, the second the grade index: an epic
    // weapon (100000, grade 3) costs gems[0][3].
    const auto& gems = Item::DARK_MERCHANT_ITEM_EQUIPMENT_GEM_PRICE;
    struct Case {
        const char* what;
        // Kind draws 0 to 5 give equipment 100000 to 100005; 6 gives a good. Equipment then draws
        // a grade (1, 2, 3 give index 0, 1, 3) and a code (the draw less one). A scroll's cell
        // draws its currency (0 gems, 1 coins) and size (0 to 3 give 5, 10, 50, 100), a kit's cell
        // its size alone. So 6, 1, 5, 1, 4, 1, 2 reads: a good, weapon scrolls; a necklace, grade
        // 0, code 3; then coins and fifty.
        std::vector<int32_t> draws;
        Offer first, second;
    } cases[] = {
        {"an epic weapon, then ten kits",
         {0, 3, 2, 6, 0, /* cells: */ 1},
         {100000, 3, 1, 0, 0, GEM, gems[0][3]},
         {0, 0, 0, Item::ITEM_TYPE_RESURRECTION_KIT, 10, GEM, 10 * Item::ITEM_RESURRECTION_KIT_GEM_PRICE}},
        {"fifty weapon scrolls for coins, then a normal necklace",
         {6, 1, 5, 1, 4, /* cells: */ 1, 2},
         {0, 0, 0, Item::ITEM_TYPE_SCROLL_WEAPON, 50, COIN, 90000},
         {100005, 0, 3, 0, 0, GEM, gems[5][0]}},
        {"an advanced armor, then five sub-weapon scrolls for gems",
         {1, 2, 1, 6, 7, /* cells: */ 0, 0},
         {100001, 1, 0, 0, 0, GEM, gems[1][1]},
         {0, 0, 0, Item::ITEM_TYPE_SCROLL_SUB_WEAPON, 5, GEM,
          5 * Item::DARK_MERCHANT_ITEM_SCROLL_SUB_WEAPON_GEM_PRICE}},
        {"armor scrolls for coins, ring scrolls for gems",
         {6, 2, 6, 3, /* cells: */ 1, 3, 0, 1},
         {0, 0, 0, Item::ITEM_TYPE_SCROLL_ARMOR, 100, COIN,
          100 * Item::DARK_MERCHANT_ITEM_SCROLL_ARMOR_GOLD_PRICE},
         {0, 0, 0, Item::ITEM_TYPE_SCROLL_RING, 10, GEM,
          10 * Item::DARK_MERCHANT_ITEM_SCROLL_ACCESSORY_GEM_PRICE}},
        {"helmet scrolls for gems, bracelet scrolls for coins",
         {6, 4, 6, 5, /* cells: */ 0, 2, 1, 0},
         {0, 0, 0, Item::ITEM_TYPE_SCROLL_HELMET, 50, GEM,
          50 * Item::DARK_MERCHANT_ITEM_SCROLL_HELMET_GEM_PRICE},
         {0, 0, 0, Item::ITEM_TYPE_SCROLL_BRACELET, 5, COIN,
          5 * Item::DARK_MERCHANT_ITEM_SCROLL_BRACELET_GOLD_PRICE}},
        {"necklace scrolls for coins, then an epic helmet, a ring and a bracelet never show",
         {6, 6, 3, 3, 4, /* cells: */ 1, 1},
         {0, 0, 0, Item::ITEM_TYPE_SCROLL_NECKLACE, 10, COIN,
          10 * Item::DARK_MERCHANT_ITEM_SCROLL_NECKLACE_GOLD_PRICE},
         {100003, 3, 3, 0, 0, GEM, gems[3][3]}},
        {"a ring and a bracelet",
         {2, 1, 1, 4, 2, 2},
         {100002, 0, 0, 0, 0, GEM, gems[2][0]},
         {100004, 1, 1, 0, 0, GEM, gems[4][1]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The script lives for one case only, so the queued and drawn counts below belong to this
        // Show and no value leaks into the next case.
        testing_support::RunStreamScript stream;
        for (int32_t v : c.draws) stream.PushInt(v);
        const auto cells = Show();
        // Fatal, because the lines below index both cells.
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(Seen(*cells[0]), c.first);
        EXPECT_EQ(Seen(*cells[1]), c.second);
        // The two counts work together: an empty queue proves that each scripted value was taken,
        // and the equal total proves that nothing more was drawn. An extra or missing draw would
        // shift every later value of the play stream.
        EXPECT_EQ(stream.queued(), 0u);
        EXPECT_EQ(stream.draws().size(), c.draws.size()) << "no draw but the scripted ones";
        for (const SC_BlackMerchant_Item* cell : cells) {
            ASSERT_TRUE(cell);
            EXPECT_TRUE(cell->gameObject().activeInHierarchy());
            // Holds only when the cell is exactly one of the two sorts; both or neither fails.
            EXPECT_EQ(cell->IsEquipmentOffer(), !cell->IsEtcOffer());
            if (cell->IsEquipmentOffer()) {
                EXPECT_EQ(cell->equipmentItem->iItemLevel, 1);
            }
            EXPECT_EQ(cell->Label_Price->text, "x" + std::to_string(cell->totalPriceValue));
            EXPECT_EQ(cell->Sprite_Goods->spriteName,
                      cell->goodsType == GEM ? "main_icon_dia" : "main_icon_coin");
            // A cell has the parts for both sorts of offer and switches them: the count label
            // belongs to a stack, the type icon to equipment.
            EXPECT_EQ(cell->Label_ItemCount->gameObject().activeSelf(), cell->IsEtcOffer());
            EXPECT_EQ(cell->Sprite_Type_Icon->gameObject().activeSelf(), cell->IsEquipmentOffer());
        }
        merchant().Exit();
    }
}

TEST_F(BlackMerchantTest, TheSameStreamStateGivesTheSameOffersAndEquipmentStaysInItsGrades) {
    std::vector<Offer> before;
    // No script here: the offers come from the real play stream, and forty seeds vary them.
    for (int32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<Offer> shown[2];
        for (auto& offers : shown) {
            // The stream's state is the seed together with its use counts. All are rewound before
            // each of the two passes; with the seed alone, the second pass would start from the
            // counts the first one left.
            profile().setPlayRandomSeed(seed);
            profile().setPlayRandomUsingCount(0);
            profile().setPlayRandomBeroeUsingCount(0);
            for (const SC_BlackMerchant_Item* cell : Show()) offers.push_back(Seen(*cell));
            merchant().Exit();
        }
        ASSERT_EQ(shown[0].size(), 2u) << "two offers, the old ones thrown away";
        EXPECT_EQ(shown[0], shown[1]);
        for (const Offer& o : shown[0]) {
            // A stack has kind 0 and would fail the range checks meant for equipment.
            if (o.kind == 0) continue;
            // Grade index 2 is left out on purpose: the three grade draws lead to 0, 1 and 3.
            EXPECT_TRUE(o.grade == 0 || o.grade == 1 || o.grade == 3) << o;
            EXPECT_GE(o.kind, 100000);
            EXPECT_LE(o.kind, 100005) << "never the sub weapon";
            EXPECT_LE(o.code, 3);
        }
    }
}

TEST_F(BlackMerchantTest, TheTopBarShowsOverTheRunWhileTheMerchantIsOpen) {
    UIManagerMain& lobby = *UIManagerMain::Ins();
    // The loan changes the bar's parent and depth, so both are noted before the merchant shows and
    // compared after it exits.
    engine::GameObject* home = lobby.Panel_Top_UI->parent();
    const int depth = lobby.Panel_Top_UI->GetComponent<engine::UIPanel>()->depth;
    // The bar must start hidden, or seeing it active after Show would prove nothing.
    ASSERT_FALSE(lobby.Panel_Top_UI->activeInHierarchy());

    // Scripted offers keep the name and price in the screenshot the same on each run.
    testing_support::RunStreamScript stream;
    for (int32_t v : {0, 3, 2, 6, 1, 1, 2})
        stream.PushInt(v);  // an epic weapon, fifty weapon scrolls for coins
    Show();
    EXPECT_TRUE(lobby.Panel_Top_UI->activeInHierarchy());
    // The panel with the greater depth is drawn on top, so the bar has to exceed the merchant's
    // own.
    EXPECT_GT(lobby.Panel_Top_UI->GetComponent<engine::UIPanel>()->depth,
              merchant().gameObject().GetComponent<engine::UIPanel>()->depth);
    const TD& td = TD::Ins();
    EXPECT_EQ(merchant().Label_Dark_Merchant_Title->text, td.GAME_DARK_MERCHANT_TITLE);
    EXPECT_EQ(merchant().Label_Shop->text, "[B]" + td.SHOP);
    testing_support::ShootAndExpectGlyphs(
        ui, "black_merchant",
        {kMerchant + "/Label_Dark_Merchant_Title", kMerchant + "/Label_DarkMerchant_Talk",
         kMerchant + "/Grid_BuyList/1/Labe_ItemName",
         kMerchant + "/Grid_BuyList/1/Obj_Purchase_Goods/Label_Price"});

    merchant().Exit();
    EXPECT_FALSE(ui.activeSelf(kMerchant));
    // Asks for the bar's own switch. Back under the lobby's inactive screen it would be hidden in
    // the hierarchy even if it had been left on.
    EXPECT_FALSE(lobby.Panel_Top_UI->activeSelf());
    EXPECT_EQ(lobby.Panel_Top_UI->parent(), home) << "given back to the lobby";
    EXPECT_EQ(lobby.Panel_Top_UI->GetComponent<engine::UIPanel>()->depth, depth);
}

TEST_F(BlackMerchantTest, ATouchOpensTheBuyPopupUnlessTheClockIsOffOrTheOfferBought) {
    testing_support::RunStreamScript stream;
    // The second offer's draws 4, 2, 3 give kind 100004, grade 1, code 2. Equipment draws nothing
    // for its cell, so the last value is the kits' size: 1 gives ten.
    for (int32_t v : {6, 0, 4, 2, 3, /* cells: */ 1}) stream.PushInt(v);  // ten kits, an epic helmet
    const auto cells = Show();
    SC_BlackMerchant_Item& kits = *cells[0];
    SC_BlackMerchant_Item& helmet = *cells[1];
    ASSERT_EQ(kits.etcItemCount, 10);

    // Both sorts of offer are touched, since each opens a popup of its own and each must be held
    // back.
    ui.setServerClock(ui_harness::ServerClock::Disconnected);
    kits.gameObject().GetComponent<engine::UIButton>()->Click();
    helmet.gameObject().GetComponent<engine::UIButton>()->Click();
    EXPECT_FALSE(ui.activeSelf(kEtcInfo));
    EXPECT_FALSE(ui.activeSelf(kEquipmentInfo));
    EXPECT_TRUE(SC_ErrorMessage::Ins().gameObject().activeSelf());
    EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, TD::Ins().NETWORK_ERROR_RETRY);

    ui.setServerClock(ui_harness::ServerClock::Connected);
    helmet.gameObject().GetComponent<engine::UIButton>()->Click();
    EXPECT_TRUE(ui.activeSelf(kEquipmentInfo));
    // The kits are touched last, so that their popup is open for the purchase below.
    kits.gameObject().GetComponent<engine::UIButton>()->Click();
    ASSERT_TRUE(ui.activeSelf(kEtcInfo));

    // Buy pays the gems, then the kits arrive at once and the run's checkpoint is written.
    profile().setGem(1000);
    // The grant is checked as a difference, whatever number of kits the profile starts with.
    const int32_t kitsBefore = profile().getResurectionKit();
    // The flag has to be off beforehand; otherwise finding it on after the purchase would not show
    // that buying wrote the checkpoint.
    ASSERT_FALSE(profile().GetPrefBool(QVConfig::USER_GAME_IS_PLAYING_NOW_STAGE_SAVE, false));
    ui.tap(kEtcInfo + "/Obj_Button_Buy");
    EXPECT_EQ(profile().getResurectionKit(), kitsBefore + 10);
    EXPECT_EQ(profile().getGem(), 1000 - 10 * Item::ITEM_RESURRECTION_KIT_GEM_PRICE);
    EXPECT_TRUE(profile().GetPrefBool(QVConfig::USER_GAME_IS_PLAYING_NOW_STAGE_SAVE, false))
        << "the checkpoint is written as a skill's";
    EXPECT_TRUE(kits.isPurchased);
    EXPECT_FALSE(ui.activeSelf(kEtcInfo));
    EXPECT_TRUE(kits.Obj_Purchase_Completed->activeSelf());
    EXPECT_FALSE(kits.Obj_Purchase_Goods->activeSelf());
    EXPECT_EQ(kits.Label_Purchase_Completed->text, TD::Ins().PURCHASE_COMPLETED);
    EXPECT_EQ(kits.Sprite_Icon->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));

    // Calls the grant directly, past the button and the popup, to show that it guards itself
    // against a repeat; the click below checks the touch's own guard.
    kits.Purchased();
    EXPECT_EQ(profile().getResurectionKit(), kitsBefore + 10) << "a second purchase does nothing";
    kits.gameObject().GetComponent<engine::UIButton>()->Click();
    EXPECT_FALSE(ui.activeSelf(kEtcInfo)) << "a bought offer ignores the touch";
}

}  // namespace
