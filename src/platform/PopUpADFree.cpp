/*
 * Shows the ad-free offer, starts its purchase and carries out the grant once it is sold. The
 * profile's ad-free status decides what Show() displays and whether the buy button does anything.
 * Buying only hands over to the platform-support object; the grant arrives later through
 * AD_Free_Purchased(), which stores the status, updates the lobby, gives the bonus and closes the
 * popup. Labels and lobby objects may be missing, and the steps that touch them are then skipped.
 */
#include "platform/PopUpADFree.h"

#include <string>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "lobby/PopUpMainActionPoint.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_Controller.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerSound.h"

namespace {

using Sound = QVManagerSound::SOUND_ID;

// The lobby's one ad-free popup, which buttons anywhere in the lobby open.
PopUpADFree* LobbyPopup() {
    // Null while there is no main-character screen, and also when that screen has no popup
    // assigned.
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    return screen ? screen->popupADFree.get() : nullptr;
}

// Binds the names used in component data to the members. The strings have to match that data, so
// renaming a member here leaves its string as it is.
const auto kPopUpADFreeData =
    engine::data::ComponentClass<PopUpADFree>("PopUpADFree")
        .sceneInstance(&LobbyPopup)
        .field("Label_AD_Free_Title", &PopUpADFree::Label_AD_Free_Title)
        .field("Label_AD_Free_Price", &PopUpADFree::Label_AD_Free_Price)
        .field("Label_AD_Free_Discount_Price", &PopUpADFree::Label_AD_Free_Discount_Price)
        .handler("Show", &PopUpADFree::Show)
        .handler("BuyADFree", &PopUpADFree::BuyADFree)
        .handler("Exit", &PopUpADFree::Exit);

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

std::vector<AcheiveItem> PopUpADFree::BonusList() {
    // All entries share this item type; the second value picks the goods and the third is the
    // amount, for example 30 scrolls or 1000 gems.
    const int32_t goods = DB_Item::ITEM_TYPE_OLD_ACHIVEMENT;
    return {
        AcheiveItem(goods, DB_Item::ITEM_TYPE_RANDOM_RARE_WEAPON_CODE, 1),
        AcheiveItem(goods, DB_Item::ITEM_TYPE_GOLD_KEY, 1),
        AcheiveItem(goods, DB_Item::ITEM_TYPE_ALL_RANDOM_SCROLL, 30),
        AcheiveItem(goods, DB_Item::ITEM_TYPE_RESURRECTION_KIT, 10),
        AcheiveItem(goods, DB_Item::ITEM_TYPE_GEM, 1000),
    };
}

void PopUpADFree::OnEnable() {
    // The loop does not wait: all three plays are requested immediately, and each carries its own
    // delay.
    for (float delay : SHOW_SOUND_DELAYS)
        QVManagerSound::Ins().PlaySound(Sound::SOUND_AD_FREE, delay, SOUND_VOLUME);
}

void PopUpADFree::Show() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (profile.getAdFree() == QVConfig::AD_FREE_PURCHASED) {
        ShowPurchasedState();
    } else {
        SetText(Label_AD_Free_Discount_Price, TD::GetPriceString(QVConfig::AD_FREE_DISCOUNT_PRICE));
        SetText(Label_AD_Free_Price, TD::GetPriceString(QVConfig::AD_FREE_BASE_PRICE));
    }
    SetText(Label_AD_Free_Title, TD::Ins().AD_FREE_ITEM);
    // Stored in the profile's preferences, separately from the ad-free status: it records that the
    // popup was opened, not that anything was bought.
    profile.SetPrefBool(QVConfig::AD_FREE_MARK_OPEN, true);
    // The texts are set before the object becomes active, so the popup does not appear with old
    // ones.
    gameObject().SetActive(true);
    if (UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins())
        if (screen->Obj_ADFree_Mark) screen->Obj_ADFree_Mark->SetActive(false);
}

// The discount label is reused for the purchased text and moved to its parent's origin, since the
// regular price beside it is hidden. Running it again gives the same result, so both Show() and
// the grant can call it.
void PopUpADFree::ShowPurchasedState() {
    if (Label_AD_Free_Price) Label_AD_Free_Price->gameObject().SetActive(false);
    if (Label_AD_Free_Discount_Price) {
        Label_AD_Free_Discount_Price->gameObject().transform().setLocalPosition({0, 0, 0});
        Label_AD_Free_Discount_Price->text = TD::Ins().PURCHASE_COMPLETED;
    }
}

void PopUpADFree::BuyADFree() {
    // A second purchase never reaches the store.
    if (DB_PlayerGameData::Ins().getAdFree() != QVConfig::AD_FREE_DONT_PURCHASED) return;
    OS_Support::Ins().PurchasedIAP_AD_Free();
}

void PopUpADFree::AD_Free_Purchased() {
    if (UI_Controller* ui = UI_Controller::Ins()) ui->ShowProgressBar(GRANT_SPINNER_SECONDS);
    // The status is stored before the lobby is refreshed and the bonus given, so whatever reads it
    // from here on sees the purchase, and BuyADFree() already refuses another.
    DB_PlayerGameData::Ins().setAdFree(QVConfig::AD_FREE_PURCHASED);
    const std::vector<AcheiveItem> bonus = BonusList();
    ShowPurchasedState();
    // Only the lobby refresh depends on the screen. Without one, the bonus, the sound and the
    // closing still follow.
    if (UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins()) {
        screen->InitLeftButton();
        PopUpMainActionPoint* actionPoint = screen->popUpMainActionPoint.get();
        // The hint is switched off only in an action-point popup that is open now; a closed one is
        // left untouched.
        if (actionPoint && actionPoint->gameObject().activeSelf() && actionPoint->Obj_Ad_Free)
            actionPoint->Obj_Ad_Free->SetActive(false);
    }
    DB_Item::Acheive_Completed(bonus, false, true, true);
    QVManagerSound::Ins().PlaySound(Sound::SOUND_CONGRATULATION);
    Exit();
}

void PopUpADFree::Exit() {
    // The popup is only deactivated, not destroyed, so Show() can open it again.
    gameObject().SetActive(false);
}
