// The bottom tabs, the shop's shortcuts and the battle shop, the battle-pass
// entry and the supply button.
#include <cstdint>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenShake.h"
#include "engine/ui/UISprite.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainChapter.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"
#include "shop/UIManagerMainShop.h"

namespace {

// A locked tab answers a press by shaking its icon.
void Shake(const engine::Ref<engine::UISprite>& icon) {
    // Without an icon, or without a TweenShake on it, the press of a locked tab gets no visible
    // answer.
    if (!icon) return;
    if (auto* shake = icon->gameObject().GetComponent<engine::TweenShake>()) shake->Play();
}

bool ServerClockIs(int32_t status) {
    return QVServerAction::TIME_SERVER_STATUS == status;
}

}  // namespace

void UIManagerMain::PressTabButton_Shop() {
    if (isShopLock) return;
    OpenShop();
}

// Opens the shop in its lobby or battle form. isShopLock is not read here, so each caller decides
// whether the lock applies.
void UIManagerMain::OpenShop() {
    if (UIManagerMainShop* shop = UIManagerMainShop::Ins()) shop->Init();
    // Over a run the shop opens on top of it, so its back button returns to the run.
    const bool runOnScreen = Panel_MainScreen && !Panel_MainScreen->activeInHierarchy();
    // PressBattleShop turns Panel_MainScreen back on, so a second call during a run finds it
    // active and runOnScreen is false. isBattleShop still tells that a run lies beneath; without
    // it the second call would open the lobby shop.
    if (runOnScreen || isBattleShop) {
        PressBattleShop();
    } else {
        iMainMenu_Type = MAIN_MENU_TYPE_SHOP;
        ShowPanel(MAIN_MENU_TYPE_SHOP);
    }
}

void UIManagerMain::PressBattleShop() {
    isBattleShop = true;
    iMainMenu_Type = MAIN_MENU_TYPE_BATTLE_SHOP;
    ShowPanel(MAIN_MENU_TYPE_BATTLE_SHOP);
}

void UIManagerMain::PressBattleBack() {
    // Cleared so that a later OpenShop judges by the screen again.
    isBattleShop = false;
    iMainMenu_Type = MAIN_MENU_TYPE_BATTLE_BACK;
    ShowPanel(MAIN_MENU_TYPE_BATTLE_BACK);
}

void UIManagerMain::PressTapButton_Shop_Gacha10() {
    // The ten-box shortcut opens the shop even while the shop tab is locked.
    OpenShop();
    StartCoroutine(DelaySetting(DB_Item::ITEM_TYPE_PRIMIUM_10_GACHA_GEM));
}

void UIManagerMain::PressTapButton_Shop_Gem() {
    // Checked before both calls: OpenShop ignores the lock, and a check inside it alone would
    // still let DelaySetting run.
    if (isShopLock) return;
    OpenShop();
    StartCoroutine(DelaySetting(DB_Item::ITEM_TYPE_GEM));
}

void UIManagerMain::PressTapButton_Shop_Coin() {
    if (isShopLock) return;
    OpenShop();
    StartCoroutine(DelaySetting(DB_Item::ITEM_TYPE_COIN));
}

// Jumps to the shop section for buttonType 0.1 s after the shop was asked for; a type without a
// case selects nothing.
engine::Task UIManagerMain::DelaySetting(int32_t buttonType) {
    // The shop panel comes up first, then its section is chosen.
    co_await engine::WaitForSeconds(0.1f);
    // Looked up after the wait, since a pointer taken before it could outlive the shop.
    if (UIManagerMainShop* shop = UIManagerMainShop::Ins()) {
        switch (buttonType) {
            case DB_Item::ITEM_TYPE_GEM:
                shop->Main_Dia_Press();
                break;
            case DB_Item::ITEM_TYPE_COIN:
                shop->Main_Coin_Press();
                break;
            case DB_Item::ITEM_TYPE_PRIMIUM_10_GACHA_GEM:
                shop->Main_Gacha10_Press();
                break;
            default:
                break;
        }
    }
    co_await engine::NextFrame();
}

void UIManagerMain::PressTabButton_Character() {
    if (isCharacterLock) {
        Shake(Sprite_Character);
        return;
    }
    iMainMenu_Type = MAIN_MENU_TYPE_CHARACTER;
    ShowPanel(MAIN_MENU_TYPE_CHARACTER);
}

void UIManagerMain::PressTabButton_Skill() {
    if (isTalentLock) {
        Shake(Sprite_Talent);
        return;
    }
    iMainMenu_Type = MAIN_MENU_TYPE_SKILL;
    ShowPanel(MAIN_MENU_TYPE_SKILL);
}

void UIManagerMain::PressTabButton_Setting() {
    iMainMenu_Type = MAIN_MENU_TYPE_SETTING;
    ShowPanel(MAIN_MENU_TYPE_SETTING);
}

void UIManagerMain::PressTabButton_Main() {
    // iMainMenu_BeforeType holds the type last passed to ShowPanel, so another press while Dungeon
    // is up returns before the chapter's Init and InitLeftButton run again. The play buttons set
    // it to -1, which lets the first call after a run through.
    if (iMainMenu_BeforeType == MAIN_MENU_TYPE_DUNGEON) return;
    if (UIManagerMainChapter* chapter = UIManagerMainChapter::Ins()) chapter->Init();
    iMainMenu_Type = MAIN_MENU_TYPE_DUNGEON;
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->InitLeftButton();
    ShowPanel(MAIN_MENU_TYPE_DUNGEON);
}

// Unlike PressTabButton_Main, this has no already-shown check, so each press runs the chapter's
// Init and InitLeftButton again.
void UIManagerMain::PressTabButton_Main_Chapter_Select() {
    if (UIManagerMainChapter* chapter = UIManagerMainChapter::Ins()) chapter->Init();
    iMainMenu_Type = MAIN_MENU_TYPE_PLANET_SELECT;
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->InitLeftButton();
    ShowPanel(MAIN_MENU_TYPE_PLANET_SELECT);
}

void UIManagerMain::PressButtonEquipmentMix() {
    iMainMenu_Type = MAIN_MENU_TYPE_CHARACTER_EQUIPMENT_MIX;
    ShowPanel(MAIN_MENU_TYPE_CHARACTER_EQUIPMENT_MIX);
}

void UIManagerMain::PressButtoninShopGacha() {
    iMainMenu_Type = MAIN_TYPE_INSHOP_GACHA;
    ShowPanel(MAIN_TYPE_INSHOP_GACHA);
}

void UIManagerMain::ShowGameBattlePass() {
    // The clock must be connected and the present second strictly below the stored one: with 1000
    // stored, 999 opens the pass and 1000 gives the season-end message. The stored value is
    // compared as a point in time, not as a length of time.
    if (ServerClockIs(QVConfig::SERVER_TIME_CONNECTED) &&
        SCGlobal::getTimeNowSec() < DB_PlayerGameData::Ins().getBattlePassTimeRemaining()) {
        iMainMenu_Type = MAIN_MENU_TYPE_BATTLE_PASS;
        ShowPanel(MAIN_MENU_TYPE_BATTLE_PASS);
    } else {
        SC_ErrorMessage::Ins().Show(TD::Ins().BATTLE_PASS_SEASON_END, 3);
    }
}

void UIManagerMain::Press_Supply_Timer_Reward() {
    if (ServerClockIs(QVConfig::SERVER_TIME_DISCONNECTED))
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, 3);
}
