// The lobby's left button column: first-purchase reward, daily attendance and
// the ad-free offer, each with its mark.
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainChapter.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"
#include "shop/PopupDailyAttendance.h"

namespace {

// Screen fields may be unset, so an empty reference is passed over instead of being followed.
void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// Each offer is handled in two steps: its button is shown or hidden first, and its mark is set
// only while the button is shown. Rewards are offered only when the server time is connected; any
// other status takes the else branch.
void UIManagerMainCharacter::InitLeftButton() {
    DB_PlayerGameData& profile = dbPlayer();
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_CONNECTED) {
        // The reward is claimable once anything was bought with money.
        const bool firstBuyOpen = profile.getFirstBuyRewardStatus() == QVConfig::PAKAGE_DONT_PURCHASED;
        SetActive(Obj_FirstBuyReward, firstBuyOpen);
        if (firstBuyOpen) SetActive(Obj_FirstBuyReward_Mark, profile.isFirstCashItemBuy());

        // A claim opens a full day after the previous one.
        const int32_t days = profile.getDailyAttendanceReward();
        // The reward value is used as the number of days claimed; once it reaches WEEK_DAY the
        // button goes away.
        const bool attendanceOpen = days < QVConfig::WEEK_DAY;
        SetActive(Obj_Daily_Attendance_Check_Btn, attendanceOpen);
        if (attendanceOpen)
            SetActive(Obj_Daily_Attendance_Check_Btn_Mark,
                      days == 0 || SCGlobal::getTimeNowSec() >=
                                       profile.getDailyAttendanceRewardTimer() + SCGlobal::ONE_DAY_SECOND);

        const bool adFreeOpen = profile.getAdFree() == QVConfig::AD_FREE_DONT_PURCHASED;
        SetActive(Obj_PopUpADFree_Btn, adFreeOpen);
        // The preference defaults to false, so the mark shows until AD_FREE_MARK_OPEN has been
        // stored as true.
        if (adFreeOpen) SetActive(Obj_ADFree_Mark, !profile.GetPrefBool(QVConfig::AD_FREE_MARK_OPEN, false));

        SetActive(Obj_NewCharacterSkinMark, false);
        if (UIManagerMainChapter* chapter = UIManagerMainChapter::Ins()) chapter->Init();
    } else {
        SetActive(Obj_NewCharacterSkinMark, false);
        SetActive(Obj_FirstBuyReward, false);
        SetActive(Obj_Daily_Attendance_Check_Btn, false);
    }
    // Called for the marks it sets, in both branches, since they depend on scrolls and levels and
    // not on the server; its result is not needed here.
    IsEquipmentItemUpgrade();
    // Has to follow the switching above, so that the column is laid out for the buttons now shown.
    if (Grid_LeftButton) Grid_LeftButton->Reposition();
}

void UIManagerMainCharacter::Show_Daily_Attendance_Check() {
    // Only the explicit disconnected status is refused here, whereas InitLeftButton asks for the
    // connected one.
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, 3);
        return;
    }
    if (popupDailyAttendance) popupDailyAttendance->Show();
}

void UIManagerMainCharacter::Show_FirstBuyReward() {
    // The same press opens and closes the popup, depending on its present state.
    if (Obj_PopupFirstBuyReward) Obj_PopupFirstBuyReward->SetActive(!Obj_PopupFirstBuyReward->activeSelf());
}
