#include "shop/PopupSupplyTimerReward.h"

#include <algorithm>
#include <limits>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "lobby/SC_ErrorMessage.h"
#include "server/QVServerAction.h"

void PopupSupplyTimerReward::Init() {
    ++initCount;
    isPressGet = false;
    UpdateSupplyHour();
    coinCellAmount = GetCoin();
    GetScroll(false);
    rewardCellsShown = true;
}

int32_t PopupSupplyTimerReward::GetCoin() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const int64_t minutes = SupplyReward::Minutes(SCGlobal::getTimeNowSec(), profile.getSupplyTimer());
    return SupplyReward::Gold(profile.getUserTalentSupply(), minutes);
}

void PopupSupplyTimerReward::GetScroll(bool) {
    scrollCellAmounts = SupplyReward::At(DB_PlayerGameData::Ins(), SCGlobal::getTimeNowSec()).scrolls;
}

void PopupSupplyTimerReward::PressReward() {
    rewardCellsShown = false;
    coinCellAmount = 0;
    scrollCellAmounts = {};
}

void PopupSupplyTimerReward::Exit() {
    gameObject().SetActive(false);
}

void PopupSupplyTimerReward::Press_Reward_Get() {
    if (isPressGet) return;
    UpdateSupplyHour();
    if (supplyHour < 1) return;
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, 3.0f);
        return;
    }
    // Set before the claim starts: a claim that ends at once releases it again.
    isPressGet = true;
    QVServerAction::Ins().game_supply_get_doing(1.0f);
}

void PopupSupplyTimerReward::UpdateSupplyHour() {
    const int64_t now = SCGlobal::getTimeNowSec();
    const int64_t timer = DB_PlayerGameData::Ins().getSupplyTimer();
    const int64_t supplyTime =
        timer <= now - SCGlobal::THREE_DAY_SECOND ? SCGlobal::THREE_DAY_SECOND : now - timer;
    const int64_t hours = supplyTime / SCGlobal::ONE_HOUR_SECOND;
    supplyHour = static_cast<int32_t>(std::max<int64_t>(hours, std::numeric_limits<int32_t>::min()));
}
