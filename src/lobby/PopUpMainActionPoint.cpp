/*
 * Sells action points for gems or for watching an ad, and keeps the popup in step with the profile
 * and the connection. Show activates the object and calls Init, which writes the texts and picks
 * one of three states for the ad button: disconnected, no ads left, or ready. ActionPointBuy
 * checks the conditions again at the moment of the click. After a gem purchase it calls Init once
 * more, while the ad path hands over to a coroutine.
 */
#include "lobby/PopUpMainActionPoint.h"

#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/QVADs.h"
#include "server/QVServerAction.h"

namespace {

using Popup = PopUpMainActionPoint;

// The lobby's one popup, which the top bar's button opens from any tab.
Popup* LobbyPopup() {
    // Null until the main character screen exists, so whoever asks for the popup has to allow for
    // that.
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    return screen ? screen->popUpMainActionPoint.get() : nullptr;
}

// sceneInstance gets a function, not a pointer, so the screen is looked up when the popup is asked
// for and not during static initialisation. The ad-free members are registered with field instead
// of required, and Init leaves before their texts when Obj_Ad_Free is null.
const auto kPopUpMainActionPointData =
    engine::data::ComponentClass<Popup>("PopUpMainActionPoint")
        .sceneInstance(&LobbyPopup)
        .required("Label_ActionPoint_Buy_Title", &Popup::Label_ActionPoint_Buy_Title)
        .required("Label_ActionPoint_Buy", &Popup::Label_ActionPoint_Buy)
        .required("Label_ActionPoint_Ads", &Popup::Label_ActionPoint_Ads)
        .required("Label_ActionPoint_Ads_Remaining_Count", &Popup::Label_ActionPoint_Ads_Remaining_Count)
        .required("Label_ActionPoint_Ads_Get", &Popup::Label_ActionPoint_Ads_Get)
        .required("Label_ActionPoint_Buy_01_Price", &Popup::Label_ActionPoint_Buy_01_Price)
        .required("Sprite_Button_Buy_BG", &Popup::Sprite_Button_Buy_BG)
        .required("Sprite_Button_Ads_BG", &Popup::Sprite_Button_Ads_BG)
        .required("Sprite_Button_Ads_Icon", &Popup::Sprite_Button_Ads_Icon)
        .required("Obj_Ads_ActionPoint", &Popup::Obj_Ads_ActionPoint)
        .required("popUpActionpointGrid", &Popup::popUpActionpointGrid)
        .field("Obj_Ad_Free", &Popup::Obj_Ad_Free)
        .field("Label_Ad_Free_Title", &Popup::Label_Ad_Free_Title)
        .field("Label_Ad_Free_Info", &Popup::Label_Ad_Free_Info)
        .field("Label_Ad_Free_Icon_Title", &Popup::Label_Ad_Free_Icon_Title)
        .field("Label_Ad_Free_Button_Shortcut", &Popup::Label_Ad_Free_Button_Shortcut)
        .handler("Show", &Popup::Show)
        .handler("ActionPointBuy", &Popup::ActionPointBuy)
        .handler("Exit", &Popup::Exit);

// An unassigned label is skipped, which lets Init write its texts without a test at each line.
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

// Reads the status afresh at each call, so the state Init drew and the answer at a later click can
// differ.
bool Disconnected() {
    return QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED;
}

// Price and purchase share the same item type; the item code alone tells gems from action points.
AcheiveItem Goods(int32_t itemCode, int32_t amount) {
    return AcheiveItem(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, itemCode, amount);
}

}  // namespace

void PopUpMainActionPoint::Show() {
    gameObject().SetActive(true);
    // Counts every call, also one made while the popup is already open.
    ++shownCount;
    Init();
}

