// Given the game's scene with the acquired-items popup, when grants reach it,
// then it shows one cell per goods entry (seven for all scrolls) and per
// equipment piece, its background sized for the goods entries; cells of a
// grant that asks for no touch do not answer one; cells stay until the close
// control; and a real grant of a mixed list changes the profile and the
// inventory and shows exactly what was granted.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITree.h"
#include "engine/ui/UIWidget.h"
#include "harness/UIHarness.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/PopUpMainCharacterEtcItemInfo.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/OS_Support.h"
#include "support/AcquiredPopupCells.h"
#include "support/LogCapture.h"

using testing_support::ShownCell;
using testing_support::ShownCells;
using testing_support::ShownGoodsCodes;
using ui_harness::HarnessError;
using ui_harness::UIHarness;

namespace {

// Goods in these tests share this one item type, and the item code alone tells them apart.
constexpr int32_t GOODS = DB_Item::ITEM_TYPE_OLD_ACHIVEMENT;
constexpr const char* kPopup = "UI Root/PopUpAcheiveItem";
// The cells one all-scrolls entry expands to, in the order they are expected on the popup. The
// comparisons are on whole vectors, so a changed order fails as well as a missing scroll.
const std::vector<int32_t> kScrolls = {100, 101, 102, 103, 104, 105, 106};

AcheiveItem Good(int32_t code, int32_t amount) {
    return AcheiveItem(GOODS, code, amount);
}
// Every entry is a coin with a different amount, from 10 upwards. Repeated codes are deliberate:
// the popup is expected to give each entry its own cell and not merge them.
std::vector<AcheiveItem> Goods(int n) {
    std::vector<AcheiveItem> list;
    for (int i = 0; i < n; ++i) list.push_back(Good(DB_Item::ITEM_TYPE_COIN, 10 + i));
    return list;
}
// A piece of equipment as a grant makes one: kind, 0-based grade and code, level.
std::shared_ptr<SC_EquipmentItem> Piece(int32_t kind, int32_t grade, int32_t code, int32_t level) {
    // The constructor takes grade and code counted from 1, hence the two additions. Piece(100000,
    // 2, 3, 4) passes grade 3 and code 4, while the level goes through unchanged and is shown as
    // "Lv 4".
    return std::make_shared<SC_EquipmentItem>(DB_Item::UNEQUIPED, kind, grade + 1, code + 1, level, 1);
}

class PopUpAcheiveItemTest : public testing::Test {
  protected:
    // The harness member is constructed before SetUp runs, so these texts are set after it exists
    // and before the first ShowPopUp.
    void SetUp() override {
        TD::Ins().GAIN = "Obtained";
        TD::Ins().THANK_YOU = "Thank you";
    }
    void TearDown() override {
        // The cells read the game's catalogue, which loads on first use.
        ItemSystem::ItemSystemUtility::UnloadItemDatabase();
        DB_Item::ClearCatalogueLists();
        TD::Release();
    }

    PopUpAcheiveItem& popup() { return ui.get<PopUpAcheiveItem>(kPopup); }
    // Reads the popup afresh on each call. The entries point at cell objects that closing the
    // popup destroys, so a list taken earlier must not be used after a close.
    std::vector<ShownCell> cells() { return ShownCells(popup()); }
    engine::UISprite& background() { return *popup().Sprite_PopUp_BG; }
    // Shows the lists and lets one frame pass before anything is checked. With the defaults the
    // cells do not answer touches. A call while the popup is open adds to the cells already there.
    void Show(const std::vector<AcheiveItem>& goods,
              const std::vector<std::shared_ptr<SC_EquipmentItem>>& pieces = {}, bool isTouch = false,
              bool isCashItem = false) {
        popup().ShowPopUp(goods, pieces, true, isTouch, isCashItem);
        ui.frames(1);
    }
    // The goods info popup the cells open, which the character screen holds.
    PopUpMainCharacterEtcItemInfo& AddGoodsInfoPopup() {
        engine::GameObject* object = ui.scene().CreateGameObject("EtcItemInfo", &ui.find("UI Root"));
        // Hidden at the start, so that finding it active later proves that a tap on a cell opened
        // it.
        object->SetActive(false);
        auto* info = object->AddComponent<PopUpMainCharacterEtcItemInfo>();
        ui.get<UIManagerMainCharacter>("UIManager (Main Character)").popUpMainCharacterEtcItemInfo = info;
        return *info;
    }
    // A widget's rectangle on the UI root.
    engine::UIRect Rect(engine::GameObject& object) {
        // The object must carry a UIWidget, since the pointer is used unchecked. The geometry is
        // updated before the local rectangle is read, so the result reflects the present size.
        auto& root = ui.get<engine::UIRoot>("UI Root");
        auto* widget = object.GetComponent<engine::UIWidget>();
        widget->UpdateGeometry();
        return engine::placeInRoot(root, object, widget->localRect()).rect();
    }

