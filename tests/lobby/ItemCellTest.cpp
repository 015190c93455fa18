// Given an equipment or goods cell made from its template in a list panel,
// when it is filled, refilled, released or pressed, then it shows its record
// (picture fitted to its longer side, kind icon, grade frames, level or count)
// and keeps a new item's highlight above the list until its info popup opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/DB_Item_Grade_Color.h"
#include "catalogue/ItemBase.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PopUpMainCharacterEquipmentInfo.h"
#include "lobby/PopUpMainCharacterEquipmentMix.h"
#include "lobby/PopUpMainCharacterEtcItemInfo.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_EtcItem.h"
#include "lobby/UIManagerMainCharacter.h"
#include "support/EquipmentFixture.h"

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;
// Plain int32_t codes, so they go straight into Item(); the test over the seven kinds casts its
// Kind values for the same parameter.
constexpr int32_t WEAPON = 100000, ARMOR = 100001, RING = 100002;
// Highlights are expected at 8 (particles) and 9 (holder's panel). A depth other than 0 shows that
// these orders come from the list.
constexpr int LIST_DEPTH = 7;

// SetUp builds a small character screen by hand: the screen object with three closed popups, and a
// list panel whose row holds one equipment cell and one goods cell. The tests fill the cells
// through Init, Equip and UnEquip, then read the widgets, the popups or the profile.
class ItemCellTest : public testing_support::EquipmentTest {
  protected:
    void SetUp() override {
        EquipmentTest::SetUp();
        // No test hands the screen to a cell, yet presses on a cell have to reach it, so the host
        // bears the object name that the screen class itself declares.
        engine::GameObject* host = scene().CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME));
        screen = host->AddComponent<UIManagerMainCharacter>();
        screen->popUpMainCharacterEquipmentInfo = Popup<PopUpMainCharacterEquipmentInfo>("EquipmentInfo");
        screen->popUpMainCharacterEtcItemInfo = Popup<PopUpMainCharacterEtcItemInfo>("EtcItemInfo");
        screen->popupEquipmentMix = Popup<PopUpMainCharacterEquipmentMix>("EquipmentMix");
        list = scene().CreateGameObject("List");
        listPanel = list->AddComponent<engine::UIPanel>();
        listPanel->depth = LIST_DEPTH;
        listPanel->sortingLayerName = "Popup";
        engine::GameObject* row =
            scene().CreateGameObject("Row", list);  // the panel lies above the cell's parent
        equipment = scene().Instantiate(QVConfig::URL_INVENTORY_ITEM_SLOT, row)->GetComponent<SC_Equipment>();
        goods = scene().Instantiate(QVConfig::URL_ETC_ITEM_SLOT, row)->GetComponent<SC_EtcItem>();
    }
    // The atlas registry is shared by the whole process: a one-picture Atlas_Equipment left by the
    // fitting test would still be there for the tests that follow.
    void TearDown() override {
        engine::atlases().clear();  // the pictures of a test; the game's atlases load again on use
        EquipmentTest::TearDown();
    }

    // The object is switched off before its component goes on, so a popup found active later was
    // opened by the cell under test.
    template <class T>
    T* Popup(const char* name) {
        engine::GameObject* object = scene().CreateGameObject(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    // Pictures of the given native sizes in the atlases the catalogue entries name.
    static void AddPictures(const std::string& atlas, const std::vector<engine::AtlasSprite>& pictures) {
        // Names and sizes are enough, as the tests look at the fitted size and not at pixels. The
        // fitting test adds the same atlas name again for each blade and expects the newest size,
        // so a later add has to replace an earlier one.
        engine::atlases().add(engine::Atlas{atlas, "", pictures});
    }
    // Grade and code count from 0 here, while the record's constructor takes them from 1:
    // Item(WEAPON, 2, 4, 1) passes 3 and 5. The tests then expect grade 2 and weapon type 5 in the
    // profile.
    static std::shared_ptr<SC_EquipmentItem> Item(int32_t kind, int32_t grade, int32_t code, int32_t level,
                                                  int32_t state = DB_Item::UNEQUIPED) {
        return std::make_shared<SC_EquipmentItem>(state, kind, grade + 1, code + 1, level, 1);
    }
    // The highlight's particle renderers.
    static std::vector<engine::Renderer*> Particles(engine::GameObject& effect) {
        return effect.GetComponentsInChildren<engine::Renderer>(true);
    }
    // Null means that the holder has no panel at the moment. The highlight brings one, and it is
    // gone a frame after the info popup has opened.
    static engine::UIPanel* HolderPanel(const engine::GameObject& holder) {
        return holder.GetComponent<engine::UIPanel>();
    }

    // These point at objects made in the scene by SetUp; the fixture does not delete them.
    UIManagerMainCharacter* screen = nullptr;
    engine::GameObject* list = nullptr;
    engine::UIPanel* listPanel = nullptr;
    SC_Equipment* equipment = nullptr;
    SC_EtcItem* goods = nullptr;
};

TEST_F(ItemCellTest, ANewItemsHighlightStaysThroughRefillsUntilItsInfoPopupOpensOnce) {
    engine::GameObject& effect = *equipment->Obj_Effect_Cash;
    engine::GameObject& holder = *equipment->Obj_Panel_EtcItem;
    // One record serves the whole test, so the highlight's end is tied to this item in this cell
    // and not to a change of item.
    const auto item = Item(WEAPON, 0, 0, 1);
    ASSERT_FALSE(effect.activeSelf()) << "the template's highlight starts off";
    equipment->Init(item, false);
    EXPECT_FALSE(effect.activeSelf()) << "a fill without the effect leaves it off";

    equipment->Init(item, true);
    ASSERT_TRUE(effect.activeSelf());
    ASSERT_NE(HolderPanel(holder), nullptr);
    // The cell keeps its own reference to the panel, and it must be the one that really sits on
    // the holder.
    EXPECT_EQ(equipment->Panel_EtcItem.get(), HolderPanel(holder));
    // Drawn above the list: particles at its depth + 1, the holder's panel at + 2.
    EXPECT_TRUE(HolderPanel(holder)->useSortingOrder);
    EXPECT_EQ(HolderPanel(holder)->depth, LIST_DEPTH + 2);
    EXPECT_EQ(HolderPanel(holder)->sortingOrder, LIST_DEPTH + 2);
    // An empty particle list would let the loop below pass without checking a thing.
    ASSERT_FALSE(Particles(effect).empty());
    for (const engine::Renderer* particle : Particles(effect))
        EXPECT_EQ(particle->sortingOrder, LIST_DEPTH + 1);

    // Later fills without the effect, and the refill when the cell shows again.
    equipment->Init(item, false);
    // Hiding and showing the cell makes it refill itself without a call from the test. That path
    // must keep the highlight just as a plain Init does.
    equipment->gameObject().SetActive(false);
    frames(1);
    equipment->gameObject().SetActive(true);
    frames(1);
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_EQ(holder.GetComponents<engine::UIPanel>().size(), 1u)
        << "one panel, however often it is refilled";

    equipment->ShowPopUpItemInfo();
    PopUpMainCharacterEquipmentInfo& info = *screen->popUpMainCharacterEquipmentInfo;
    EXPECT_TRUE(info.gameObject().activeSelf());
    EXPECT_EQ(info.scEquipmentThis.get(), equipment);
    // The popup gets both the cell and the cell's own record, not a copy, so a change made through
    // one is seen through the other.
    EXPECT_EQ(info.scEquipmentItemThis, item);
    EXPECT_FALSE(effect.activeSelf());
    // The effect is off at once, but the panel is looked for only after a frame has passed.
    // Checking earlier would tie the test to the moment of removal.
    frames(1);
    EXPECT_EQ(HolderPanel(holder), nullptr);

    equipment->Init(item, false);
    EXPECT_FALSE(effect.activeSelf()) << "the highlight was shown once; refills keep it off";
}

TEST_F(ItemCellTest, EachKindShowsItsIconAndReleasingShowsItsEmptyFrameAndTheNullPicture) {
    struct Row {
        Kind kind;
        const char* icon;
        const char* emptyFrame;
    };
    const Row rows[] = {
        {Kind::WEAPON, "ui_icon_s_weapon", "inventory_ui_icon_weapon_01"},
        {Kind::ARMOR, "ui_icon_s_armor", "inventory_ui_icon_armor_01"},
        {Kind::RING, "ui_icon_s_accessory", "inventory_ui_icon_ring_01"},
        {Kind::HELMET, "ui_icon_s_helmet", "inventory_ui_icon_helmet_01"},
        {Kind::BRACELET, "ui_icon_s_bracelet", "inventory_ui_icon_gauntlet_01"},
        {Kind::NECKLACE, "ui_icon_s_necklace", "inventory_ui_icon_necklace_01"},
        {Kind::SUB_WEAPON, "ui_icon_s_subweapon", "inventory_ui_icon_subweapon_01"},
    };
    // One cell goes through the seven kinds in turn, so each Equip also has to overwrite what the
    // row before left in the widgets.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.icon);
        const auto item = Item(static_cast<int32_t>(row.kind), 2, 1, 4);
        equipment->Equip(item, DB_Item::EQUIPED);
        EXPECT_EQ(equipment->Sprite_Type_Icon->spriteName, row.icon);
        EXPECT_EQ(equipment->Label_Upgrade->text, "Lv 4");

        equipment->UnEquip();
        // The release writes to the record before the cell lets go of it; the test's own pointer
        // keeps the record alive for this look.
        EXPECT_EQ(item->iItemEquiped, DB_Item::UNEQUIPED);
        EXPECT_EQ(equipment->getEquipmentItem(), nullptr);
        EXPECT_EQ(equipment->Sprite_Frame->spriteName, row.emptyFrame);
        EXPECT_EQ(equipment->Sprite_Frame_FG->atlas, "");
        EXPECT_EQ(equipment->Sprite_Frame_FG->spriteName, "");
        EXPECT_EQ(equipment->Sprite_Icon->spriteName, DB_Item::ITEM_ICON_NULL);
        EXPECT_EQ(equipment->Sprite_Icon->atlas, DB_Item::GRADE_COLOR_ATLAS)
            << "the atlas of the empty picture";
        EXPECT_EQ(equipment->Label_Upgrade->text, "");
    }
    // The empty frame is chosen by the kind of the record being released. With no record there is
    // nothing to choose by, so the frame of the last row, the sub weapon's, has to stay.
    equipment->UnEquip();  // an empty cell stays as it is
    EXPECT_EQ(equipment->Sprite_Frame->spriteName, "inventory_ui_icon_subweapon_01");
}

