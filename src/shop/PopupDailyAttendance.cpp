/*
 * Opens the attendance popup and fills its day cells from the catalogue's reward lists. Show
 * activates the object and then calls Init, which starts one coroutine per cell on this popup,
 * while OnEnable adds the sounds and the title. Exit hides the object.
 */
#include "shop/PopupDailyAttendance.h"

#include <cstdint>

#include "catalogue/DB_Item.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "platform/QVManagerSound.h"
#include "shop/Attendance_Reward.h"

namespace {

const auto kPopupDailyAttendanceData =
    engine::data::ComponentClass<PopupDailyAttendance>("PopupDailyAttendance")
        .field("Label_Title_Daily_Attendance", &PopupDailyAttendance::Label_Title_Daily_Attendance)
        .field("attendance_Rewards", &PopupDailyAttendance::attendance_Rewards)
        .handler("Show", &PopupDailyAttendance::Show)
        .handler("Exit", &PopupDailyAttendance::Exit);

constexpr float SECOND_SOUND_DELAY = 0.5f;
constexpr float SECOND_SOUND_VOLUME = 2.0f;

}  // namespace

void PopupDailyAttendance::OnEnable() {
    using Sound = QVManagerSound::SOUND_ID;
    QVManagerSound::Ins().PlaySound(Sound::SOUND_ATTENDANCE_CHECK_SCREW);
    QVManagerSound::Ins().PlaySound(Sound::SOUND_ELEVATOR_2, SECOND_SOUND_DELAY, SECOND_SOUND_VOLUME);
    if (Label_Title_Daily_Attendance) Label_Title_Daily_Attendance->text = TD::Ins().DAILY_ATTENDANCE_CHECK;
}

void PopupDailyAttendance::Show() {
    if (!_G) _G = &SCGlobal::Ins();
    // Has to come before Init, which returns without building anything while the object is
    // inactive.
    gameObject().SetActive(true);
    Init();
}

void PopupDailyAttendance::Init() {
    // Tasks of a hidden popup would stop at once; the next Show builds again.
    if (!gameObject().activeInHierarchy()) return;
    const auto& lists = DB_Item::GET_ITEM_DAILY_ATTENDANCE_REWARD_LIST();
    // The shorter of the two lists ends the loop, so surplus cells or rewards are left alone. Days
    // count from 1: index 0 becomes day 1 with lists[0].
    for (size_t k = 0; k < attendance_Rewards.size() && k < lists.size(); ++k)
        if (Attendance_Reward* cell = attendance_Rewards[k].get())
            StartCoroutine(cell->Init(static_cast<int32_t>(k) + 1, lists[k]));
}

void PopupDailyAttendance::Exit() {
    gameObject().SetActive(false);
}