    UIHarness ui;
};

// The expected width is 160 for each goods entry plus 160, held between 320 and 1000: two entries
// give 480, five give 960, six would give 1120 and get 1000. The height is 160 for each row of six
// plus 160, held between 320 and 640: seven entries need two rows and get 480, nineteen need four
// and get 640 instead of 800.
TEST_F(PopUpAcheiveItemTest, TheBackgroundIsSizedForTheGoodsEntriesWithinItsClamps) {
    struct Case {
        const char* what;
        std::vector<AcheiveItem> goods;
        int pieces;
        size_t cells;
        int width, height;
    };
    const Case cases[] = {
        {"30 gems and 2 silver keys", {Good(1, 30), Good(11, 2)}, 0, 2, 480, 320},
        {"one good: the least size", Goods(1), 0, 1, 320, 320},
        {"five goods", Goods(5), 0, 5, 960, 320},
        {"six goods: one row, the widest", Goods(6), 0, 6, 1000, 320},
        {"seven goods: 1280 clamped, a second row", Goods(7), 0, 7, 1000, 480},
        {"thirteen goods: a third row", Goods(13), 0, 13, 1000, 640},
        {"nineteen goods: the height clamped", Goods(19), 0, 19, 1000, 640},
        {"equipment only", {}, 3, 3, 320, 320},
        {"equipment does not count", Goods(2), 4, 6, 480, 320},
        {"all scrolls count as one entry", {Good(110, 10)}, 0, 7, 320, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<SC_EquipmentItem>> pieces;
        // The grade cycles through 0 to 5, which keeps it in that range for any number of pieces.
        for (int i = 0; i < c.pieces; ++i) pieces.push_back(Piece(100002, i % 6, 0, 1));
        Show(c.goods, pieces);
        EXPECT_TRUE(ui.active(kPopup));
        EXPECT_EQ(cells().size(), c.cells);
        EXPECT_EQ(background().width, c.width);
        EXPECT_EQ(background().height, c.height);
        EXPECT_EQ(ui.plainText(std::string(kPopup) + "/Label_PopUp_Title"), "Obtained");
        // Without the close, the next case would append to this one's cells and its count would be
        // too high.
        popup().Exit();
        ui.frames(1);
    }
}

TEST_F(PopUpAcheiveItemTest, AllScrollsShowSevenScrollCellsThatDoNotAnswerATap) {
    PopUpMainCharacterEtcItemInfo& info = AddGoodsInfoPopup();
    // The last argument asks for the cash highlight, so finding it inactive below shows that the
    // expansion ignores the request and not merely that nobody made one.
    Show({Good(DB_Item::ITEM_TYPE_ALL_SCROLL, 10)}, {}, false, true);
    ASSERT_EQ(ShownGoodsCodes(popup()), kScrolls);
    for (const ShownCell& cell : cells()) {
        const std::string path = cell.object->path();
        SCOPED_TRACE(path);
        // Each scroll gets the full amount of the entry, ten apiece, and not a share of ten.
        EXPECT_EQ(ui.labelText(path + "/Label_EtcItem_Count"), "[B]x10");
        EXPECT_FALSE(ui.active(path + "/Obj_Panel_EtcItem/Obj_Effect_Cash"))
            << "the expansion has no highlight";
        EXPECT_THROW(ui.tap(path), HarnessError);
    }
    // A finger on a scroll reaches the popup's close control behind it, not the scroll.
    const engine::Vec2 first = ui.position(cells().front().object->path());
    ui.touchDown(first);
    ui.touchUp(first);
    EXPECT_FALSE(info.gameObject().activeSelf());
    EXPECT_FALSE(ui.active(kPopup));

    // A grant that asks for touches leaves them on: a tap opens the good's info.
    ui.frames(1);
    Show({Good(DB_Item::ITEM_TYPE_GOLD_KEY, 2)}, {}, true);
    ui.tap(cells().front().object->path());
    EXPECT_TRUE(info.gameObject().activeSelf());
    ASSERT_NE(info.itemEtc, nullptr);
    EXPECT_EQ(info.itemEtc->itemID, DB_Item::ITEM_TYPE_GOLD_KEY);
    EXPECT_EQ(info.itemCount, 2);
}

TEST_F(PopUpAcheiveItemTest, CodesWithoutACellAddNoneAndAreLoggedWhenTheSystemLogIsOn) {
    testing_support::LogCapture log;
    OS_Support::LOG_SYSTEM = true;
    // Five entries of which only the gem has a cell, so four log lines are expected. The width
    // still comes from five entries: 160 times 6 is 960.
    Show({Good(DB_Item::ITEM_TYPE_GOLD_KEY_PIECE, 3), Good(DB_Item::ITEM_TYPE_EXP, 50),
          Good(DB_Item::ITEM_TYPE_ALL_RANDOM_SCROLL, 1), Good(DB_Item::ITEM_TYPE_GEM, 5),
          Good(DB_Item::ITEM_TYPE_NORMAL_GACHA_GEM, 1)});
    EXPECT_EQ(ShownGoodsCodes(popup()), std::vector<int32_t>{DB_Item::ITEM_TYPE_GEM});
    EXPECT_EQ(log.lines, std::vector<std::string>(4, "PopUpAcheiveItem -> Non Init() "));
    EXPECT_EQ(background().width, 960) << "they still count towards the size";
}

TEST_F(PopUpAcheiveItemTest, TwoEmptyListsLeaveThePopupAsItWas) {
    popup().ShowPopUp({}, {}, true, false, false);
    ui.frames(1);
    EXPECT_FALSE(ui.activeSelf(kPopup)) << "hidden stays hidden";
    EXPECT_TRUE(cells().empty());

    Show({Good(1, 30), Good(11, 2)});
    // Had this call resized the background for zero entries, the width would have dropped to the
    // 320 minimum; 480 shows that the call changed nothing.
    popup().ShowPopUp({}, {}, true, false, false);
    ui.frames(1);
    EXPECT_TRUE(ui.active(kPopup));
    EXPECT_EQ(cells().size(), 2u) << "shown keeps its cells";
    EXPECT_EQ(background().width, 480);
    EXPECT_FALSE(ui.activeSelf(std::string(kPopup) + "/Obj_Thankyou"));
    // The label's text is filled in even though its parent object stays hidden.
    EXPECT_EQ(ui.plainText(std::string(kPopup) + "/Obj_Thankyou/Label_Thankyou"), "Thank you");
}

TEST_F(PopUpAcheiveItemTest, ASecondGrantBeforeTheCloseAppendsAndTheCloseControlDestroysEveryCell) {
    // Within one call the goods come before the equipment, so the gem is cell 0 and the piece is
    // cell 1. The second call's three goods follow as cells 2 to 4.
    Show({Good(1, 30)}, {Piece(100000, 2, 3, 4)});
    Show({Good(0, 500), Good(12, 1), Good(10, 5)});
    const auto shown = cells();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].goodsCode, 1);
    ASSERT_NE(shown[1].equipment, nullptr);
    EXPECT_EQ(ui.labelText(shown[1].object->path() + "/Label_Upgrade"), "Lv 4");
    EXPECT_EQ((std::vector<int32_t>{shown[2].goodsCode, shown[3].goodsCode, shown[4].goodsCode}),
              (std::vector<int32_t>{0, 12, 10}));
    // Three entries give 160 times 4, or 640. Counting the first grant's gem as well would give
    // 800.
    EXPECT_EQ(background().width, 640) << "sized for the second list alone";
    const std::vector<std::string> order = ui.gridOrder(std::string(kPopup) + "/Obj_AcheiveItemGrid");
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[1], shown[1].object->name()) << "laid out in the order added";

    ui.tap(std::string(kPopup) + "/Button_Exit");
    ui.frames(1);
    EXPECT_FALSE(ui.activeSelf(kPopup));
    // Looks at the grid's own children, so a cell that was left behind would be found even with
    // the popup hidden.
    EXPECT_TRUE(popup().Obj_AcheiveItemGrid->children().empty());
}

