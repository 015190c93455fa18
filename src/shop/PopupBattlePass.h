#pragma once
// The battle-pass popup: the season's reward levels on a free track and on a
// paid track that the one-time purchase of "battle_pass" opens. The player's
// level follows the profile's kill count; each level has one reward per track,
// claimed in order (SC_BattlePass, one row per level). The season's end and the
// reward lists come from the server's remote settings.
//
// It lies on the lobby panel that ShowPanel(MAIN_MENU_TYPE_BATTLE_PASS) shows,
// so each showing builds it, and it is open only while the season runs: once
// the season's end has passed it closes the way its close button does, back to
// the Dungeon tab with its bars, in the frame it notices (the frame it opens in
// when the season ended before).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class SC_BattlePass;
namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UIProgressBar;
}  // namespace engine

class PopupBattlePass : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Label_Battle_Pass_Season;
    engine::Ref<engine::UILabel> Label_Battle_Pass_TimeRemaining;
    engine::Ref<engine::UILabel> Label_Battle_Pass_Level;
    engine::Ref<engine::UILabel> Label_Battle_Pass_Next_Level_Condition;
    engine::Ref<engine::UILabel> Label_Battle_Pass_Free;  // the tracks' titles
    engine::Ref<engine::UILabel> Label_Battle_Pass_Paid;
    engine::Ref<engine::UILabel> Label_Battle_Pass_Buy;  // the buy button's caption
    engine::Ref<engine::UIProgressBar> Slider_Battle_Pass;
    engine::Ref<engine::UILabel> Label_BattlePass_Exp_Percent;
    engine::Ref<engine::UIGrid> Grid_BattlePass;             // the rows, one per level
    engine::Ref<engine::GameObject> Obj_BattlePassBuy;       // the buy button
    std::vector<engine::Ref<SC_BattlePass>> scBattlePass;    // the rows, level 1 first
    engine::Ref<engine::GameObject> Obj_PopupBattlePassBuy;  // the purchase popup
    // The purchase popup's texts (optional).
    engine::Ref<engine::UILabel> Label_Battle_Pass_Buy_Title;
    engine::Ref<engine::UILabel> Label_Battle_Pass_Buy_Infomation;
    engine::Ref<engine::UILabel> Label_Battle_Pass_Price;
    engine::Ref<engine::UILabel> Label_Battle_Pass_Price_Discount;
    std::string sb;                  // scratch text
    bool isPressBattlePass = false;  // a purchase has been started; blocks a second one

    static constexpr float SLIDER_FULL = 1;

    void OnEnable() override;  // Show
    void Update() override;    // BattlePassSeasonTimeRemaining

    // With reward levels and the season running: the purchase popup hidden, the
    // buy button while the pass is not bought, the season, the level with its
    // progress and the kills still needed (MAX past the last level), the track
    // titles, and a row per level from the row template. With no reward levels
    // it does nothing; with the season over it builds nothing and the frame's
    // update closes it.
    void Show();
    // Closes the popup once the season's end has passed; else the time left.
    void BattlePassSeasonTimeRemaining();
    // Fills every row again from the reward lists and takes purchase presses again.
    void BattlePassReset();
    // While the pass is not bought: the button sound and the purchase popup.
    void PressBallePassPopup();
    void PressBallePassPopupExit();
    // Starts the store purchase of the pass, once: a second press waits until the
    // purchase ended. The pass is granted when the store delivers it.
    void PressBattlePassBuy();
    // The close button: the rows go, and the lobby shows the Dungeon tab.
    void Exit();

  private:
    bool SeasonOver() const;
    void FillPurchasePopup();
    void DestroyRows();
    // Exit, for a popup that may not have been shown by the lobby's panel switch.
    void CloseAtSeasonEnd();
};
