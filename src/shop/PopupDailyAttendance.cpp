#include "shop/PopupDailyAttendance.h"

#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"

namespace {
const auto kPopupDailyAttendanceData =
    engine::data::ComponentClass<PopupDailyAttendance>("PopupDailyAttendance")
        .field("Label_Title_Daily_Attendance", &PopupDailyAttendance::Label_Title_Daily_Attendance)
        .handler("Show", &PopupDailyAttendance::Show)
        .handler("Exit", &PopupDailyAttendance::Exit);
}

void PopupDailyAttendance::OnEnable() {
    if (Label_Title_Daily_Attendance) Label_Title_Daily_Attendance->text = TD::Ins().DAILY_ATTENDANCE_CHECK;
}

void PopupDailyAttendance::Show() {
    gameObject().SetActive(true);
}

void PopupDailyAttendance::Exit() {
    gameObject().SetActive(false);
}