TEST_F(PopUpAcheiveItemTest, ARealGrantOfAMixedListChangesTheProfileAndInventoryAndShowsExactlyItsCells) {
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    p.setCoin(100);
    p.setGem(0);
    // One helmet scroll beforehand shows that the grant adds to the count: 1 plus 2 gives 3, while
    // the sub-weapon scrolls end at 2.
    p.setUser_Scroll_Helmet(1);
    const int32_t goldKeyPieces = p.getGoldKeyPiece();
    const size_t owned = p.listEquipment.size();

    // The last entry carries an equipment code in the goods list. It becomes a single inventory
    // piece, whatever its amount of 23 suggests, and the experience entry gets no cell.
    DB_Item::Acheive_Completed(
        {Good(DB_Item::ITEM_TYPE_COIN, 300), Good(DB_Item::ITEM_TYPE_GEM, 30),
         Good(DB_Item::ITEM_TYPE_ALL_SCROLL, 2), Good(DB_Item::ITEM_TYPE_EXP, 5), Good(100002, 23)},
        false, true, false);
    ui.frames(1);
    EXPECT_EQ(p.getCoin(), 400);
    EXPECT_EQ(p.getGem(), 30);
    EXPECT_EQ(p.getUser_Scroll_Helmet(), 3);
    EXPECT_EQ(p.getUser_Scroll_Sub_Weapon(), 2);
    EXPECT_EQ(p.getGoldKeyPiece(), goldKeyPieces);
    // Stops the test here if nothing was added, because the next line takes a reference to the
    // last entry.
    ASSERT_EQ(p.listEquipment.size(), owned + 1);
    const DB_PlayerGameData::EquipmentEntry& made = p.listEquipment.back();
    EXPECT_EQ(made.item->iItemType, 100002);
    ASSERT_NE(made.cell.get(), nullptr);
    EXPECT_EQ(made.cell->gameObject().parent(),
              &ui.get<UIManagerMainCharacter>("UIManager (Main Character)").Grid_Character_Inventory->gameObject());
    EXPECT_EQ(made.cell->getEquipmentItem(), made.item);

    ASSERT_TRUE(ui.active(kPopup));
    const auto shown = cells();
    std::vector<int32_t> codes = {DB_Item::ITEM_TYPE_COIN, DB_Item::ITEM_TYPE_GEM};
    codes.insert(codes.end(), kScrolls.begin(), kScrolls.end());
    EXPECT_EQ(ShownGoodsCodes(popup()), codes);
    // Coin, gem and seven scrolls make nine goods cells, and the piece comes last as the tenth.
    ASSERT_EQ(shown.size(), codes.size() + 1);
    EXPECT_EQ(shown.back().equipment, made.item) << "the popup shows the inventory's own record";
    EXPECT_EQ(ui.labelText(shown[0].object->path() + "/Label_EtcItem_Count"), "[B]x300");
    // The equipment counts here because it arrived as a goods entry, unlike pieces passed in the
    // separate list. The experience counts too, though it has no cell: 160 times 6 is 960.
    EXPECT_EQ(background().width, 960) << "five entries";
    for (const ShownCell& cell : shown) EXPECT_THROW(ui.tap(cell.object->path()), HarnessError);
}

TEST_F(PopUpAcheiveItemTest, AFewGoodsLieInsideTheBackgroundUnderTheTitle) {
    // Four entries fit in one row, on a background 800 wide by the sizing rule.
    Show({Good(0, 300), Good(1, 30), Good(11, 2), Good(100, 5)}, {}, false, true);
    const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/acquired_items_popup.png";
    ui.screenshot(file);  // to look at
    const engine::UIRect frame = Rect(popup().Sprite_PopUp_BG->gameObject());
    const engine::UIRect title = Rect(popup().Label_PopUp_Title->gameObject());
    for (const ShownCell& cell : cells()) {
        const engine::UIRect r = Rect(*cell.object->Find("Sprite_BG"));
        // The edges may touch the frame but not cross it.
        EXPECT_TRUE(r.x >= frame.x && r.right() <= frame.right() && r.y >= frame.y && r.top() <= frame.top())
            << cell.object->path();
        // The y axis points up, so a cell lies under the title when its top is lower than the
        // title's bottom edge. The comparison is strict, so they may not even touch.
        EXPECT_LT(r.top(), title.y) << "below the title";
    }
    EXPECT_TRUE(title.top() <= frame.top() && title.y >= frame.y);
}

}  // namespace
