#pragma once
// The result that closes every run, lost or won. Opening it ends the run as far
// as the saved state goes (run flag, checkpoint, best stage, next chapter,
// ranking report); it then shows the reached stage, the chapter, an account
// experience bar that fills up with the run's experience and the run's loot.
// A touch, once the bar allows it, returns to the lobby and grants the
// experience and the loot.
//
// The grant is never lost to an application that ends while the result shows:
// the experience and the loot are kept in the profile as the pending result
// from the moment the popup opens (rewritten when a late pickup lands), and
// the grant removes them in the same save. A pending result that a closed
// application left behind is granted once at the next profile load.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/AcheiveItem.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

class SC_EquipmentItem;
namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
}  // namespace engine

class PopUpPlayingResult : public engine::Component {
  public:
    // The pending result's two keys of the profile.
    static constexpr std::string_view KEY_RESULT_PLUS_EXP = "resultPlusExp";
    static constexpr std::string_view KEY_RESULT_LIST = "serializedResultAcheivementList";
    static constexpr float LOOT_CELL_DELAY = 1.5f;      // real seconds after the opening
    static constexpr float BAR_SPEED = 0.1f;            // of the bar timer per unscaled second
    static constexpr float CLOSE_ALLOWED_TIMER = 0.2f;  // bar timer from which a touch closes
    static constexpr float CLOSE_TOUCH_BLOCK = 1.0f;    // seconds

    engine::Ref<engine::UILabel> Label_Result_Clear_Stage;
    engine::Ref<engine::UILabel> Label_Result_Clear_Chaper;
    engine::Ref<engine::UILabel> Label_Result_User_Level;
    engine::Ref<engine::UIProgressBar> Slider_User_Exp;  // hidden when the popup opens
    std::vector<engine::Ref<engine::UILabel>> Label_Result_User_ChapterStageRating;  // a text and its copy
    std::vector<engine::Ref<engine::UILabel>> Label_Result_Tap_Close;                // a text and its copy
    engine::Ref<engine::GameObject> Obj_ResultItemGrid;                              // holds the loot cells
    engine::Ref<engine::GameObject> Obj_TapCloset;
    engine::Ref<engine::GameObject> Obj_NewSocre;
    engine::Ref<engine::GameObject> Obj_NewSocreEff;

    int32_t nowLevel = 0;       // the level the bar shows
    int64_t finalExp = 0;       // within nowLevel, where the bar moves to
    int64_t resultPlusExp = 0;  // account experience this run grants
    int64_t beforeExp = 0;      // within the level when the popup opened
    double nowLevelExp = 0;     // within nowLevel, what the bar shows now
    int64_t needExp = 0;        // to complete nowLevel
    float resultExpTimer = 0;   // 0 to 1 per level
    float expValue = 0;         // nowLevelExp / needExp
    // The run's loot: the battle's own list, so a pickup that lands after the
    // opening is in the grant. Null before the first opening.
    std::vector<AcheiveItem>* acheiveItemList = nullptr;
    std::vector<std::shared_ptr<SC_EquipmentItem>> acheiveEquipmentItemList;  // drawn for display

    bool shownAllClear = false;
    int32_t shownCount = 0;  // openings since the scene began

    // Opens the result with the battle's loot list, the account experience to
    // grant and whether the run was won.
    void ShowPopUp(std::vector<AcheiveItem>& acheiveItemList, int32_t addExp, bool isAllClear);
    // Fills the loot cells after `delay` real seconds.
    engine::Task ResultDelayRoot(float delay);

    // Writes the pending result (experience and loot) in one save; the battle
    // calls it when a pickup lands while the result shows.
    void StorePendingResult();
    bool IsShowingResult() const;

    // A pending result left by an application that ended while the result
    // showed: granted (with the acquired-items popup) and removed in one save,
    // together with the run's checkpoint. False when there was none.
    static bool GrantPendingResult();

    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    void ShowExpBar();
    void AnimateExpBar();
    void Close();
    // Lands every pickup still flying to the hero, through its own arrival.
    static void LandFlyingPickups();
    // The grant of a result and the removal of the pending keys; the caller
    // holds the save scope that makes them durable together.
    static void GrantResult(int64_t exp, const std::vector<AcheiveItem>& loot);
    void RecordProgress(int32_t stage);
    void FillLootCells();

    bool isClosing_ = false;  // the closing touch has been taken for this opening
};
