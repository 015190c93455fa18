// The shop's treasure boxes: the box buttons choose free, key or gems, and
// OpenGachaBox prices the opening by the box-kind table before the gacha popup
// draws and pays.
#include <cstdint>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMain.h"
#include "platform/QVADs.h"
#include "platform/QVFirebase.h"
#include "server/QVServerAction.h"
#include "shop/GachaBoxKind.h"
#include "shop/PopUpMainShopGacha.h"
#include "shop/UIManagerMainShop.h"

namespace {

using D = DB_Item;
constexpr float NETWORK_MESSAGE_SECONDS = 3;

bool Disconnected() {
    return QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED;
}

void ShowNetworkError() {
    SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, NETWORK_MESSAGE_SECONDS);
}

// A free box is due once the clock reaches its timer; -1 (never opened) is due at once.
bool Due(int64_t freeTimer) {
    return SCGlobal::getTimeNowSec() >= freeTimer;
}

// The setters store now plus the duration.
void RestartFreeTimer(const GachaBoxKind& row) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (row.freeTimer == GachaBoxKind::FreeTimer::NORMAL)
        profile.setGachaNormalFreeTimer(QVConfig::ITEM_GACHA_NORMAL_FREE_TIME);
    else if (row.freeTimer == GachaBoxKind::FreeTimer::PRIMIUM)
        profile.setGachaPrimiumFreeTimer(QVConfig::ITEM_GACHA_PRIMIUM_FREE_TIME);
}

}  // namespace

void UIManagerMainShop::OpenGachaBox_Normal() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (!Due(profile.getGachaNormalFreeTimer())) {
        OpenPaidBox(D::ITEM_TYPE_NORMAL_GACHA_KEY, D::ITEM_TYPE_NORMAL_GACHA_GEM, profile.getSilverKey());
        return;
    }
    if (QVServerAction::Ins().IsCheckServerValidationFailed(true)) return;
    gachaType = D::ITEM_TYPE_NORMAL_GACHA_FREE;
    OpenGachaBox(gachaType);
    // The ad is offered only when the refreshed clock has passed the timer, so
    // after the free box just opened it offers nothing.
    engine::Ref<UIManagerMainShop> self(this);
    QVServerAction::Ins().server_time_check_doing([self] {
        if (UIManagerMainShop* shop = self.get()) shop->ShowRewardAds();
    });
}

void UIManagerMainShop::OpenGachaBox_Normal_Paid() {
    OpenPaidBox(D::ITEM_TYPE_NORMAL_GACHA_KEY, D::ITEM_TYPE_NORMAL_GACHA_GEM,
                DB_PlayerGameData::Ins().getSilverKey());
}

void UIManagerMainShop::OpenGachaBox_Premium() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (!Due(profile.getGachaPrimiumFreeTimer())) {
        OpenPaidBox(D::ITEM_TYPE_PRIMIUM_GACHA_KEY, D::ITEM_TYPE_PRIMIUM_GACHA_GEM, profile.getGoldKey());
        return;
    }
    engine::Ref<UIManagerMainShop> self(this);
    QVServerAction::Ins().server_time_check_doing([self] {
        if (UIManagerMainShop* shop = self.get()) shop->PrimiumFreeGacha();
    });
}

void UIManagerMainShop::OpenGachaBox_Primium10() {
    gachaType = D::ITEM_TYPE_PRIMIUM_10_GACHA_GEM;
    OpenGachaBox(gachaType);
}

void UIManagerMainShop::OpenPaidBox(int32_t keyKind, int32_t gemKind, int32_t keysOwned) {
    gachaType = keysOwned >= 1 ? keyKind : gemKind;
    OpenGachaBox(gachaType);
}

void UIManagerMainShop::ShowRewardAds() {
    if (Disconnected()) {
        ShowNetworkError();
        return;
    }
    if (!Due(DB_PlayerGameData::Ins().getGachaNormalFreeTimer())) return;
    gachaType = D::ITEM_TYPE_NORMAL_GACHA_FREE;
    StartCoroutine(QVADs::Ins().Show_RewardedAd(QVADs::RewardedAd_Reward::BasicGacha));
}

void UIManagerMainShop::PrimiumFreeGacha() {
    if (Disconnected()) {
        ShowNetworkError();
        return;
    }
    if (!Due(DB_PlayerGameData::Ins().getGachaPrimiumFreeTimer())) return;
    gachaType = D::ITEM_TYPE_PRIMIUM_GACHA_FREE;
    OpenGachaBox(gachaType);
}

void UIManagerMainShop::OpenGachaBox(int32_t _gachaType) {
    for (const engine::Ref<engine::GameObject>& tap : Obj_Taps)
        if (tap) tap->SetActive(false);
    const GachaBoxKind* row = GachaBoxKind::Of(_gachaType);
    if (!row) {
        SC_ErrorMessage::Ins().Show("Error Gacha Order", NETWORK_MESSAGE_SECONDS);
        return;
    }
    const AcheiveItem cost(D::ITEM_TYPE_OLD_ACHIVEMENT, row->costCode, row->costAmount);
    if (row->next) gachaType = *row->next;
    QVFirebase::Ins().LogEvent(row->event);
    targetConsumeItem = cost;

    if (row->confirmation) {
        engine::Ref<UIManagerMainShop> self(this);
        G().ConsumeItemBuy(cost, false, false, std::nullopt, [self] {
            if (UIManagerMainShop* shop = self.get()) shop->ShopStargeGemGacha();
        });
        return;
    }
    if (!G().ConsumeItemBuy(cost, false, false)) return;
    // The free timer restarts only now: a refused opening (the clock disconnected)
    // keeps the free box for the player.
    RestartFreeTimer(*row);
    ShopStargeGemGacha();
}

void UIManagerMainShop::ShopStargeGemGacha() {
    if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->PressButtoninShopGacha();
    if (PopUpMainShopGacha* popup = popUpMainShopGacha.get())
        popup->OpenGachaOpenProcess(gachaType, targetConsumeItem);
}
