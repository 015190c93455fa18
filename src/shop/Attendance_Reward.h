#pragma once
// One day of the attendance popup: the day, its reward with the amount, and one
// of the claimed stamp, the claim button, the countdown to the next claim, or a
// grayed future day (the gold-key days 2 and 7 keep their colours).
//
// The grant is chosen by the profile's count of claimed days, not by the cell
// pressed; only the next day's cell shows a claim button.
#include <cstdint>
#include <vector>

#include "catalogue/DB_Item.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class Attendance_Reward : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Label_Attendance_Reward_Day;
    engine::Ref<engine::UILabel> Label_Attendance_Reward_Day_Number;
    engine::Ref<engine::UISprite> Sprite_Attendance_Reward_Day_BG;
    engine::Ref<engine::GameObject> Obj_Attendance_Reward_Get;                      // the claimed stamp
    std::vector<engine::Ref<engine::UISprite>> Sprite_Attendance_Reward_Item_Icon;  // [0]: the reward's
    std::vector<engine::Ref<engine::UILabel>> Label_Attendance_Reard_Item_Value;    // [0]: the reward's
    engine::Ref<engine::GameObject> Obj_Attendance_Reward_Timer;
    engine::Ref<engine::UILabel> Label_Attendance_Reward_Timer;
    engine::Ref<engine::GameObject> Obj_Get;  // the claim button
    engine::Ref<engine::UILabel> Label_Get;
    std::vector<engine::Ref<engine::GameObject>> Obj_Effect;  // decorative, shown on unclaimed days
    int32_t day = 0;                                          // 1 … 7
    DB_Item::RewardList attendanceReward;
    // The colours of the cell's sprites and labels as they were before any build
    // grayed them, in the order the cell's tree lists them.
    std::vector<engine::Color> uiSpriteBackUpColor;
    std::vector<engine::Color> uiLabelBackUpColor;
    std::vector<engine::Ref<engine::GameObject>> Obj_RewardItem;  // hidden once claimed

    static constexpr int32_t ICON_SIZE = 90;  // the icon's longer side
    static constexpr float STAMP_STAGGER_SECONDS = 0.1f;
    static constexpr float COUNTDOWN_STEP_SECONDS = 0.4f;

    // Builds the cell for the day and its reward list; the claimed stamps of a
    // freshly opened popup appear one after another, day × 0.1 s after the build.
    engine::Task Init(int32_t _day, DB_Item::RewardList _attendanceReward);
    // Counts down to 24 hours after the last claim; then the daily reset, a
    // rebuild of the popup and of the character tab's left buttons.
    engine::Task AttendanceRewardTimer();
    // The claim button: with the server clock connected, the start check passed and
    // 24 hours since the last claim, grants the next day's list, advances the count,
    // rebuilds, requests a cloud save and sets the notifications up.
    void AttendanceRewardGet();
    // The etc-item info popup for the cell's first / second reward with its amount.
    void LeftItemInfomamtion();
    void RightItemInfomamtion();

  private:
    void ShowItemInfomamtion(size_t index) const;
    void SaveAndRestoreColours();
    void Gray();
    // Each build counts here; a wait that finds a newer build ends its task, so a
    // rebuild never leaves two countdowns on one cell.
    uint64_t builds_ = 0;
};
