/*
 * Gives the player what a watched ad or the ad-free status has earned, and frees the popups that
 * an ad request left blocked. Grant is run by the reward step and works through the profile, the
 * item code or the screen concerned. The two popup lookups go through their screen managers and
 * give null when the screen or popup is absent, so their callers test the result before using it.
 */
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "lobby/PopUpMainActionPoint.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/QVADs.h"
#include "platform/QVManagerSound.h"
#include "run/PopUpResurrection.h"
#include "run/UIManagerPlay.h"
#include "server/QVServerAction.h"
#include "shop/PopupSupplyTimerReward.h"
#include "shop/UIManagerMainShop.h"

// What each rewarded purpose grants, and the popups an ad releases.

using Purpose = QVADs::RewardedAd_Reward;
using Sound = QVManagerSound::SOUND_ID;

void QVADs::Grant(Purpose purpose) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    switch (purpose) {
        case Purpose::Reward_01:
            profile.plusCoin(1000);
            break;
        case Purpose::Reward_02:
            profile.plusGem(1);
            break;
        case Purpose::ActionPoint5: {
            const std::vector<AcheiveItem> points = {
                AcheiveItem(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, DB_Item::ITEM_TYPE_ACTIONPOINT,
                            QVConfig::ITEM_MAIN_BUY_ACTIONPOINT_COUNT_1)};
            DB_Item::Acheive_Completed(points, false, true, false);
            // The points are given and the day's count is lowered before the popup is shown again,
            // so it opens after both changes.
            profile.subActionpointAdsRemainingCount(1);
            UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
            if (PopUpMainActionPoint* popup = character ? character->popUpMainActionPoint.get() : nullptr)
                popup->Show();
            break;
        }
        case Purpose::BasicGacha:
            if (UIManagerMainShop* shop = UIManagerMainShop::Ins())
                shop->OpenGachaBox(DB_Item::ITEM_TYPE_NORMAL_GACHA_FREE);
            break;
        case Purpose::GameResurrection:
            if (PopUpResurrection* popup = ResurrectionPopup())
                popup->Resurrection(PopUpResurrection::RESURRECTION_TYPE_FREE);
            break;
        case Purpose::DailyPakageSupply:
            // The package is marked as taken before its items are handed out. Only the first entry
            // of the list is given, so the list must not be empty.
            profile.setDailyPakageSupplyAds(QVConfig::PAKAGE_PURCHASED);
            DB_Item::Acheive_Completed(DB_Item::GET_ITEM_DAILY_PAKAGE_LIST()[0], false, true, false);
            QVManagerSound::Ins().PlaySound(Sound::SOUND_CONGRATULATION);
            break;
        case Purpose::SuppyOnePointFive:
            // The supply is given with the factor 1.5 whether or not the popup exists; the popup's
            // own reward press follows only when it does.
            QVServerAction::Ins().game_supply_get_doing(1.5f);
            QVManagerSound::Ins().PlaySound(Sound::SOUND_ACHIEVEMENT_CLEAR);
            if (PopupSupplyTimerReward* popup = SupplyPopup()) popup->PressReward();
            break;
        case Purpose::None:
        case Purpose::RouletteRobot:
        default:
            break;
    }
}

PopupSupplyTimerReward* QVADs::SupplyPopup() {
    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    return character ? character->popupSupplyTimerReward.get() : nullptr;
}

PopUpResurrection* QVADs::ResurrectionPopup() {
    UIManagerPlay* play = UIManagerPlay::Ins();
    return play ? play->popUpResurrection.get() : nullptr;
}

// Called with the requested purpose when no video is loaded, and with the current one when a video
// closes. Purposes other than the supply and the resurrection have no popup to release.
void QVADs::ReleasePopupOf(Purpose purpose) {
    if (purpose == Purpose::SuppyOnePointFive) {
        if (PopupSupplyTimerReward* popup = SupplyPopup()) popup->isPressGet = false;
    } else if (purpose == Purpose::GameResurrection) {
        PopUpResurrection* popup = ResurrectionPopup();
        if (!popup) return;
        if (engine::GameObject* free = popup->Obj_Resurrection_Free.get()) free->SetActive(false);
        popup->isPressResurrecion = false;
        // Hiding the free button changes the row, so the grid is asked to lay out its buttons
        // again.
        if (engine::UIGrid* grid = popup->btnGrid.get()) grid->repositionNow = true;
    }
}
