#pragma once
// The lobby's daily attendance popup: seven days of rewards, one claim a day.
// So far it opens with its title and closes; the days and the claim are to come.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class PopupDailyAttendance : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Label_Title_Daily_Attendance;

    // The title, whenever the popup shows.
    void OnEnable() override;
    // Opens the popup.
    void Show();
    // The close button.
    void Exit();
};
