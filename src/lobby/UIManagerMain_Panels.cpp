// The panel switch: every lobby panel is shown or hidden only here.
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "lobby/PopUpMainCharacterEquipmentMix.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

constexpr float kTabSelectedScale = 1.2f;
constexpr float kTabSelectedRise = 15;

void SetActive(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// A tab button at rest: unit scale on the bar's line at its x.
void PlaceTab(const Ref<GameObject>& tab, float x, float scale, float y) {
    if (!tab) return;
    tab->transform().setLocalScale(Vec3{scale, scale, scale});
    tab->transform().setLocalPosition(Vec3{x, y, 0});
}

// The tab of a shown panel stands out: larger and raised above the bar.
void HighlightTab(const Ref<GameObject>& tab, float x) {
    PlaceTab(tab, x, kTabSelectedScale, kTabSelectedRise);
}

// The tabs stand 140 apart around the centre. ResetPanels and ShowPanel share these values, so a
// highlighted tab grows and rises without shifting sideways.
constexpr float kShopX = -280, kCharacterX = -140, kDungeonX = 0, kSkillX = 140, kSettingX = 280;

// The fusion list starts at its top each time the fusion panel shows: its scroll
// panel (the candidate grid's parent) back in place, with nothing scrolled.
void ScrollFusionListToTop() {
    // A null at any link is carried down to scroll, so a missing manager, popup, grid or parent
    // ends in the single return below.
    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    PopUpMainCharacterEquipmentMix* mix = character ? character->popupEquipmentMix.get() : nullptr;
    engine::UIGrid* grid = mix ? mix->Grid_EquipmentMixInventory.get() : nullptr;
    GameObject* scroll = grid ? grid->gameObject().parent() : nullptr;
    if (!scroll) return;
    scroll->transform().setLocalPosition(Vec3{0, -40, 0});
    if (auto* panel = scroll->GetComponent<engine::UIPanel>()) panel->clipOffset = {0, 0};
    // A drag moves the list inside the panel: it goes back to the top edge too.
    if (auto* view = scroll->GetComponent<engine::UIScrollView>()) view->ResetPosition();
}

}  // namespace

// Returns the bottom bars, the tabs and the content panels to a common state, from which ShowPanel
// switches on what one type needs. Panel_Top_UI, Panel_MainScreen and Panel_PlayScreen are left as
// they were, so a type that depends on them has to set them itself.
void UIManagerMain::ResetPanels() {
    SetActive(Panel_Bot_UI, true);
    SetActive(Panel_BattleBot_UI, false);
    SetActive(Panel_SkinBot_UI, false);
    PlaceTab(TabButton_Shop, kShopX, 1, 0);
    PlaceTab(TabButton_Character, kCharacterX, 1, 0);
    PlaceTab(TabButton_Dungeon, kDungeonX, 1, 0);
    PlaceTab(TabButton_Skill, kSkillX, 1, 0);
    PlaceTab(TabButton_Setting, kSettingX, 1, 0);
    // A content panel absent from this list would stay visible after the next switch. The list
    // holds pointers, so the references are not copied.
    for (const Ref<GameObject>* panel :
         {&Panel_Main_Shop, &Panel_Popup_inShop_Gacha, &Panel_Main_Character,
          &Panel_Main_Character_EquipementMix, &Panel_Main_Planet_Select, &Panel_Main_Planet,
          &Panel_Main_Skill, &Panel_Main_Setting, &Panel_Main_Rate, &Panel_Main_BattlePass,
          &Panel_Main_Tutorial_Reward})
        SetActive(*panel, false);
}