TEST_F(ItemCellTest, ARingShowsTheFramesOfItsGradeAndItsLevel) {
    const auto ring = Item(RING, 3, 2, 7);
    equipment->Init(ring, false);
    EXPECT_EQ(equipment->Sprite_Type_Icon->spriteName, DB_Item::ITEM_ICON_RING);
    EXPECT_EQ(equipment->Sprite_Frame->atlas, DB_Item::GRADE_COLOR_ATLAS);
    EXPECT_EQ(equipment->Sprite_Frame->spriteName, "item_ui_epic_bg_01");
    EXPECT_EQ(equipment->Sprite_Frame_FG->atlas, DB_Item::GRADE_COLOR_ATLAS);
    EXPECT_EQ(equipment->Sprite_Frame_FG->spriteName, "item_ui_epic_bg_02");
    EXPECT_EQ(equipment->Sprite_Icon->atlas, "Atlas_Equipment");
    // For grade 3 and code 2 the sum is 12 + 2 + 1 = 15, so the picture is icon_15.
    EXPECT_EQ(equipment->Sprite_Icon->spriteName, "icon_" + std::to_string(4 * 3 + 2 + 1))
        << "ring entry 15, grade 3";
    EXPECT_EQ(equipment->Label_Upgrade->text, "Lv 7");
    EXPECT_EQ(equipment->getEquipmentItem(), ring) << "the cell shows the record, it does not copy it";
}

