/*
 * Fills the merchant's popup with random offers and borrows the lobby's top bar while it is open.
 * ShowMerchantBuyItem clears the old cells, takes the bar, lets AddOffer draw saleNumber offers
 * into hidden cells and starts ShowPurchaseItem, which reveals and initialises them after a short
 * wait. The draws come from the profile's play stream, so their number and order matter to
 * whatever is drawn after them. OnDisable gives the bar back however the popup is deactivated;
 * Exit also hides it.
 */
#include "run/PopupPlayingBlackMerchant.h"

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "lobby/UIManagerMain.h"
#include "run/SC_BlackMerchant_Item.h"

namespace {

using Popup = PopupPlayingBlackMerchant;

const auto kMerchantData =
    engine::data::ComponentClass<Popup>("PopupPlayingBlackMerchant")
        .required("Label_Dark_Merchant_Title", &Popup::Label_Dark_Merchant_Title)
        .required("Label_Dark_Merchant_Title_Shadow", &Popup::Label_Dark_Merchant_Title_Shadow)
        .required("Label_DarkMerchant_Talk", &Popup::Label_DarkMerchant_Talk)
        .required("Label_Shop", &Popup::Label_Shop)
        .field("Prefab_BlackMerchant_Item", &Popup::Prefab_BlackMerchant_Item)
        .required("Grid_BuyList", &Popup::Grid_BuyList)
        .field("saleNumber", &Popup::saleNumber)
        .handler("Exit", &Popup::Exit);

// The stack goods by the draw 0 … 7: kits, then the seven scrolls.
constexpr std::array<int32_t, 8> kStackGoods = {
    DB_Item::ITEM_TYPE_RESURRECTION_KIT, DB_Item::ITEM_TYPE_SCROLL_WEAPON,
    DB_Item::ITEM_TYPE_SCROLL_ARMOR,     DB_Item::ITEM_TYPE_SCROLL_RING,
    DB_Item::ITEM_TYPE_SCROLL_HELMET,    DB_Item::ITEM_TYPE_SCROLL_BRACELET,
    DB_Item::ITEM_TYPE_SCROLL_NECKLACE,  DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON,
};

// The grade draw 1 … 3 as the 1-based grade: the third is the fourth grade.
constexpr int32_t kTopDrawnGrade = 3;
constexpr int32_t kTopGrade = 4;

}  // namespace

void PopupPlayingBlackMerchant::ShowMerchantBuyItem() {
    // The old cells are destroyed while the list still refers to them; clearing it first would
    // leave them in the grid.
    for (const auto& cell : Obj_MerchantBuyItemList)
        if (cell) scene().Destroy(cell.get());
    gameObject().SetActive(true);
    LendTopBar();
    Obj_MerchantBuyItemList.clear();

    const TD& td = TD::Ins();
    if (Label_Dark_Merchant_Title) Label_Dark_Merchant_Title->text = td.GAME_DARK_MERCHANT_TITLE;
    if (Label_Dark_Merchant_Title_Shadow)
        Label_Dark_Merchant_Title_Shadow->text = td.GAME_DARK_MERCHANT_TITLE;
    if (Label_DarkMerchant_Talk) Label_DarkMerchant_Talk->text = td.GAME_DARK_MERCHANT_TALK;
    sb = "[B]";
    sb += td.SHOP;
    if (Label_Shop) Label_Shop->text = sb;

    for (int32_t i = 0; i < saleNumber; ++i) AddOffer();
    StartCoroutine(ShowPurchaseItem());
}

