/*
 * Passes reward lists to DB_Item::Acheive_Completed and checks the effects: profile counts,
 * inventory, saved values, shop labels, popup cells and log lines. GrantTest builds a scene with
 * the lobby, shop, character manager and popup, and installs a scripted random source whose
 * numbers a test queues before it grants. Grant takes the counts before and after and returns the
 * differences. Tests that create equipment also queue identifiers, since making an item draws one.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/data/DataLibrary.h"
#include "engine/ui/UISprite.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/OS_Support.h"
#include "shop/UIManagerMainShop.h"
#include "support/AcquiredPopupCells.h"
#include "support/EquipmentFixture.h"
#include "support/ShopWithLabels.h"

namespace {

// The record type used for nearly all rewards here. The subtype then says what is granted and the
// value how much.
constexpr int32_t GOODS = DB_Item::ITEM_TYPE_OLD_ACHIVEMENT;
using P = DB_PlayerGameData;

// Every count a grant can raise, by its goods code.
const std::map<int32_t, int32_t (P::*)()> kCounts = {
    {DB_Item::ITEM_TYPE_COIN, &P::getCoin},
    {DB_Item::ITEM_TYPE_GEM, &P::getGem},
    {DB_Item::ITEM_TYPE_GEM_PIECE, &P::getGemPiece},
    {DB_Item::ITEM_TYPE_RESURRECTION_KIT, &P::getResurectionKit},
    {DB_Item::ITEM_TYPE_SCROLL_WEAPON, &P::getUser_Scroll_Weapon},
    {DB_Item::ITEM_TYPE_SCROLL_ARMOR, &P::getUser_Scroll_Armor},
    {DB_Item::ITEM_TYPE_SCROLL_RING, &P::getUser_Scroll_Ring},
    {DB_Item::ITEM_TYPE_SCROLL_HELMET, &P::getUser_Scroll_Helmet},
    {DB_Item::ITEM_TYPE_SCROLL_BRACELET, &P::getUser_Scroll_Bracelet},
    {DB_Item::ITEM_TYPE_SCROLL_NECKLACE, &P::getUser_Scroll_Necklace},
    {DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON, &P::getUser_Scroll_Sub_Weapon},
    {DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE, &P::getUserRandomScrollPiece},
    {DB_Item::ITEM_TYPE_ACTIONPOINT, &P::getActionPoint},
    {DB_Item::ITEM_TYPE_SILVER_KEY, &P::getSilverKey},
    {DB_Item::ITEM_TYPE_SILVER_KEY_PIECE, &P::getSilverKeyPiece},
    {DB_Item::ITEM_TYPE_GOLD_KEY, &P::getGoldKey},
    {DB_Item::ITEM_TYPE_GOLD_KEY_PIECE, &P::getGoldKeyPiece},
};

class GrantTest : public testing_support::EquipmentTest {
  protected:
    void SetUp() override {
        EquipmentTest::SetUp();
        // Ownership goes to the engine when the script is installed, so this pointer is good until
        // the general random source is next replaced or cleared.
        random = &ScriptRandom();
        lobby = scene().CreateGameObject("UIManagerMain")->AddComponent<UIManagerMain>();
        shop = &testing_support::MakeShopWithLabels(scene());
        character =
            scene().CreateGameObject("UIManager (Main Character)")->AddComponent<UIManagerMainCharacter>();
        engine::data::DataLibrary& data = engine::data::library();
        popup = data.build(*data.tree("ui/PopUpAcheiveItem.json"), scene(), nullptr)
                    .front()
                    ->GetComponent<PopUpAcheiveItem>();
        // The popup is built without a parent and linked by hand, because nothing else in this
        // setup connects it to the character manager.
        character->popUpAcheiveItemList = popup;
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::DiagnosticLog::setSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        engine::DiagnosticLog::setSink({});
        // A global flag that one test turns on. Resetting it here covers a test that ends before
        // its own reset.
        OS_Support::LOG_DB = false;
        EquipmentTest::TearDown();
    }

    std::map<int32_t, int32_t> Counts() {
        std::map<int32_t, int32_t> counts;
        // The table holds pointers to member functions, so each getter is called on the current
        // profile and its result stored under the goods code.
        for (const auto& [code, get] : kCounts) counts[code] = (profile().*get)();
        return counts;
    }
    // What each count rose by during the grant.
    std::map<int32_t, int32_t> Grant(const std::vector<AcheiveItem>& list, bool popUpActive = true) {
        // Taken before the grant because the profile keeps its totals from one grant to the next.
        // Callers can then expect amounts, whatever the profile held.
        const std::map<int32_t, int32_t> before = Counts();
        DB_Item::Acheive_Completed(list, false, popUpActive, false);
        // Unchanged counts are left out, so an empty map means that nothing moved. Going from 10
        // to 19 coins gives {0: 9}, and a loss would appear as a negative number.
        std::map<int32_t, int32_t> rises;
        for (const auto& [code, count] : Counts())
            if (count != before.at(code)) rises[code] = count - before.at(code);
        return rises;
    }
    // The inventory's items as (kind, 0-based grade, 0-based code, level).
    std::vector<std::array<int32_t, 4>> Inventory() {
        std::vector<std::array<int32_t, 4>> items;
        for (const auto& entry : profile().listEquipment)
            items.push_back({entry.item->iItemType, entry.item->iItemGrade, entry.item->iItemCode,
                             entry.item->iItemLevel});
        return items;
    }
    // Distinct identifiers for the items a test makes.
    void PushIdentifiers(int n) {
        // Numbering restarts at 1000 on each call, so identifiers are distinct within one call. A
        // test that calls it again empties the inventory first.
        for (int i = 0; i < n; ++i) random->pushInt(1000 + i);
    }
    std::vector<int32_t> PopupCodes() { return testing_support::ShownGoodsCodes(*popup); }
    std::vector<testing_support::ShownCell> PopupCells() { return testing_support::ShownCells(*popup); }

    engine::ScriptedRandomSource* random = nullptr;
    UIManagerMain* lobby = nullptr;
    UIManagerMainShop* shop = nullptr;
    UIManagerMainCharacter* character = nullptr;
    PopUpAcheiveItem* popup = nullptr;
    std::vector<std::string> log;
};

// A goods code with the rises expected from granting 9 of it. An empty map means the code grants
// nothing.
struct GoodsRow {
    int32_t code;
    std::map<int32_t, int32_t> rises;
};

TEST_F(GrantTest, EachGoodsRowRaisesItsCountAndSavesIt) {
    // ITEM_TYPE_ALL_SCROLL gives the full 9 to each of the seven scroll kinds and does not share
    // it out. The gold key piece has a getter in kCounts, so an unexpected rise there would be
    // noticed.
    const GoodsRow rows[] = {
        {DB_Item::ITEM_TYPE_COIN, {{0, 9}}},
        {DB_Item::ITEM_TYPE_GEM, {{1, 9}}},
        {DB_Item::ITEM_TYPE_GEM_PIECE, {{5, 9}}},
        {DB_Item::ITEM_TYPE_RESURRECTION_KIT, {{2, 9}}},
        {DB_Item::ITEM_TYPE_SCROLL_WEAPON, {{100, 9}}},
        {DB_Item::ITEM_TYPE_SCROLL_ARMOR, {{101, 9}}},
        {DB_Item::ITEM_TYPE_SCROLL_RING, {{102, 9}}},
        {DB_Item::ITEM_TYPE_SCROLL_HELMET, {{103, 9}}},
        {DB_Item::ITEM_TYPE_SCROLL_BRACELET, {{104, 9}}},
        {DB_Item::ITEM_TYPE_SCROLL_NECKLACE, {{105, 9}}},
        {DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON, {{106, 9}}},
        {DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE, {{151, 9}}},
        {DB_Item::ITEM_TYPE_ACTIONPOINT, {{10, 9}}},
        {DB_Item::ITEM_TYPE_SILVER_KEY, {{11, 9}}},
        {DB_Item::ITEM_TYPE_SILVER_KEY_PIECE, {{13, 9}}},
        {DB_Item::ITEM_TYPE_GOLD_KEY, {{12, 9}}},
        {DB_Item::ITEM_TYPE_ALL_SCROLL,
         {{100, 9}, {101, 9}, {102, 9}, {103, 9}, {104, 9}, {105, 9}, {106, 9}}},
        // Codes without a row grant nothing.
        {DB_Item::ITEM_TYPE_EXP, {}},
        {DB_Item::ITEM_TYPE_GOLD_KEY_PIECE, {}},
        {DB_Item::ITEM_TYPE_NORMAL_GACHA_FREE, {}},
        {DB_Item::ITEM_TYPE_PLAYING_GEM_PIECE, {}},
        {7, {}},
    };
    for (const GoodsRow& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(Grant({AcheiveItem(GOODS, row.code, 9)}), row.rises);
    }
    // The default of -1 cannot equal a real gem count, so a value that was not saved fails here.
    EXPECT_EQ(store.getInt("U1" + std::string(QVConfig::USER_GEM), -1), profile().getGem());
    // Nothing was queued, so a single integer draw would have run the script dry and been counted.
    EXPECT_EQ(random->exhaustedDraws(), 0) << "goods rows draw nothing";
}

TEST_F(GrantTest, TargetRandomScrollGivesOneKindTheWholeAmountAndThePopupShowsIt) {
    random->pushInt(2);  // ring
    // One draw picks the kind for the whole amount: 2 leads to 100 + 2 = 102, the ring scroll,
    // which receives all 3.
    EXPECT_EQ(Grant({AcheiveItem(GOODS, DB_Item::ITEM_TYPE_TARGET_RANDOM_SCROLL, 3)}),
              (std::map<int32_t, int32_t>{{DB_Item::ITEM_TYPE_SCROLL_RING, 3}}));
    EXPECT_EQ(PopupCodes(), std::vector<int32_t>{DB_Item::ITEM_TYPE_SCROLL_RING});
}

TEST_F(GrantTest, AllRandomScrollDrawsAKindPerUnitAndAppendsOneEntryPerKind) {
    // One draw per unit, each added to 100. The draws 6, 0, 3, 0, 3 give one scroll of kind 106,
    // two of 100 and two of 103.
    for (int32_t k : {6, 0, 3, 0, 3}) random->pushInt(k);
    std::vector<AcheiveItem> list = {AcheiveItem(GOODS, DB_Item::ITEM_TYPE_ALL_RANDOM_SCROLL, 5),
                                     AcheiveItem(GOODS, DB_Item::ITEM_TYPE_COIN, 1)};
    EXPECT_EQ(Grant(list), (std::map<int32_t, int32_t>{{0, 1}, {100, 2}, {103, 2}, {106, 1}}));
    EXPECT_EQ(PopupCodes(), (std::vector<int32_t>{0, 100, 103, 106}))
        << "appended in slot order, after the list";
    // Cell 0 is the coin entry, so cell 1 is the first appended kind, code 100, with its two units
    // merged.
    EXPECT_EQ(PopupCells()[1].count, 2);
    EXPECT_EQ(list[0].acheiveItemSubType, DB_Item::ITEM_TYPE_ALL_RANDOM_SCROLL)
        << "the caller's list is unchanged";
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(random->queuedInts(), 0u);
}

TEST_F(GrantTest, OtherKindsAreSkippedAndOnlyUnknownKindsAreLogged) {
    // The message for an unknown kind depends on this flag. It is on for the first three grants,
    // so the silence after the first two shows that those kinds are recognised and skipped.
    OS_Support::LOG_DB = true;
    EXPECT_TRUE(Grant({AcheiveItem(100001, DB_Item::ITEM_TYPE_COIN, 5)}).empty());
    EXPECT_TRUE(Grant({AcheiveItem(DB_Item::ITEM_TYPE_ETC, DB_Item::ITEM_TYPE_COIN, 5)}).empty());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Grant({AcheiveItem(5, DB_Item::ITEM_TYPE_COIN, 5)}).empty());
    EXPECT_EQ(log, std::vector<std::string>{"Purchase_Completed Non Item"});
    OS_Support::LOG_DB = false;
    log.clear();
    Grant({AcheiveItem(5, DB_Item::ITEM_TYPE_COIN, 5)});
    EXPECT_TRUE(log.empty());
}

TEST_F(GrantTest, ANegativeAmountTakesNothing) {
    EXPECT_TRUE(Grant({AcheiveItem(GOODS, DB_Item::ITEM_TYPE_COIN, -100),
                       AcheiveItem(GOODS, DB_Item::ITEM_TYPE_ALL_SCROLL, -1)})
                    .empty());
    // One line per refused entry, even though the second entry stands for seven counts.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(GrantTest, GemsReopenALockedShopOnlyOnceTheyReachTheBoxPrice) {
    lobby->isShopLock = true;
    profile().setGem(0);
    // Detects a shop refresh by its side effect, the tab label being filled in. Clearing the text
    // afterwards lets the next call answer for the next grant alone.
    const auto shopInitRan = [this] {
        const bool ran = !shop->Label_Tap_MainShop_Pakage->text.empty();
        shop->Label_Tap_MainShop_Pakage->text.clear();
        return ran;
    };
    // 59 gems stay below the price and one more makes 60, which triggers the refresh. The last
    // grant goes to 61 with the shop unlocked and must not refresh it again.
    Grant({AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, 59)});
    EXPECT_FALSE(shopInitRan());
    Grant({AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, 1)});
    EXPECT_TRUE(shopInitRan());
    lobby->isShopLock = false;
    Grant({AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, 1)});
    EXPECT_FALSE(shopInitRan());
}

TEST_F(GrantTest, PieceLabelsAreRefreshedWithoutThePopup) {
    profile().setGemPiece(0);
    Grant({AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM_PIECE, 3)}, false);
    // The part after the slash is the number of pieces needed, which this test leaves open; the 3
    // is the new total.
    EXPECT_EQ(shop->Label_Main_Shop_Exchange_Gem_Piece->text.substr(0, 2), "3/");
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(PopupCells().empty());
}

TEST_F(GrantTest, PopupShowsSevenCellsForAllScrollsAndSizesItsBackground) {
    Grant({AcheiveItem(GOODS, DB_Item::ITEM_TYPE_ALL_SCROLL, 2),
           AcheiveItem(GOODS, DB_Item::ITEM_TYPE_EXP, 5)});
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The EXP entry shows no cell but still counts as a record for the background, whose size
    // follows the two records and not the seven cells.
    EXPECT_EQ(PopupCodes(), (std::vector<int32_t>{100, 101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(popup->Sprite_PopUp_BG->width, 480);  // two records
    EXPECT_EQ(popup->Sprite_PopUp_BG->height, 320);
}

TEST_F(GrantTest, AnEquipmentKindAsACodeMakesOneItemFromThePackedAmount) {
    PushIdentifiers(1);
    // The tens digit is the grade and the units digit the item, both counted from 1. So 23 means
    // grade 2, item 3, stored as grade 1 and code 2.
    Grant({AcheiveItem(GOODS, 100002, 23)});
    ASSERT_EQ(Inventory(), (std::vector<std::array<int32_t, 4>>{{100002, 1, 2, 1}}));
    EXPECT_EQ(profile().listEquipment[0].item->iItemEquiped, DB_Item::UNEQUIPED);
    ASSERT_EQ(PopupCells().size(), 1u);
    EXPECT_EQ(PopupCells()[0].equipment, profile().listEquipment[0].item);
    EXPECT_NE(store.getString(key(QVConfig::INVENTORY_ITEM), ""), "") << "the inventory is saved";
}

TEST_F(GrantTest, ADirectEquipmentCodeTakesItsGradeDigitAsTheOneBasedGrade) {
    PushIdentifiers(2);
    // After the leading 20 come the digits for grade, item and slot. 20345 reads as grade 3, item
    // 4, slot 5, and is stored as kind 100004, grade 2, code 3.
    Grant({AcheiveItem(GOODS, 20111, 1), AcheiveItem(GOODS, 20345, 1)});
    EXPECT_EQ(Inventory(), (std::vector<std::array<int32_t, 4>>{{100000, 0, 0, 1}, {100004, 2, 3, 1}}));
}

TEST_F(GrantTest, EquipmentThatNamesNoCatalogueItemGrantsNothing) {
    // The first five rows fail on the packed amount and the last four on digits of the code
    // itself. Each must leave the inventory empty and log exactly one line.
    const AcheiveItem nothing[] = {
        AcheiveItem(GOODS, 100000, 71),  // grade 7
        AcheiveItem(GOODS, 100000, 17),  // weapon 7 of 6
        AcheiveItem(GOODS, 100001, 15),  // armor 5 of 4
        AcheiveItem(GOODS, 100003, 10),  // item 0
        AcheiveItem(GOODS, 100003, 3),   // grade 0
        AcheiveItem(GOODS, 20071, 1),    // weapon 7 of 6
        AcheiveItem(GOODS, 20158, 1),    // slot 8
        AcheiveItem(GOODS, 20611, 1),    // grade digit 6
        AcheiveItem(GOODS, 20010, 1),    // an item of a random kind
    };
    for (const AcheiveItem& item : nothing) {
        SCOPED_TRACE(testing::Message() << item.acheiveItemSubType << " " << item.value);
        log.clear();
        Grant({item});
        EXPECT_TRUE(Inventory().empty());
        EXPECT_EQ(log.size(), 1u) << "reported";
    }
}

TEST_F(GrantTest, BoxesOpenOnePerUnitAndEveryTenthPremiumBoxIsEpic) {
    PushIdentifiers(13);
    // The epic rule depends on this running count, so it starts at 0 to make the tenth box of this
    // grant, index 9, the tenth open.
    profile().GACHA_PREMIUM_OPEN_COUNT(0);
    Grant({AcheiveItem(GOODS, DB_Item::ITEM_TYPE_PRIMIUM_GACHA_GEM, 10),
           AcheiveItem(GOODS, DB_Item::ITEM_TYPE_NORMAL_GACHA_GEM, 3)});
    const auto items = Inventory();
    ASSERT_EQ(items.size(), 13u);
    EXPECT_EQ(profile().GACHA_PREMIUM_OPEN_COUNT(), 10);
    EXPECT_EQ(items[9][1], 3) << "the tenth open is epic";
    for (size_t i = 0; i < 10; ++i) EXPECT_GE(items[i][1], 1) << "premium boxes give advanced or better";
    for (size_t i = 10; i < 13; ++i) EXPECT_LE(items[i][1], 1) << "normal boxes give normal or advanced";
    EXPECT_EQ(PopupCells().size(), 13u);
    EXPECT_EQ(random->queuedInts(), 0u);
}

TEST_F(GrantTest, RandomAndBasicCodesAreDrawnAndGiveTheGradeTheirDigitMeans) {
    struct Case {
        int32_t code;
        int32_t amount;
        int32_t kind;   // 0: drawn
        int32_t grade;  // 0-based
    };
    // Where the item digit is 0 the item is drawn and the grade digit counts from 0, unlike a
    // direct code: 20401 gives grade 4, not 3. A slot digit of 0, as in 20500, leaves the kind to
    // the draw as well.
    const Case cases[] = {
        {DB_Item::ITEM_TYPE_PLAYING_BASIC_WAEPON_01_CODE, 2, 100000, 0},
        {DB_Item::ITEM_TYPE_PLAYING_BASIC_SUB_WEAPON_04_CODE, 1, 100006, 0},
        {DB_Item::ITEM_TYPE_RANDOM_ADVANCE_WEAPON_CODE, 1, 100000, 1},
        {DB_Item::ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE, 3, 0, 3},
        {20401, 1, 100000, 4},  // a random weapon of grade 4, as "RDW:5" names it
        {20500, 1, 0, 5},       // "RDG:6"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The inventory is emptied so that its size equals this case's amount and the identifiers
        // can start over.
        profile().AllResetEquipmentItem();
        PushIdentifiers(c.amount);
        Grant({AcheiveItem(GOODS, c.code, c.amount)});
        const auto items = Inventory();
        ASSERT_EQ(items.size(), static_cast<size_t>(c.amount));
        for (const auto& item : items) {
            if (c.kind != 0) {
                EXPECT_EQ(item[0], c.kind);
            }
            EXPECT_EQ(item[1], c.grade);
            EXPECT_EQ(item[3], 1);
        }
    }
    // Ties the 20401 row to the reward text that produces it.
    ASSERT_EQ(DB_Item::SET_REWARD("RDW:5")->acheiveItemSubType, 20401);
}

TEST_F(GrantTest, ReceivedAmountsThatDrawPerUnitAreBoundedPerGrantAndTheExcessIsReported) {
    // The reward text a reply's battle-pass row could carry.
    const std::optional<AcheiveItem> scrolls = DB_Item::SET_REWARD("SCR:2000000000");
    ASSERT_TRUE(scrolls);
    int32_t drawn = 0;
    // The two entries ask for 4000000000 scrolls together. The first uses up the bound of 10000,
    // leaving 2000000000 - 10000 = 1999990000 over, and the second draws none but is still
    // reported.
    for (const auto& [code, rise] : Grant({*scrolls, *scrolls})) drawn += rise;
    EXPECT_EQ(drawn, DB_Item::MAX_SCROLL_DRAWS_PER_GRANT) << "one bound for the whole grant";
    EXPECT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("amount 2000000000: 10000 drawn, 1999990000 over the bound"), std::string::npos)
        << log[0];

    log.clear();
    // One identifier for each item the bound allows. The boxes use all of it, so the five weapons
    // that follow are reported and not made.
    PushIdentifiers(DB_Item::MAX_ITEM_DRAWS_PER_GRANT);
    Grant({AcheiveItem(GOODS, DB_Item::ITEM_TYPE_NORMAL_GACHA_GEM, 2000000000),
           AcheiveItem(GOODS, DB_Item::ITEM_TYPE_RANDOM_NORMAL_WEAPON_CODE, 5),
           AcheiveItem(GOODS, DB_Item::ITEM_TYPE_COIN, 2000000000)});
    EXPECT_EQ(Inventory().size(), static_cast<size_t>(DB_Item::MAX_ITEM_DRAWS_PER_GRANT))
        << "boxes and equipment draws share their bound";
    EXPECT_EQ(log.size(), 2u) << "both drawing entries reported";
    // The starting balance is not fixed by this test, hence a lower limit. 2000000000 still fits
    // in an int32_t, whose maximum is 2147483647.
    EXPECT_GE(profile().getCoin(), 2000000000) << "a plain count is not drawn, so it is added whole";
}

TEST_F(GrantTest, RunPiecesAndZeroAmountsMakeNoItem) {
    // No identifiers are queued, because neither the run pieces nor the zero amounts may reach the
    // making of an item.
    Grant({AcheiveItem(GOODS, DB_Item::ITEM_TYPE_PLAYING_GEM_PIECE, 3),
           AcheiveItem(GOODS, DB_Item::ITEM_TYPE_PLAYING_SILVER_KEY_PIECE, 1),
           AcheiveItem(GOODS, DB_Item::ITEM_TYPE_RANDOM_NORMAL_WEAPON_CODE, 0),
           AcheiveItem(GOODS, DB_Item::ITEM_TYPE_PRIMIUM_GACHA_GEM, 0)});
    EXPECT_TRUE(Inventory().empty());
    EXPECT_TRUE(PopupCells().empty());
}

}  // namespace