void PopUpMainActionPoint::Init() {
    const TD& td = TD::Ins();
    SetText(Label_ActionPoint_Buy_Title, td.ACTIONPOINT_BUY);
    SetText(Label_ActionPoint_Buy, "x" + std::to_string(QVConfig::ITEM_MAIN_BUY_ACTIONPOINT_COUNT_0));
    SetText(Label_ActionPoint_Ads, "x" + std::to_string(QVConfig::ITEM_MAIN_BUY_ACTIONPOINT_COUNT_1));
    SetText(Label_ActionPoint_Ads_Get, td.RECEIVE);
    SetText(Label_ActionPoint_Buy_01_Price,
            "x" + std::to_string(QVConfig::ITEM_MAIN_BUY_ACTIONPOINT_PRICE_0));
    // The normal width is restored before the states are told apart. Only the state without ads
    // widens the button, and a later fill must not inherit that width.
    if (Sprite_Button_Buy_BG) Sprite_Button_Buy_BG->setWidth(BUY_BUTTON_WIDTH);

    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // The colour stays on the sprites and the label between fills, so both states that show the
    // button set it: gray when disconnected, white to undo an earlier gray.
    auto tintAdButton = [&](engine::Color c) {
        if (Sprite_Button_Ads_BG) Sprite_Button_Ads_BG->color = c;
        if (Sprite_Button_Ads_Icon) Sprite_Button_Ads_Icon->color = c;
        if (Label_ActionPoint_Ads_Get) Label_ActionPoint_Ads_Get->color = c;
    };
    const int32_t adsLeft = profile.getActionpointAdsRemainingCount();
    // The connection is tested before the ad count. A player who is offline with no ads left
    // therefore sees the gray button with the network error, not a missing button.
    if (Disconnected()) {
        // Shown gray even when an earlier opening without ads left hid it: the
        // gem button keeps its width beside it.
        if (Obj_Ads_ActionPoint) Obj_Ads_ActionPoint->SetActive(true);
        SetText(Label_ActionPoint_Ads_Remaining_Count, td.NETWORK_ERROR);
        tintAdButton({0.5f, 0.5f, 0.5f, 1});
    } else if (adsLeft < 1) {
        // With the ad button gone, the gem button takes the width meant for standing alone.
        if (Sprite_Button_Buy_BG) Sprite_Button_Buy_BG->setWidth(BUY_BUTTON_WIDTH_ALONE);
        if (Obj_Ads_ActionPoint) Obj_Ads_ActionPoint->SetActive(false);
    } else {
        // An earlier fill without ads may have hidden the button, so it is switched on again here.
        if (Obj_Ads_ActionPoint) Obj_Ads_ActionPoint->SetActive(true);
        SetText(Label_ActionPoint_Ads_Remaining_Count,
                td.ACTIONPOINT_ADS_REMAINING_COUNT + std::to_string(adsLeft));
        tintAdButton({1, 1, 1, 1});
    }
    // Runs after the ad button was shown or hidden, because that changes which entries the row has
    // to place.
    if (popUpActionpointGrid) popUpActionpointGrid->Reposition();

    if (!Obj_Ad_Free) return;
    // Only the not-purchased value shows the offer; any other value hides it and skips its texts.
    const bool offer = profile.getAdFree() == QVConfig::AD_FREE_DONT_PURCHASED;
    Obj_Ad_Free->SetActive(offer);
    if (!offer) return;
    SetText(Label_Ad_Free_Title, td.AD_FREE_ITEM_ACTIONPOINT_TITLE);
    SetText(Label_Ad_Free_Info, td.AD_FREE_ITEM_ACTIONPOINT_INFO);
    SetText(Label_Ad_Free_Icon_Title, td.AD_FREE_ITEM);
    SetText(Label_Ad_Free_Button_Shortcut, td.AD_FREE_ITEM_SHORTCUT);
}

// A buy type other than the two below does nothing.
void PopUpMainActionPoint::ActionPointBuy(int32_t _buyType) {
    const TD& td = TD::Ins();
    if (_buyType == ACTIONPOINT_BUY_TYPE_GEM) {
        const AcheiveItem price = Goods(DB_Item::ITEM_TYPE_GEM, QVConfig::ITEM_MAIN_BUY_ACTIONPOINT_PRICE_0);
        // The gems paid and the points they buy become durable together.
        DB_PlayerGameData::SaveScope oneSave;
        // When the gems cannot be taken the method leaves here, before any points are granted.
        if (!SCGlobal::Ins().ConsumeItemBuy(price, true, false)) return;
        const std::vector<AcheiveItem> points = {
            Goods(DB_Item::ITEM_TYPE_ACTIONPOINT, QVConfig::ITEM_MAIN_BUY_ACTIONPOINT_COUNT_0)};
        DB_Item::Acheive_Completed(points, false, true, false);
        // The fill runs after the grant, so it draws from the profile as the purchase left it.
        Init();
    } else if (_buyType == ACTIONPOINT_BUY_TYPE_ADS) {
        // The limit is tested before the connection, so a player at or above it reads that the
        // points are full even when offline, and no ad is started.
        if (DB_PlayerGameData::Ins().getActionPoint() >= QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX) {
            SC_ErrorMessage::Ins().Show(td.ACTIONPOINT_FULL, MESSAGE_SECONDS);
        } else if (Disconnected()) {
            SC_ErrorMessage::Ins().Show(td.NETWORK_ERROR_RETRY, MESSAGE_SECONDS);
        } else {
            // No points are added here; the ad is started with the reward it stands for.
            StartCoroutine(QVADs::Ins().Show_RewardedAd(QVADs::RewardedAd_Reward::ActionPoint5));
        }
    }
}

void PopUpMainActionPoint::Exit() {
    // Only hides the popup. Show fills it again, so nothing needs resetting.
    gameObject().SetActive(false);
}
