// The idle supply claim. The server decides nothing about the amounts: it
// answers with its time or refuses. The reward is computed on the device by the
// same code as the supply popup's preview, from the supply timer, the supply
// talent level and the two supply streams, so the claim grants what the popup
// showed.

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "core/SupplyReward.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVReply.h"
#include "server/QVServerAction.h"
#include "shop/PopupSupplyTimerReward.h"

namespace {

constexpr float RETRY_MESSAGE_SECONDS = 3.0f;
constexpr float TIME_ERROR_MESSAGE_SECONDS = 5.0f;

PopupSupplyTimerReward* SupplyPopup() {
    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    return character ? character->popupSupplyTimerReward.get() : nullptr;
}

// Every claim that grants nothing ends here: the preview is rebuilt and the
// claim buttons work again.
void RefreshSupplyPopup() {
    if (PopupSupplyTimerReward* popup = SupplyPopup()) popup->Init();
}

// The claim at the server's time: from now on the economy clock follows the
// server, and the supply counts up to that moment.
void GrantSupply(float times, int64_t serverTime) {
    SCGlobal::setDiffServerClientTimeSec(static_cast<double>(serverTime));
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const SupplyReward reward = SupplyReward::At(profile, SCGlobal::getTimeNowSec());

    // The goods, the streams moved past their draws and the restarted timer become
    // durable together, so a crash can neither grant a claim twice nor lose it.
    const DB_PlayerGameData::SaveScope oneSave;
    profile.GACHA_RANDOM_USING_COUNT_SUPPLY(reward.supplyCount);
    profile.GACHA_RANDOM_USING_COUNT_SCROLL(reward.scrollCount);
    DB_Item::Acheive_Completed(reward.RewardList(times), false, true, false);

    if (PopupSupplyTimerReward* popup = SupplyPopup()) popup->Init();
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins())
        if (engine::GameObject* mark = character->Obj_Talent_Supply_Time_Reward_Mark.get())
            mark->SetActive(false);
    if (PopupSupplyTimerReward* popup = SupplyPopup()) popup->Exit();

    profile.setSupplyTimer(SCGlobal::getTimeNowSec());
}

}  // namespace

void QVServerAction::game_supply_get_doing(float times) {
    StartCoroutine(game_supply_get(times));
}

engine::Task QVServerAction::game_supply_get(float times) {
    if (IsCheckServerValidationFailed(false)) {
        RefreshSupplyPopup();
        co_return;
    }
    ActionReply reply;
    engine::Task post = PostAction(MakeSendingJsonClass("game_supply_get"), reply);
    co_await std::move(post);

    if (reply.outcome == REPLY_REFUSED) {
        RefreshSupplyPopup();
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, RETRY_MESSAGE_SECONDS);
        showErrorLog(reply.root);
    } else if (reply.outcome == REPLY_SUCCESS) {
        // A missing time reads as 0. A time before 1970 is no better: it would move
        // the economy clock back by decades and restart the supply there.
        const int64_t st = QVReply::AsLong(QVReply::Text(reply.result, "st"));
        if (st <= 0) {
            RefreshSupplyPopup();
            SC_ErrorMessage::Ins().Show("Server time error : supply", TIME_ERROR_MESSAGE_SECONDS);
        } else {
            GrantSupply(times, st);
            EndServerConnectionSuccess();
        }
    } else {
        RefreshSupplyPopup();  // the failure's own popup is shown already
    }
    EndServerConnection();
}
