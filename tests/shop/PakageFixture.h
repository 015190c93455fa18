#pragma once
// The shop open on a signed simulated store that delivers what a buy press
// starts, a server clock set to the wall clock's day, and readers for the
// package page's cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "core/SCGlobal.h"
#include "engine/ui/UIGrid.h"
#include "platform/MyIAPManager.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/SimulatedStoreService.h"
#include "shop/SC_Pakage.h"
#include "shop/SC_ShopPakageSetting.h"

namespace shop_testing {

const std::string kPakage = kPanels + "/Panel_Shop_Pakage";
const std::string kPakageGrid = kPakage + "/Pakage_List/pakageGrid";
const std::string kDaily = kPakage + "/Panel_DailyPakage";
const std::string kAcquired = "UI Root/PopUpAcheiveItem";

class PakageTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        settings = OS_Support::Settings();
        ASSERT_TRUE(SimulatedStoreService::InstallWithNewKeys({}));
        store = static_cast<SimulatedStoreService*>(&PlatformServices::Store());
        OS_Support& os = OS_Support::Ins();
        os.myIAPManager = std::make_shared<MyIAPManager>();
        os.myIAPManager->Init();
        ASSERT_TRUE(ui.framesUntil([&] { return os.myIAPManager->isInitiated; }));
        serverTime = QVServerAction::TIME_SERVER_DATETIME;
        setServerTime(static_cast<int64_t>(ui.wallClock().utcSeconds()));
        // Today's packs were renewed already; a test opens them as it needs.
        SCGlobal::Ins().setDailyRewardDay(QVServerAction::GetIUnternetServerDays());
    }
    void TearDown() override {
        OS_Support::Ins().myIAPManager.reset();
        PlatformServices::SetStore(nullptr);
        OS_Support::SetSettings(settings);
        QVServerAction::TIME_SERVER_DATETIME = serverTime;
        ShopTest::TearDown();
    }

    static void setServerTime(int64_t seconds) { QVServerAction::TIME_SERVER_DATETIME = seconds; }
    // Sets the three daily states: supply pack, growth, advance.
    void setDaily(int32_t supply, int32_t growth, int32_t advance) {
        profile().setDailyPakageSupplyAds(supply);
        profile().setDailyPakageGrowth(growth);
        profile().setDailyPakageAdvance(advance);
    }
    void openPakages() {
        if (ui.active(kPakage)) ui.tap(kTaps + "/Tap_Box");
        if (!ui.active(kShop)) openShop();
        ui.tap(kTaps + "/Tap_Pakage");
    }
    SC_ShopPakageSetting& page() const { return *shop().shopPakageSetting; }

    // The page's cells in layout order.
    std::vector<SC_Pakage*> cells() const {
        std::vector<SC_Pakage*> out;
        for (engine::GameObject* cell : ui.get<engine::UIGrid>(kPakageGrid).GetChildList())
            out.push_back(cell->GetComponent<SC_Pakage>());
        return out;
    }
    std::vector<std::string> cellNames() const {
        std::vector<std::string> out;
        for (const SC_Pakage* cell : cells()) out.push_back(cell->targetPakage.pakageName);
        return out;
    }
    // Taps the price button the cell shows.
    void buy(const SC_Pakage& cell) {
        for (const engine::Ref<engine::GameObject>& price : cell.Obj_Pakage_Price)
            if (price->activeSelf()) return ui.tap(price->path());
        ADD_FAILURE() << "no price button shows";
    }

    // The products started since the last call.
    std::vector<std::string> started() { return StartedPurchases(*store, seen); }
    // Frames until the store has delivered that many purchases and had each confirmed.
    bool delivered(int count) {
        const bool done =
            ui.framesUntil([&] { return store->deliveries >= count && store->Unconfirmed().empty(); }, 600);
        if (ui.active(kAcquired)) ui.tap(kAcquired + "/Button_Exit");
        return done;
    }

    OS_SupportSettings settings;
    SimulatedStoreService* store = nullptr;
    size_t seen = 0;
    int64_t serverTime = 0;
};

}  // namespace shop_testing