// Only a worn item reaches the profile: Init with an unworn weapon leaves the values alone, Equip
// with EQUIPED sets them and UnEquip puts both back to 0.
TEST_F(ItemCellTest, AWornWeaponWritesTheProfilesWeaponValuesAndReleasesClearThem) {
    DB_PlayerGameData& p = profile();
    equipment->Init(Item(WEAPON, 2, 4, 1), false);
    EXPECT_EQ(p.Equip_Item_Weapon_Type, 0) << "an unworn weapon writes nothing";
    equipment->Equip(Item(WEAPON, 2, 4, 1), DB_Item::EQUIPED);
    // Stored as code + 1, so code 4 gives 5 and 0 is left to mean that no weapon is worn. The
    // grade has no such gap: 0 is also the lowest grade, so the type has to be asked first.
    EXPECT_EQ(p.Equip_Item_Weapon_Type, 5) << "code + 1";
    EXPECT_EQ(p.Equip_Item_Weapon_Grade, 2);
    equipment->UnEquip();
    EXPECT_EQ(p.Equip_Item_Weapon_Type, 0);
    EXPECT_EQ(p.Equip_Item_Weapon_Grade, 0);

    // Set by hand to a value that the armor below (code 0) would not give, so the 0 at the end
    // shows the release at work.
    p.Equip_Item_Armor_Type = 3;
    equipment->Equip(Item(ARMOR, 0, 0, 1), DB_Item::EQUIPED);
    equipment->UnEquip();
    EXPECT_EQ(p.Equip_Item_Armor_Type, 0);
}