// Clears the previous layout first and then applies what TYPE changes; a reset after the switch
// would undo it. For the shop, the tab goes to (-280, 0) at scale 1, then to (-280, 15) at scale
// 1.2. Callers set iMainMenu_Type themselves, while this method records iMainMenu_BeforeType. A
// TYPE without a case leaves the content panels hidden and is still recorded.
void UIManagerMain::ShowPanel(int32_t TYPE) {
    ResetPanels();
    switch (TYPE) {
        case MAIN_MENU_TYPE_SHOP:
            HighlightTab(TabButton_Shop, kShopX);
            SetActive(Panel_Main_Shop, true);
            SetActive(Panel_Top_UI, true);
            break;
        case MAIN_TYPE_INSHOP_GACHA:
            SetActive(Panel_Bot_UI, false);
            SetActive(Panel_Popup_inShop_Gacha, true);
            break;
        case MAIN_MENU_TYPE_CHARACTER:
            HighlightTab(TabButton_Character, kCharacterX);
            SetActive(Panel_Main_Character, true);
            if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) {
                SetActive(character->Obj_Character, true);
                SetActive(character->Obj_Skin, false);
                character->SetInventoryIdleAnimation();
            }
            SetActive(Panel_Top_UI, true);
            break;
        // No tab is highlighted here: the bottom bar stays on from the reset with its tabs at
        // rest, and the top bar keeps the state the previous panel gave it.
        case MAIN_MENU_TYPE_CHARACTER_EQUIPMENT_MIX:
            SetActive(Panel_Main_Character_EquipementMix, true);
            ScrollFusionListToTop();
            break;
        case MAIN_MENU_TYPE_PLANET_SELECT:
            SetActive(Panel_Bot_UI, false);
            SetActive(Panel_Main_Planet_Select, true);
            SetActive(Panel_Top_UI, true);
            break;
        case MAIN_MENU_TYPE_DUNGEON:
            HighlightTab(TabButton_Dungeon, kDungeonX);
            SetActive(Panel_Main_Planet, true);
            SetActive(Panel_Top_UI, true);
            break;
        case MAIN_MENU_TYPE_SKILL:
            HighlightTab(TabButton_Skill, kSkillX);
            SetActive(Panel_Main_Skill, true);
            SetActive(Panel_Top_UI, true);
            break;
        case MAIN_MENU_TYPE_SETTING:
            HighlightTab(TabButton_Setting, kSettingX);
            SetActive(Panel_Main_Setting, true);
            SetActive(Panel_Top_UI, true);
            break;
        case MAIN_MENU_TYPE_RATE:
            SetActive(Panel_Main_Rate, true);
            SetActive(Panel_Top_UI, false);
            SetActive(Panel_Bot_UI, false);
            break;
        case MAIN_MENU_TYPE_BATTLE_PASS:
            SetActive(Panel_Top_UI, false);
            SetActive(Panel_Bot_UI, false);
            SetActive(Panel_Main_BattlePass, true);
            break;
        case MAIN_MENU_TYPE_TUTORIAL_REWARD:
            SetActive(Panel_Main_Tutorial_Reward, true);
            SetActive(Panel_Top_UI, false);
            SetActive(Panel_Bot_UI, false);
            break;
        case MAIN_MENU_TYPE_BATTLE_BACK:
            SetActive(Panel_MainScreen, false);
            SetActive(Panel_PlayScreen, true);
            SetActive(Panel_BattleBot_UI, false);
            break;
        // The shop takes the place of the play screen, with Panel_BattleBot_UI instead of the tab
        // bar. The top bar is not switched, so once DismissMainScreen has hidden it for the run it
        // stays hidden here.
        case MAIN_MENU_TYPE_BATTLE_SHOP:
            SetActive(Panel_MainScreen, true);
            SetActive(Panel_PlayScreen, false);
            SetActive(Panel_Main_Shop, true);
            SetActive(Panel_Bot_UI, false);
            SetActive(Panel_BattleBot_UI, true);
            break;
        default:
            break;
    }
    // A skin view left open behind the shop is closed once the shop was the panel shown.
    if (iMainMenu_BeforeType == MAIN_MENU_TYPE_SHOP) {
        UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
        if (character &&
            character->panelState == UIManagerMainCharacter::Panel_Character_State::PANEL_CHARACTER_SKIN)
            character->UIManagerSkinBack();
    }
    // Written last, because the check above needs the type shown before this call.
    // PressTabButton_Main reads it to ignore a press while the Dungeon panel is already up, and
    // the play buttons set it to -1 so that the lobby can come back to that panel after a run.
    iMainMenu_BeforeType = TYPE;
}
