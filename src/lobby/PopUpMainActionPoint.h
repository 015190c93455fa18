#pragma once
// The action-point purchase popup: 20 points for 100 gems, or 5 points for a
// rewarded video a limited number of times per server day, and the ad-free
// offer while the player does not own it. It keeps nothing between openings:
// every opening reads the profile and the server clock again.
//
// It opens from the top bar's action-point button, from a chapter start that
// lacks points (SCGlobal::ActionPointConsome) and after the video's reward,
// which refreshes it with the new count.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class PopUpMainActionPoint : public engine::Component {
  public:
    // The selectors the two buy buttons pass to ActionPointBuy.
    static constexpr int32_t ACTIONPOINT_BUY_TYPE_GEM = 0;
    static constexpr int32_t ACTIONPOINT_BUY_TYPE_ADS = 1;
    // Widths of the gem button beside the ad button, and alone in the row.
    static constexpr int32_t BUY_BUTTON_WIDTH = 320;
    static constexpr int32_t BUY_BUTTON_WIDTH_ALONE = 660;
    static constexpr float MESSAGE_SECONDS = 3;

    engine::Ref<engine::UILabel> Label_ActionPoint_Buy_Title;
    engine::Ref<engine::UILabel> Label_ActionPoint_Buy;                  // points of the gem purchase
    engine::Ref<engine::UILabel> Label_ActionPoint_Ads;                  // points of the ad purchase
    engine::Ref<engine::UILabel> Label_ActionPoint_Ads_Remaining_Count;  // ads left, or the network error
    engine::Ref<engine::UILabel> Label_ActionPoint_Ads_Get;              // the ad button's caption
    engine::Ref<engine::UILabel> Label_ActionPoint_Buy_01_Price;         // the gem price
    engine::Ref<engine::UISprite> Sprite_Button_Buy_BG;                  // the gem button
    engine::Ref<engine::UISprite> Sprite_Button_Ads_BG;
    engine::Ref<engine::UISprite> Sprite_Button_Ads_Icon;
    engine::Ref<engine::GameObject> Obj_Ads_ActionPoint;  // the ad button's group
    engine::Ref<engine::UIGrid> popUpActionpointGrid;     // lays the buy buttons out
    // The ad-free offer; the ad-free purchase hides it on an open popup itself.
    // May be absent.
    engine::Ref<engine::GameObject> Obj_Ad_Free;
    engine::Ref<engine::UILabel> Label_Ad_Free_Title;
    engine::Ref<engine::UILabel> Label_Ad_Free_Info;
    engine::Ref<engine::UILabel> Label_Ad_Free_Icon_Title;
    engine::Ref<engine::UILabel> Label_Ad_Free_Button_Shortcut;

    int32_t shownCount = 0;  // openings since the scene began

    // Opens the popup and fills it.
    void Show();
    // Fills and lays out the popup. The ad button, by the first that holds: the
    // server clock disconnected, gray with the network error; no ads left today,
    // hidden and the gem button alone at the wide width; else white with the ads left.
    void Init();
    // GEM: pays 100 gems (no dialog; the points on hand are not looked at, so they
    // may pass the refill ceiling) and only then grants 20 points with the
    // acquired-items popup, and fills the popup again. ADS: refused with a fading
    // message at full points or with the server clock disconnected, else the
    // rewarded video runs on this popup; its reward grants the points. Any other
    // value does nothing.
    void ActionPointBuy(int32_t _buyType);
    // The close button.
    void Exit();
};