void PopupPlayingBlackMerchant::AddOffer() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // The upper bound is exclusive: 0 to 5 are equipment kinds, and 6, equal to STACK_KIND, is a
    // stack.
    const int32_t kind = profile.RandomSeedPlay(0, EQUIPMENT_KIND_COUNT + 1);
    engine::GameObject* grid = Grid_BuyList ? &Grid_BuyList->gameObject() : nullptr;
    engine::GameObject* cell = Prefab_BlackMerchant_Item.Instantiate(scene(), grid);
    SC_BlackMerchant_Item* offer = cell ? cell->GetComponent<SC_BlackMerchant_Item>() : nullptr;
    // Stays hidden until ShowPurchaseItem activates it and runs its Init.
    if (cell) cell->SetActive(false);
    if (kind < STACK_KIND) {
        // Grade and code are drawn even when there is no cell to receive them, so a failed
        // instantiation does not shift the later draws of the stream.
        const int32_t grade = profile.RandomSeedPlay(1, 4);
        const int32_t code = profile.RandomSeedPlay(1, 5);
        // The kind is an offset from WEAPON: kind 3 gives the helmet. A grade draw of 2 stays 2,
        // while 3 becomes 4.
        if (offer)
            offer->equipmentItem = std::make_shared<SC_EquipmentItem>(
                DB_Item::UNEQUIPED, int32_t(DB_Item::ITEM_TYPE_EQUIPMENT::WEAPON) + kind,
                grade == kTopDrawnGrade ? kTopGrade : grade, code, 1);
    } else {
        // A draw of 0 is the resurrection kit, 1 the weapon scroll and 7 the sub weapon scroll.
        const int32_t good = profile.RandomSeedPlay(0, int32_t(kStackGoods.size()));
        if (offer) offer->etcItem = DB_Item::getItemEtc(kStackGoods[static_cast<size_t>(good)]);
    }
    if (!cell) return;
    cell->setName(std::to_string(Obj_MerchantBuyItemList.size()));  // list order is layout order
    Obj_MerchantBuyItemList.emplace_back(cell);
    if (Grid_BuyList) Grid_BuyList->Reposition();
}

engine::Task PopupPlayingBlackMerchant::ShowPurchaseItem() {
    co_await engine::WaitForSeconds(SHOW_DELAY_SECONDS);
    // Each cell fills itself as it shows, in list order: its own draws then
    // come in the order the offers were made, whatever order the scene would
    // run first frames in.
    for (const auto& cell : Obj_MerchantBuyItemList) {
        if (!cell) continue;
        cell->SetActive(true);
        if (auto* offer = cell->GetComponent<SC_BlackMerchant_Item>()) offer->Init();
    }
    if (Grid_BuyList) Grid_BuyList->Reposition();
}

void PopupPlayingBlackMerchant::Exit() {
    // Deactivating comes first: OnDisable puts the bar back under its lobby parent, and the lines
    // below then switch it off there. The bar is thus hidden in its own place, not as a child of
    // the popup.
    gameObject().SetActive(false);
    if (UIManagerMain* lobby = UIManagerMain::Ins(); lobby && lobby->Panel_Top_UI)
        lobby->Panel_Top_UI->SetActive(false);
}

void PopupPlayingBlackMerchant::OnDisable() {
    ReturnTopBar();
}

// Moves the bar only if switching it on is not enough to make it visible, which is the case when
// something above it is inactive.
void PopupPlayingBlackMerchant::LendTopBar() {
    UIManagerMain* lobby = UIManagerMain::Ins();
    engine::GameObject* bar = lobby ? lobby->Panel_Top_UI.get() : nullptr;
    if (!bar) return;
    bar->SetActive(true);
    engine::GameObject* home = bar->parent();
    // The lentBar_ test also covers a second show while the bar is already here: without it the
    // popup itself could be recorded as the bar's home.
    if (lentBar_ || bar->activeInHierarchy() || !home) return;  // the lobby shows it itself
    lentBar_ = bar;
    barHome_ = home;
    // Remembers the place among the siblings, so that the bar returns to the same position: as the
    // third child it gets index 2.
    barIndex_ = 0;
    while (barIndex_ < home->childCount() && home->child(barIndex_) != bar) ++barIndex_;
    bar->setParent(&gameObject());
    auto* own = gameObject().GetComponent<engine::UIPanel>();
    // The bar's own depth is saved before it is overwritten with one above the popup's: a popup at
    // depth 10 puts the bar at 11.
    if (auto* panel = bar->GetComponent<engine::UIPanel>(); panel && own) {
        barDepth_ = panel->depth;
        panel->depth = own->depth + 1;
    }
}

void PopupPlayingBlackMerchant::ReturnTopBar() {
    // The pointers are taken before the references are emptied. Emptying them makes a repeated
    // call do nothing and lets the next show lend the bar afresh.
    engine::GameObject* bar = lentBar_.get();
    engine::GameObject* home = barHome_.get();
    lentBar_ = {};
    barHome_ = {};
    // Nothing was lent, or the bar or its former parent no longer exists.
    if (!bar || !home) return;
    if (auto* panel = bar->GetComponent<engine::UIPanel>()) panel->depth = barDepth_;
    bar->setParent(home);
    // Follows setParent because the index counts among the children of the restored parent.
    bar->setSiblingIndex(barIndex_);
}
