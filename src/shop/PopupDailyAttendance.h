#pragma once
// The lobby's daily attendance popup: a one-time run of seven rewards, one per
// day of play, a cell (Attendance_Reward) per day. A claim opens 24 hours after
// the previous one, measured from that claim; after the seventh the run is over.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class Attendance_Reward;
class SCGlobal;
namespace engine {
class UILabel;
}

class PopupDailyAttendance : public engine::Component {
  public:
    engine::Ref<SCGlobal> _G;  // taken at the first Show and kept
    engine::Ref<engine::UILabel> Label_Title_Daily_Attendance;
    std::vector<engine::Ref<Attendance_Reward>> attendance_Rewards;  // day 1 first

    // Whenever the popup shows: its two sounds and the title.
    void OnEnable() override;
    // Opens the popup and builds its cells.
    void Show();
    // Builds each cell from its day's reward list, as tasks of the popup: a claim
    // and the end of a countdown rebuild the popup this way.
    void Init();
    // The close button.
    void Exit();
};
