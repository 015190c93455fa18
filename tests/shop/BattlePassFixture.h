#pragma once
// The lobby on its Dungeon tab with a running battle-pass season: a connected
// server clock, a passed start check, and the reward lists stored as the server
// client stores them. The pass is opened as a player opens it, from the Dungeon
// tab's summary box.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "harness/UIHarness.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"
#include "shop/PopupBattlePass.h"
#include "shop/SC_BattlePass.h"

namespace battle_pass_testing {

const std::string kLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
const std::string kDungeon = kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet";
const std::string kSummary = kDungeon + "/Obj_BattlePass";
const std::string kPass = kLobby + "/Panel_Main_BattlePass";
const std::string kGrid = kPass + "/Scroll_BattlePass/Content/Grid_BattlePass";
const std::string kBuyPopup = kPass + "/Obj_PopupBattlePassBuy";
const std::string kMessage = "UI Root/SC_ErrorMessage/Label_ErroMessage";
const std::string kRewards = "UI Root/PopUpAcheiveItem";

// Reward texts as the remote settings send them, one per level.
const std::vector<std::string> kFree = {"GOL:500", "DIA:10", "WEA:12", "SCR:2", "KYS:1"};
const std::vector<std::string> kPaid = {"DIA:50", "KYG:1", "RDG:4", "WEA:41", "ACP:10"};

class BattlePassTest : public testing::Test {
  protected:
    void SetUp() override {
        DB_Item::ReleaseBattlePassLists();
        storeRewards(kFree, kPaid);
        DB_PlayerGameData::isLoaded = true;
        profile().setBattlePassSeasonNo(2);
        profile().setBattlePassTimeRemaining(SCGlobal::getTimeNowSec() + kSeasonLeft);
        ui.setServerClock(ui_harness::ServerClock::Connected);
        QVServerAction& server = QVServerAction::Ins();
        server.STATE_TRY_TO_ACCESS_SERVER = server.IS_START_CHECKER_SUCCESS = true;
        ui.find(kLobby).SetActive(true);
        UIManagerMain::Ins()->PressTabButton_Main();
        ui.frames(2);
    }
    void TearDown() override {
        DB_PlayerGameData::isLoaded = false;
        DB_Item::ReleaseBattlePassLists();
        ItemSystem::ItemSystemUtility::UnloadItemDatabase();
        DB_Item::ClearCatalogueLists();
        TD::Release();
    }

    static constexpr int64_t kSeasonLeft = 3 * 86400 + 5 * 3600;

    void storeRewards(const std::vector<std::string>& free, const std::vector<std::string>& paid) {
        ui.profileStore().setInt("BATTLE_PASS_REWARD_LENGTH", static_cast<int32_t>(free.size()));
        for (size_t i = 0; i < free.size(); ++i) {
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            ui.profileStore().setString("BATTLE_PASS_NORMAL_REWARD_" + n, free[i]);
            ui.profileStore().setString("BATTLE_PASS_PAID_REWARD_" + n, i < paid.size() ? paid[i] : "");
        }
    }

    static DB_PlayerGameData& profile() { return DB_PlayerGameData::Ins(); }
    PopupBattlePass& pass() { return ui.get<PopupBattlePass>(kPass); }

    // The pass from the Dungeon tab's summary box.
    void openPass() {
        ui.tap(kSummary);
        ui.frames(1);
    }
    // The row of a level (from 1) and one of its objects.
    static std::string row(int level) {
        return kGrid + "/Prefab_BattlePass_" + (level < 10 ? "0" : "") + std::to_string(level);
    }
    static std::string in(int level, const std::string& child) { return row(level) + "/" + child; }
    SC_BattlePass& cells(int level) { return ui.get<SC_BattlePass>(row(level)); }

    // The marks a track of a row shows: "lock", "get", "check" joined by "+", or
    // "" for none. The paid claim mark stays on under the lock while the pass is
    // not bought, with its button hidden: it counts as shown with its button only.
    std::string mark(int level, bool free) {
        SC_BattlePass& r = cells(level);
        auto on = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); };
        const bool get = free ? on(r.Obj_Free_Get)
                              : on(r.Obj_BattlePass_Get) && r.Obj_BattlePass_Get->children()[0]->activeSelf();
        std::string shown;
        for (const auto& [isOn, word] :
             {std::pair{on(free ? r.Obj_Free_Lock : r.Obj_BattlePass_Lock), "lock"}, std::pair{get, "get"},
              std::pair{on(free ? r.Obj_Free_Check : r.Obj_BattlePass_Check), "check"}}) {
            if (!isOn) continue;
            if (!shown.empty()) shown += "+";
            shown += word;
        }
        return shown;
    }
    // Both tracks' marks of levels 1..n, "free/paid" each.
    std::vector<std::string> marks(int n) {
        std::vector<std::string> all;
        for (int level = 1; level <= n; ++level) all.push_back(mark(level, true) + "/" + mark(level, false));
        return all;
    }

    ui_harness::UIHarness ui;
};

}  // namespace battle_pass_testing