TEST_F(ItemCellTest, PicturesFitTheirLongerSideTo65ForEquipmentAnd100ForScrollsElse50) {
    struct Case {
        const char* what;
        int32_t goodsCode;  // -1: an equipment cell showing weapon entry 1
        int width, height;  // native
        int fittedWidth, fittedHeight;
    };
    // The longer side takes the limit and the other keeps the ratio: 130x52 is scaled by 65/130 to
    // 65x26, and 40x104 by 65/104 to 25x65. Small pictures grow too: 26x13 times 2.5 is 65x32.5,
    // and the half rounds up to 33.
    const Case cases[] = {
        {"a wide blade", -1, 130, 52, 65, 26},
        {"a tall blade", -1, 40, 104, 25, 65},
        {"a square blade", -1, 90, 90, 65, 65},
        {"a small blade grows", -1, 26, 13, 65, 33},
        {"a wide scroll", DB_Item::ITEM_TYPE_SCROLL_WEAPON, 80, 40, 100, 50},
        {"a tall scroll", DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON, 40, 80, 50, 100},
        {"a tall key", DB_Item::ITEM_TYPE_SILVER_KEY, 30, 60, 25, 50},
        {"a wide coin", DB_Item::ITEM_TYPE_COIN, 200, 100, 50, 25},
        {"all scrolls are not an upgrade scroll", DB_Item::ITEM_TYPE_ALL_SCROLL, 80, 40, 50, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::UISprite* picture = nullptr;
        if (c.goodsCode < 0) {
            // The picture has to be in the atlas before Init, which works from its native size.
            // icon_1 is what a weapon of grade 0 and code 0 shows.
            AddPictures("Atlas_Equipment", {{.name = "icon_1", .width = c.width, .height = c.height}});
            equipment->Init(Item(WEAPON, 0, 0, 1), false);
            picture = equipment->Sprite_Icon.get();
        } else {
            AddPictures(
                "Atlas_Goods",
                {{.name = "goods_" + std::to_string(c.goodsCode), .width = c.width, .height = c.height}});
            goods->Init(DB_Item::getItemEtc(c.goodsCode), 1, false);
            picture = goods->Sprite_EtcItem_Icon.get();
        }
        EXPECT_EQ(picture->width, c.fittedWidth);
        EXPECT_EQ(picture->height, c.fittedHeight);
    }
}

TEST_F(ItemCellTest, AGoodsCellShowsACopyOfItsEntryWithTheCountAndOpensItsInfo) {
    const auto entry = DB_Item::getItemEtc(DB_Item::ITEM_TYPE_SILVER_KEY);
    goods->Init(entry, 12, false);
    EXPECT_EQ(goods->Label_EtcItem_Count->text, "[B]x12");
    ASSERT_NE(goods->itemEtc, nullptr);
    // The pointers differ but the item code is the same, so the shared catalogue entry is not what
    // the cell holds.
    EXPECT_NE(goods->itemEtc, entry) << "a copy of the entry";
    EXPECT_EQ(goods->itemEtc->itemID, DB_Item::ITEM_TYPE_SILVER_KEY);
    EXPECT_EQ(goods->Sprite_EtcItem_Icon->atlas, "Atlas_Goods");
    EXPECT_EQ(goods->Sprite_EtcItem_Icon->spriteName, "goods_11");

    goods->ShowPopUpEtcItemInfo();
    PopUpMainCharacterEtcItemInfo& info = *screen->popUpMainCharacterEtcItemInfo;
    EXPECT_TRUE(info.gameObject().activeSelf());
    // Here the pointer is shared: the popup works on the cell's copy and gets the count beside it.
    EXPECT_EQ(info.itemEtc, goods->itemEtc);
    EXPECT_EQ(info.itemCount, 12);
}

// Goods cells keep no memory of a highlight. The flag of the latest Init decides alone, so a
// caller that refills the cell must pass true again to keep it lit.
TEST_F(ItemCellTest, AGoodsHighlightFollowsEveryFillOnTheListsSortingLayer) {
    engine::GameObject& effect = *goods->Obj_Effect_Cash;
    engine::GameObject& holder = *goods->Obj_Panel_EtcItem;
    const auto entry = DB_Item::getItemEtc(DB_Item::ITEM_TYPE_GEM);
    goods->Init(entry, 80, true);
    ASSERT_TRUE(effect.activeSelf());
    ASSERT_NE(HolderPanel(holder), nullptr);
    EXPECT_EQ(HolderPanel(holder)->sortingLayerName, "Popup");
    EXPECT_EQ(HolderPanel(holder)->depth, LIST_DEPTH + 2);
    EXPECT_EQ(HolderPanel(holder)->sortingOrder, LIST_DEPTH + 2);
    for (const engine::Renderer* particle : Particles(effect)) {
        EXPECT_EQ(particle->sortingOrder, LIST_DEPTH + 1);
        EXPECT_EQ(particle->sortingLayerName, "Popup");
    }
    goods->Init(entry, 80, false);
    EXPECT_FALSE(effect.activeSelf()) << "unlike an equipment cell's, it ends with the next plain fill";
    goods->Init(entry, 80, true);
    EXPECT_TRUE(effect.activeSelf());
    // Going on, off and on again must not pile up panels on the holder.
    EXPECT_EQ(holder.GetComponents<engine::UIPanel>().size(), 1u);
}

TEST_F(ItemCellTest, ActivationUpgradeAndTheFusionButtonReachTheCharacterScreen) {
    const auto item = Item(ARMOR, 1, 0, 2);
    equipment->Init(item, false);
    // The cell stands in the armor slot; the slot's mark and the sort label show
    // what the screen refreshed.
    screen->Equip_Armor = equipment;
    screen->Obj_Euipqment_Armor_Upgrade_Mark = scene().CreateGameObject("Mark");
    // The mark starts off and the scrolls are plentiful, so finding it on later means that the
    // screen has looked at the slot again.
    screen->Obj_Euipqment_Armor_Upgrade_Mark->SetActive(false);
    screen->Label_User_Item_Sort = scene().CreateGameObject("Sort")->AddComponent<engine::UILabel>();
    profile().setUser_Scroll_Armor(1000);
    item->iItemLevel = 6;  // changed elsewhere, shown the next time the cell shows
    // No frame runs between the two calls or before the check, so the refill has to happen inside
    // SetActive itself.
    equipment->gameObject().SetActive(false);
    equipment->gameObject().SetActive(true);
    EXPECT_EQ(equipment->Label_Upgrade->text, "Lv 6");
    EXPECT_TRUE(screen->Obj_Euipqment_Armor_Upgrade_Mark->activeSelf()) << "the upgrade marks are refreshed";

    item->iItemLevel = 7;
    // Upgrade does not raise the level here: the record already says 7 and the label must say 7,
    // not 8. The call redraws the cell and has the screen rewrite its texts.
    equipment->Upgrade();
    EXPECT_EQ(equipment->Label_Upgrade->text, "Lv 7");
    EXPECT_EQ(screen->Label_User_Item_Sort->text, TD::Ins().ITEM_SORT_SLOT) << "the item texts are rewritten";

    equipment->PressMixEquipmentItem();
    EXPECT_EQ(screen->popupEquipmentMix->lastSelected.get(), equipment);
    // Exactly one selection, so one press is not reported twice.
    EXPECT_EQ(screen->popupEquipmentMix->selections, 1);
}

// Sprite names are plain strings that no compiler checks, so a misspelt one would show up only on
// screen. This runs without the fixture, against the game's own atlas.
TEST(ItemCellSprites, EverySpriteTheCellsNameInCodeHasItsPictureInTheUIAtlas) {
    const engine::Atlas& ui = engine::atlases().get(DB_Item::GRADE_COLOR_ATLAS);
    std::vector<std::string_view> names = {
        DB_Item::ITEM_ICON_WEAPON,
        DB_Item::ITEM_ICON_ARMOR,
        DB_Item::ITEM_ICON_RING,
        DB_Item::ITEM_ICON_HELMET,
        DB_Item::ITEM_ICON_BRACELET,
        DB_Item::ITEM_ICON_NECKLACE,
        DB_Item::ITEM_ICON_SUB_WEAPON,
        DB_Item::ITEM_ICON_NULL,
        QVConfig::EQUIPMENT_WEAPON_BASE_FREAME,
        QVConfig::EQUIPMENT_ARMOR_BASE_FREAME,
        QVConfig::EQUIPMENT_RING_BASE_FREAME,
        QVConfig::EQUIPMENT_HELMET_BASE_FREAME,
        QVConfig::EQUIPMENT_BRACELET_BASE_FREAME,
        QVConfig::EQUIPMENT_NECKLACE_BASE_FREAME,
        QVConfig::EQUIPMENT_SUBWEAPON_BASE_FREAME,
    };
    // Each grade adds two names, the frame behind the picture and the one before it. Both are
    // looked up in the same atlas, so the entry's atlas name is checked first.
    for (const DB_Item_Grade_Color& frame : DB_Item::getItemGradeColor()) {
        EXPECT_EQ(frame.targetAtlas, ui.name);
        names.push_back(frame.target_BG_SpriteName);
        names.push_back(frame.target_FG_SpriteName);
    }
    for (std::string_view name : names) EXPECT_NE(ui.find(name), nullptr) << name;
}

}  // namespace
