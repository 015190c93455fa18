/*
 * Fills and empties the popup that lists received items. ShowPopUp sizes the background from the
 * goods list, makes the cells of both lists through AddCell and lays the grid out once at the end.
 * Exit takes the cells away again. The cells are kept nowhere but under the grid object, so its
 * children are the popup's whole record of what it shows.
 */
#include "lobby/PopUpAcheiveItem.h"

#include <algorithm>
#include <string>

#include "catalogue/DB_Item.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_EtcItem.h"
#include "platform/OS_Support.h"

namespace {

using Popup = PopUpAcheiveItem;

// The strings are the names under which the scene data reaches these members and the Exit handler,
// so they have to change together with the data.
const auto kPopupData = engine::data::ComponentClass<Popup>("PopUpAcheiveItem")
                            .required("Sprite_PopUp_BG", &Popup::Sprite_PopUp_BG)
                            .required("Label_PopUp_Title", &Popup::Label_PopUp_Title)
                            .required("Obj_AcheiveItemGrid", &Popup::Obj_AcheiveItemGrid)
                            .required("Obj_Thankyou", &Popup::Obj_Thankyou)
                            .required("Label_Thankyou", &Popup::Label_Thankyou)
                            .handler("Exit", &Popup::Exit);

}  // namespace

// The scroll codes are tested as one inclusive range from weapon to sub-weapon, so a code placed
// between those two would count as having a cell.
bool PopUpAcheiveItem::HasGoodsCell(int32_t itemCode) {
    switch (itemCode) {
        case DB_Item::ITEM_TYPE_COIN:
        case DB_Item::ITEM_TYPE_GEM:
        case DB_Item::ITEM_TYPE_GEM_PIECE:
        case DB_Item::ITEM_TYPE_RESURRECTION_KIT:
        case DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE:
        case DB_Item::ITEM_TYPE_ACTIONPOINT:
        case DB_Item::ITEM_TYPE_SILVER_KEY:
        case DB_Item::ITEM_TYPE_SILVER_KEY_PIECE:
        case DB_Item::ITEM_TYPE_GOLD_KEY:
        case DB_Item::ITEM_TYPE_TARGET_RANDOM_SCROLL:
            return true;
        default:
            return itemCode >= DB_Item::ITEM_TYPE_SCROLL_WEAPON &&
                   itemCode <= DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON;
    }
}

engine::GameObject* PopUpAcheiveItem::AddCell(std::string_view templatePath, bool isTouch) {
    // A missing grid and a template that gives nothing both end in null, so callers test the cell
    // before asking it for its class.
    if (!Obj_AcheiveItemGrid) return nullptr;
    engine::GameObject* cell = scene().Instantiate(templatePath, Obj_AcheiveItemGrid.get());
    if (!cell) return nullptr;
    if (!isTouch)
        for (engine::TouchArea* area : cell->GetComponentsInChildren<engine::TouchArea>(true))
            area->setEnabled(false);
    return cell;
}

void PopUpAcheiveItem::AddGoodsCell(int32_t itemCode, int32_t amount, bool isTouch, bool isEffect) {
    engine::GameObject* cell = AddCell(QVConfig::URL_ETC_ITEM_SLOT, isTouch);
    if (SC_EtcItem* goods = cell ? cell->GetComponent<SC_EtcItem>() : nullptr)
        goods->Init(DB_Item::getItemEtc(itemCode), amount, isEffect);
}

void PopUpAcheiveItem::ShowPopUp(
    const std::vector<AcheiveItem>& acheiveItemList,
    const std::vector<std::shared_ptr<SC_EquipmentItem>>& acheiveEquipmentItemList, bool popUpActive,
    bool isTouch, bool isCashItem) {
    const TD& td = TD::Ins();
    // The thank-you line is reset even for two empty lists; visibility, title, size and cells
    // change only past the test below.
    if (Obj_Thankyou) Obj_Thankyou->SetActive(false);
    if (Label_Thankyou) Label_Thankyou->text = td.THANK_YOU;
    if (acheiveItemList.empty() && acheiveEquipmentItemList.empty()) return;

    // With popUpActive false the popup is hidden, yet its cells are still made and stay under the
    // grid.
    gameObject().SetActive(popUpActive);
    if (Label_PopUp_Title) Label_PopUp_Title->text = td.GAIN;
    const int32_t n = static_cast<int32_t>(acheiveItemList.size());
    if (Sprite_PopUp_BG) {
        // Three goods give 3 x 160 + 160 = 640 wide and, as 2 / 6 is 0, 320 high. Seven give 1280,
        // held to 1000, and 6 / 6 x 160 + 320 = 480 high. With equipment alone n is 0: the width
        // of 160 is raised to 320, and -1 / 6 truncates to 0, so the height stays 320.
        Sprite_PopUp_BG->setDimensions(
            std::clamp(n * CELL_SIZE + CELL_SIZE, BG_MIN, BG_MAX_WIDTH),
            std::clamp((n - 1) / CELLS_PER_ROW * CELL_SIZE + BG_MIN, BG_MIN, BG_MAX_HEIGHT));
        // The title keeps to the top edge of the background as it grows.
        if (Label_PopUp_Title) {
            // At a height of 480 the top is at 240 and the title goes to y = 195; its x and z are
            // kept.
            engine::Transform& at = Label_PopUp_Title->transform();
            const engine::Vec3 p = at.localPosition();
            const float top = static_cast<float>(Sprite_PopUp_BG->height) * 0.5f;
            at.setLocalPosition({p.x, top - static_cast<float>(TITLE_INSET), p.z});
        }
    }

    for (const AcheiveItem& item : acheiveItemList) {
        const int32_t code = item.acheiveItemSubType;
        if (HasGoodsCell(code)) {
            AddGoodsCell(code, item.value, isTouch, isCashItem);
        } else if (code == DB_Item::ITEM_TYPE_ALL_SCROLL) {
            // An all-scrolls entry of value 2 hands 2 to each scroll kind's cell. The highlight is
            // off for these cells, whatever isCashItem says.
            for (int32_t scroll = DB_Item::ITEM_TYPE_SCROLL_WEAPON;
                 scroll <= DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON; ++scroll)
                AddGoodsCell(scroll, item.value, isTouch, false);
        } else if (OS_Support::LOG_SYSTEM) {
            // An entry without a cell is skipped and the loop goes on; it leaves a trace only when
            // logging is switched on.
            engine::DiagnosticLog::error("PopUpAcheiveItem -> Non Init() ");
        }
    }
    for (const std::shared_ptr<SC_EquipmentItem>& piece : acheiveEquipmentItemList) {
        engine::GameObject* cell = AddCell(QVConfig::URL_INVENTORY_ITEM_SLOT, isTouch);
        if (SC_Equipment* equipment = cell ? cell->GetComponent<SC_Equipment>() : nullptr)
            equipment->Init(piece, false);
    }
    // The layout waits until all cells exist, so one pass places the goods and the equipment
    // together.
    if (engine::UIGrid* grid =
            Obj_AcheiveItemGrid ? Obj_AcheiveItemGrid->GetComponent<engine::UIGrid>() : nullptr)
        grid->Reposition();
}

void PopUpAcheiveItem::Exit() {
    // Everything under the grid object counts as a cell, so any other child put there would be
    // destroyed too.
    if (Obj_AcheiveItemGrid)
        for (const auto& cell : Obj_AcheiveItemGrid->children()) scene().Destroy(cell.get());
    gameObject().SetActive(false);
}
