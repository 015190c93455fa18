#include "shop/SC_ShopPakageSetting.h"

#include <array>
#include <memory>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "shop/PakageDeals.h"
#include "shop/SC_Pakage.h"

namespace {

const auto kShopPakageSettingData = engine::data::ComponentClass<SC_ShopPakageSetting>("SC_ShopPakageSetting")
                                        .field("pakageGrid", &SC_ShopPakageSetting::pakageGrid);

using Type = PakageDeals::SHOP_PAKAGE_TYPE;
using PriceType = PakageDeals::SHOP_PAKAGE_PRICE_TYPE;

}  // namespace

DB_PlayerGameData& SC_ShopPakageSetting::dbPlayerData() {
    if (!initDBPlayer || !_dbPlayerData) {
        _dbPlayerData = &DB_PlayerGameData::Ins();
        initDBPlayer = true;
    }
    return *_dbPlayerData;
}

void SC_ShopPakageSetting::Rebuild() {
    ++rebuilds;
    DestroyCells();
    Init_ChapterLimitedPakageSetting();
    Init_DailyPakageSetting();
    if (engine::UIGrid* grid = pakageGrid.get()) {
        grid->Reposition();
        // The list starts at its top offer each time it is built.
        if (auto* list = grid->gameObject().GetComponentInParent<engine::UIScrollView>())
            list->ResetPosition();
    }
}

void SC_ShopPakageSetting::Init_ChapterLimitedPakageSetting() {
    DB_PlayerGameData& profile = dbPlayerData();
    const int32_t bought = profile.getEventPackageBuyCount();
    // The next package waits until the chapters have caught up with the purchases.
    if (profile.getOpenChapter() < bought) return;
    if (bought < 0 || bought >= CHAPTER_LIMITED_PAKAGE_COUNT) return;
    const auto n = static_cast<size_t>(bought);
    AddCell("Pakage_Chapter_Limited",
            PakageDeals(Type::CHAPTER_LIMITED_PAKAGE_LIST, PriceType::CASH,
                        DB_Item::GET_ITEM_CHAPTER_LIMITED_PAKAGE_LIST()[n], TD::Ins().MENU_SHOP_EVENT_TITLE,
                        DB_Item::ITEM_PACKAGE_SALE_PRICE[n]));
}

void SC_ShopPakageSetting::Init_DailyPakageSetting() {
    // A new server day reopens the three packs before they are read.
    SCGlobal::Ins().getDailyRewardDay();
    DB_PlayerGameData& profile = dbPlayerData();
    const TD& td = TD::Ins();
    const auto& lists = DB_Item::GET_ITEM_DAILY_PAKAGE_LIST();
    if (profile.getDailyPakageSupplyAds() == QVConfig::PAKAGE_DONT_PURCHASED)
        AddCell("Pakage_Daily_Supply",
                PakageDeals(Type::DAILY_PAKAGE_LIST, PriceType::FREE, lists[0], td.DAILY_PAKAGE_SUPPLY, 0));
    const std::array<int32_t, 2> states = {profile.getDailyPakageGrowth(), profile.getDailyPakageAdvance()};
    const std::array<const std::string*, 2> names = {&td.DAILY_PAKAGE_GROWTH, &td.DAILY_PAKAGE_ADVANCE};
    const std::array<const char*, 2> cellNames = {"Pakage_Daily_Growth", "Pakage_Daily_Advance"};
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i] != QVConfig::PAKAGE_DONT_PURCHASED) continue;
        AddCell(cellNames[i], PakageDeals(Type::DAILY_PAKAGE_LIST, PriceType::CASH, lists[i + 1], *names[i],
                                          DB_Item::ITEM_DAILY_PACKAGE_SALE_PRICE[i]));
    }
}

void SC_ShopPakageSetting::DestroyCells() {
    engine::UIGrid* grid = pakageGrid.get();
    if (!grid) return;
    // Hidden at once, so the layout that follows skips them before they are gone.
    for (const std::unique_ptr<engine::GameObject>& cell : grid->gameObject().children()) {
        cell->SetActive(false);
        scene().Destroy(cell.get());
    }
}

void SC_ShopPakageSetting::AddCell(const char* name, const PakageDeals& deal) {
    engine::UIGrid* grid = pakageGrid.get();
    engine::GameObject* cell =
        grid ? scene().Instantiate(QVConfig::URL_SHOP_PAKAGE, &grid->gameObject()) : nullptr;
    // Named by offer, so each cell has a path of its own.
    if (cell) cell->setName(name);
    if (SC_Pakage* pakage = cell ? cell->GetComponent<SC_Pakage>() : nullptr) pakage->Init(deal);
}
