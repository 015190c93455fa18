#pragma once
// The game's scene with the lobby open on its character tab, as the title
// leaves it once the profile is loaded, on a fresh store; items are owned as
// a reward adds them (a cell under the real inventory grid, refreshed and
// saved). The game's catalogue loads on first use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "harness/UIHarness.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"

namespace testing_support {

inline const std::string kLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
inline const std::string kCharacterPanel = kLobby + "/Panel_Main_Character";
inline const std::string kEquipmentPart = kCharacterPanel + "/Obj_Character/Part_Equipment";
inline const std::string kInventoryPart = kCharacterPanel + "/Obj_Character/Part_Inventory";
inline const std::string kStatsPart = kCharacterPanel + "/Obj_Character/Part_Stats";
inline const std::string kInventoryContent = kInventoryPart + "/Scroll_Inventory/Content";
inline const std::string kInventoryGrid = kInventoryContent + "/Grid_Character_Inventory";
inline const std::string kSplitLine = kInventoryContent + "/Obj_Character_Inventory_SplitLine";
inline const std::string kGoodsGrid = kSplitLine + "/Grid_Character_Scroll";
inline const std::string kHeroFigure = kCharacterPanel + "/Hero/Trs_Character";
inline const std::string kLeftColumn = kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet/Grid_LeftButton";
inline const std::string kBottomBar = kLobby + "/Panel_Bot_UI";
inline const std::string kSkinBar = kLobby + "/Panel_SkinBot_UI";

class CharacterTabTest : public testing::Test {
  protected:
    static constexpr int32_t WEAPON = 100000, ARMOR = 100001, RING = 100002, HELMET = 100003,
                             BRACELET = 100004, NECKLACE = 100005, SUB_WEAPON = 100006;

    void SetUp() override {
        DB_PlayerGameData::isLoaded = true;
        ui.find(kLobby).SetActive(true);
        lobby().PressTabButton_Character();
        ui.frames(2);
    }
    void TearDown() override {
        DB_PlayerGameData::isLoaded = false;
        ItemSystem::ItemSystemUtility::UnloadItemDatabase();
        DB_Item::ClearCatalogueLists();
        TD::Release();
    }

    UIManagerMain& lobby() const { return *UIManagerMain::Ins(); }
    UIManagerMainCharacter& tab() const { return *UIManagerMainCharacter::Ins(); }
    DB_PlayerGameData& profile() const { return DB_PlayerGameData::Ins(); }

    // An owned item as a reward adds it; grade and code 0-based.
    std::shared_ptr<SC_EquipmentItem> Own(int32_t kind, int32_t grade, int32_t code, int32_t level,
                                          int32_t state = DB_Item::UNEQUIPED) {
        return profile().AddEquipmentItemFromGetting(state, kind, grade + 1, code + 1, level, true);
    }
    // The inventory cell of an owned item.
    SC_Equipment* CellOf(const std::shared_ptr<SC_EquipmentItem>& item) const {
        for (const auto& entry : profile().listEquipment)
            if (entry.item == item) return entry.cell.get();
        return nullptr;
    }
    bool Shown(const std::shared_ptr<SC_EquipmentItem>& item) const {
        SC_Equipment* cell = CellOf(item);
        return cell && cell->gameObject().activeInHierarchy();
    }
    // The records of the grid's shown cells in the order it lays them out.
    std::vector<SC_EquipmentItem*> GridItems() const {
        std::vector<SC_EquipmentItem*> items;
        for (engine::GameObject* cell : tab().Grid_Character_Inventory->GetChildList())
            items.push_back(cell->GetComponent<SC_Equipment>()->equipmentItem.get());
        return items;
    }
    std::string StoredInventory() { return ui.profileStore().getString("U1INVENTORY_ITEM", "<none>"); }

    ui_harness::UIHarness ui;
};

}  // namespace testing_support
