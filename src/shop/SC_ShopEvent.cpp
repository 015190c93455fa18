/*
 * Shows the next chapter-limited package as an event offer. Init only starts Rebuild, which clears
 * the grid, uses the profile's bought count as the index of the package to show, fills the reward
 * cells, contents line and prices, and lays the grid out after a short wait.
 */
#include "shop/SC_ShopEvent.h"

#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "shop/SC_ShopEventItem.h"

namespace {

using E = SC_ShopEvent;
const auto kShopEventData =
    engine::data::ComponentClass<E>("SC_ShopEvent")
        .required("Label_Main_Shop_Event_Sale", &E::Label_Main_Shop_Event_Sale)
        .required("Label_Main_Shop_Event_Title", &E::Label_Main_Shop_Event_Title)
        .required("Label_Main_Shop_Event_Info", &E::Label_Main_Shop_Event_Info)
        .required("Label_Main_Shop_Event_Price", &E::Label_Main_Shop_Event_Price)
        .required("Label_Main_Shop_Event_Price_Sale", &E::Label_Main_Shop_Event_Price_Sale)
        .required("eventItem", &E::eventItem)
        .required("itemGrid", &E::itemGrid)
        .handler("Init", &E::Init);

void Write(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void SC_ShopEvent::Init() {
    StartCoroutine(Rebuild());
}

engine::Task SC_ShopEvent::Rebuild() {
    if (engine::UIGrid* grid = itemGrid.get())
        for (const std::unique_ptr<engine::GameObject>& cell : grid->gameObject().children())
            scene().Destroy(cell.get());
    const TD& td = TD::Ins();
    Write(Label_Main_Shop_Event_Sale, td.SALE);
    Write(Label_Main_Shop_Event_Title, td.MENU_SHOP_EVENT_TITLE);

    const int32_t n = DB_PlayerGameData::Ins().getEventPackageBuyCount();
    const auto& packages = DB_Item::GET_ITEM_CHAPTER_LIMITED_PAKAGE_LIST();
    // The bought count doubles as the index: after 2 purchases, entry 2, the third package, is
    // shown. Once the count equals the list's size nothing is left to offer and no reward cells
    // are made.
    if (n >= 0 && static_cast<size_t>(n) < packages.size()) {
        const DB_Item::RewardList& rewards = packages[static_cast<size_t>(n)];
        std::string info;
        for (size_t i = 0; i < rewards.size(); ++i) {
            const AcheiveItem& reward = rewards[i];
            const bool last = i + 1 == rewards.size();
            engine::GameObject* cell = itemGrid ? eventItem.Instantiate(&itemGrid->gameObject()) : nullptr;
            SC_ShopEventItem* item = cell ? cell->GetComponent<SC_ShopEventItem>() : nullptr;
            if (item) item->Init(reward.acheiveItemType, reward.acheiveItemSubType, reward.value, false);
            info += td.FIND_ITEM_ETC_NAME(reward.acheiveItemType, reward.acheiveItemSubType);
            info += "x" + std::to_string(reward.value);
            if (!last) info += ", ";
            // Set after the cell's own Init, so this decides whether the plus shows: with three
            // rewards the first two cells have it and the third does not.
            if (item && item->Object_PlusIcon) item->Object_PlusIcon->SetActive(!last);
        }
        Write(Label_Main_Shop_Event_Info, info);
        if (static_cast<size_t>(n) < DB_Item::ITEM_PACKAGE_PRICE.size()) {
            const size_t tier = static_cast<size_t>(n);
            Write(Label_Main_Shop_Event_Price_Sale,
                  td.BUY + " " + TD::GetPriceString(DB_Item::ITEM_PACKAGE_SALE_PRICE[tier]));
            Write(Label_Main_Shop_Event_Price,
                  td.BUY + " " + TD::GetPriceString(DB_Item::ITEM_PACKAGE_PRICE[tier]));
        }
    }
    // Destroyed cells can still be in the grid at this point, which is why SC_DailyPakage
    // deactivates its own before the layout; here the layout waits instead. The wait runs in real
    // time, so a paused or slowed game does not hold it up.
    co_await engine::WaitForSecondsRealtime(REPOSITION_DELAY);
    // The grid is looked up again, as it may have gone away during the wait.
    if (engine::UIGrid* grid = itemGrid.get()) grid->Reposition();
}
