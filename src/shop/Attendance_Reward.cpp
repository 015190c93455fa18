/*
 * Draws one day of the attendance calendar and handles its claim. Init compares the profile's
 * count of claimed days with the cell's day and ends in a stamp, a claim button, a countdown or a
 * plain future day. The countdown and a claim both finish by calling the popup's Init again, so
 * the profile, not the cell, carries the state from one build to the next. Both tasks remember the
 * build they belong to and stop after a wait if the cell is gone or has been built again.
 */
#include "shop/Attendance_Reward.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "catalogue/ItemBase.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/SaturatingInt.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/ItemCell.h"
#include "lobby/PopUpMainCharacterEtcItemInfo.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/QVManagerSound.h"
#include "platform/QVNotifly.h"
#include "server/QVServerAction.h"
#include "shop/PopupDailyAttendance.h"

namespace {

using Cell = Attendance_Reward;

// Registers the widgets and button handlers under string names; renaming a member in C++ does not
// change its string.
const auto kAttendanceRewardData =
    engine::data::ComponentClass<Cell>("Attendance_Reward")
        .field("Label_Attendance_Reward_Day", &Cell::Label_Attendance_Reward_Day)
        .field("Label_Attendance_Reward_Day_Number", &Cell::Label_Attendance_Reward_Day_Number)
        .field("Sprite_Attendance_Reward_Day_BG", &Cell::Sprite_Attendance_Reward_Day_BG)
        .field("Obj_Attendance_Reward_Get", &Cell::Obj_Attendance_Reward_Get)
        .field("Sprite_Attendance_Reward_Item_Icon", &Cell::Sprite_Attendance_Reward_Item_Icon)
        .field("Label_Attendance_Reard_Item_Value", &Cell::Label_Attendance_Reard_Item_Value)
        .field("Obj_Attendance_Reward_Timer", &Cell::Obj_Attendance_Reward_Timer)
        .field("Label_Attendance_Reward_Timer", &Cell::Label_Attendance_Reward_Timer)
        .field("Obj_Get", &Cell::Obj_Get)
        .field("Label_Get", &Cell::Label_Get)
        .field("Obj_Effect", &Cell::Obj_Effect)
        .field("Obj_RewardItem", &Cell::Obj_RewardItem)
        .handler("AttendanceRewardGet", &Cell::AttendanceRewardGet)
        .handler("LeftItemInfomamtion", &Cell::LeftItemInfomamtion)
        .handler("RightItemInfomamtion", &Cell::RightItemInfomamtion);

using engine::kGray;
constexpr float RETRY_MESSAGE_SECONDS = 3.0f;
constexpr float CLAIM_SOUND_VOLUME = 2.0f;
constexpr int TIMER_STYLE = 1;
// The gold-key days keep their colours while they lie ahead.
constexpr int32_t GOLD_KEY_DAYS[] = {2, 7};

// An unset reference is skipped, so a cell lacking one of these objects still builds.
void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// The end of the 24 hours after a claim; a stored time near the limit saturates.
int64_t NextClaimSec(int64_t lastClaim) {
    // A stored time of 0 gives a moment in 1970, long past, so such a profile is not held back.
    return SaturatingSum64(lastClaim, SCGlobal::ONE_DAY_SECOND);
}

// Saves each colour that is not gray, then gives every widget its saved colour:
// a cell an earlier build grayed is restored.
template <class Widget>
void SaveAndRestore(const std::vector<Widget*>& widgets, std::vector<engine::Color>& saved) {
    // Widgets and colours are paired by position, so the tree must keep its order between builds;
    // widgets beyond the saved count are left alone.
    for (size_t i = 0; i < widgets.size() && i < saved.size(); ++i) {
        // A red label is saved as red; if a build then grays it, the next one finds gray, skips
        // the save and puts red back. Without this test the gray would overwrite the red for good.
        if (widgets[i]->color != kGray) saved[i] = widgets[i]->color;
        widgets[i]->color = saved[i];
    }
}

// The colours as the cell is first built: a widget gray from the start stays gray.
template <class Widget>
std::vector<engine::Color> ColoursOf(const std::vector<Widget*>& widgets) {
    std::vector<engine::Color> colours;
    colours.reserve(widgets.size());
    for (const Widget* widget : widgets) colours.push_back(widget->color);
    return colours;
}

// Skips whatever is hidden at the moment, so Init must hide the stamp, button and timer first. If
// a parent of the cell is inactive, nothing is grayed.
template <class Widget>
void GrayShown(const std::vector<Widget*>& widgets) {
    for (Widget* widget : widgets)
        if (widget->gameObject().activeInHierarchy()) widget->color = kGray;
}

}  // namespace

void Attendance_Reward::SaveAndRestoreColours() {
    const auto sprites = gameObject().GetComponentsInChildren<engine::UISprite>(true);
    const auto labels = gameObject().GetComponentsInChildren<engine::UILabel>(true);
    // Init has already raised builds_, so 1 means the first build. Only then is gray accepted as a
    // widget's own colour; later a gray widget is taken for one grayed by Gray.
    if (builds_ == 1) {
        uiSpriteBackUpColor = ColoursOf(sprites);
        uiLabelBackUpColor = ColoursOf(labels);
    }
    SaveAndRestore(sprites, uiSpriteBackUpColor);
    SaveAndRestore(labels, uiLabelBackUpColor);
}

void Attendance_Reward::Gray() {
    GrayShown(gameObject().GetComponentsInChildren<engine::UISprite>(true));
    GrayShown(gameObject().GetComponentsInChildren<engine::UILabel>(true));
}

engine::Task Attendance_Reward::Init(int32_t _day, DB_Item::RewardList _attendanceReward) {
    const engine::Ref<Attendance_Reward> self(this);
    // Taken before the first wait. If build 3 is still waiting when build 4 starts, it wakes to
    // find builds_ at 4 and leaves the cell to the newer build.
    const uint64_t build = ++builds_;
    day = _day;
    attendanceReward = std::move(_attendanceReward);
    // Has to come before Gray below, or the colours saved on the first build would be the grayed
    // ones.
    SaveAndRestoreColours();

    // The same cell is built repeatedly, so it first returns to the unclaimed look; the branches
    // at the end switch only what differs from it.
    SetActive(Obj_Get, false);
    SetActive(Obj_Attendance_Reward_Get, false);
    SetActive(Obj_Attendance_Reward_Timer, false);
    for (const auto& effect : Obj_Effect) SetActive(effect, true);
    for (const auto& item : Obj_RewardItem) SetActive(item, true);

    const TD& td = TD::Ins();
    if (Label_Attendance_Reward_Day) Label_Attendance_Reward_Day->text = td.DAY;
    if (Label_Attendance_Reward_Day_Number) Label_Attendance_Reward_Day_Number->text = std::to_string(day);
    if (Label_Get) Label_Get->text = td.GET;

    if (!attendanceReward.empty()) {
        // Only the first reward gets an icon and amount here; the info handlers can reach the
        // second as well.
        const AcheiveItem& reward = attendanceReward.front();
        engine::UISprite* icon = Sprite_Attendance_Reward_Item_Icon.empty()
                                     ? nullptr
                                     : Sprite_Attendance_Reward_Item_Icon[0].get();
        if (const auto item = DB_Item::getItemEtc(reward.acheiveItemSubType); icon && item) {
            icon->atlas = item->itemAtlas;
            icon->spriteName = item->itemIcon;
            item_cell::FitLongerSide(*icon, ICON_SIZE);
        }
        if (engine::UILabel* amount = Label_Attendance_Reard_Item_Value.empty()
                                          ? nullptr
                                          : Label_Attendance_Reard_Item_Value[0].get()) {
            // A single item shows no amount: 1 hides the label, 2 shows "x2".
            amount->gameObject().SetActive(reward.value >= 2);
            amount->text = "x" + std::to_string(reward.value);
        }
    }

    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // With 3 days claimed, days 1 to 3 get the stamp, day 4 the button or countdown, days 5 and 6
    // turn gray, and day 7 keeps its colours.
    const int32_t claimed = profile.getDailyAttendanceReward();
    if (claimed >= day) {
        for (const auto& effect : Obj_Effect) SetActive(effect, false);
        // Day 3 waits 0.3 s and day 7 0.7 s. The effects are already off by now, but the reward
        // items stay visible until the stamp replaces them.
        co_await engine::WaitForSeconds(static_cast<float>(day) * STAMP_STAGGER_SECONDS);
        if (!self || builds_ != build) co_return;
        SetActive(Obj_Attendance_Reward_Get, true);
        for (const auto& item : Obj_RewardItem) SetActive(item, false);
    } else if (claimed + 1 == day) {
        // The same limit as in AttendanceRewardGet, so the button is not offered before a press
        // would be accepted. At the exact second of the limit the claim is open.
        if (SCGlobal::getTimeNowSec() < NextClaimSec(profile.getDailyAttendanceRewardTimer())) {
            SetActive(Obj_Attendance_Reward_Timer, true);
            StartCoroutine(AttendanceRewardTimer());
        } else {
            SetActive(Obj_Get, true);
        }
    } else if (std::find(std::begin(GOLD_KEY_DAYS), std::end(GOLD_KEY_DAYS), day) ==
               std::end(GOLD_KEY_DAYS)) {
        Gray();
    }
}

engine::Task Attendance_Reward::AttendanceRewardTimer() {
    const engine::Ref<Attendance_Reward> self(this);
    const uint64_t build = builds_;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // Read once: a claim moves the stored time, but it also rebuilds the popup, and the new build
    // works out its own limit.
    const int64_t nextDaySec = NextClaimSec(profile.getDailyAttendanceRewardTimer());
    while (true) {
        // A count of 0 leaves the countdown at once, even before the limit; this also ends it when
        // the count is reset while it runs.
        if (profile.getDailyAttendanceReward() != 0 && SCGlobal::getTimeNowSec() < nextDaySec) {
            if (Label_Attendance_Reward_Timer)
                Label_Attendance_Reward_Timer->text = SCGlobal::Timer(nextDaySec, TIMER_STYLE);
            // Steps shorter than a second keep the shown time from lagging a full second behind
            // the clock.
            co_await engine::WaitForSeconds(COUNTDOWN_STEP_SECONDS);
            if (!self || builds_ != build) co_return;
            continue;
        }
        // Comes before the rebuild so that the cells read the profile as the daily reset leaves
        // it.
        SCGlobal::Ins().getDailyRewardDay();
        if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) {
            if (PopupDailyAttendance* popup = character->popupDailyAttendance.get()) popup->Init();
            character->InitLeftButton();
        }
        // The rebuild above may have started a newer build of this very cell. Nothing of the cell
        // is touched after this wait, so no build check is needed.
        co_await engine::WaitForSeconds(COUNTDOWN_STEP_SECONDS);
        co_return;
    }
}

void Attendance_Reward::AttendanceRewardGet() {
    // The 24 hours are measured on the server-led clock, so without it the claim is refused, and
    // the player is told why.
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, RETRY_MESSAGE_SECONDS);
        return;
    }
    if (QVServerAction::Ins().IsCheckServerValidationFailed(true)) return;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // One reading serves both the test and the stored claim time, so the next 24 hours run from
    // the moment that was tested.
    const int64_t now = SCGlobal::getTimeNowSec();
    // Also stops a repeated press: after a claim the stored time is that claim's own, and the
    // limit lies a day ahead again.
    if (now < NextClaimSec(profile.getDailyAttendanceRewardTimer())) return;
    // The count picks the list: one outside the seven (a restored or corrupt
    // value) has nothing to grant, and the run is left as it is.
    const int32_t claimed = profile.getDailyAttendanceReward();
    const auto& lists = DB_Item::GET_ITEM_DAILY_ATTENDANCE_REWARD_LIST();
    if (claimed < 0 || static_cast<size_t>(claimed) >= lists.size()) return;

    using Sound = QVManagerSound::SOUND_ID;
    SetActive(Obj_Get, false);
    // The second argument is the same day × 0.1 s that the stamp waits in Init, 0.4 for day 4;
    // change both together.
    QVManagerSound::Ins().PlaySound(Sound::SOUND_ELEVATOR_2, static_cast<float>(day) * STAMP_STAGGER_SECONDS,
                                    CLAIM_SOUND_VOLUME);
    {
        // The goods and the advanced count are one save: a crash never grants a
        // day twice nor counts a day it did not grant.
        DB_PlayerGameData::SaveScope oneSave;
        // The count of claimed days is also the index of the next list: a count of 3 grants
        // lists[3], the fourth day, and becomes 4. The cell's own attendanceReward is only for
        // display.
        DB_Item::Acheive_Completed(lists[static_cast<size_t>(claimed)], false, true, false);
        profile.setDailyAttendanceReward(claimed + 1);
        profile.setDailyAttendanceRewardTimer(now);
    }

    // Runs after the save scope has closed, so the rebuilt cells read the advanced count and this
    // day turns from button to stamp.
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) {
        if (PopupDailyAttendance* popup = character->popupDailyAttendance.get()) popup->Init();
        character->InitLeftButton();
    }
    // Requested last, when the profile already holds the goods, the new count and the claim time.
    QVServerAction::Ins().game_cloud_save_doing(true, 3);
    QVManagerSound::Ins().PlaySound(Sound::SOUND_CONGRATULATION);
    if (QVNotifly* notifly = QVNotifly::Ins.get()) StartCoroutine(notifly->Init());
}

void Attendance_Reward::LeftItemInfomamtion() {
    ShowItemInfomamtion(0);
}

void Attendance_Reward::RightItemInfomamtion() {
    ShowItemInfomamtion(1);
}

void Attendance_Reward::ShowItemInfomamtion(size_t index) const {
    // A day with a single reward has no index 1, so its right-hand handler does nothing.
    if (index >= attendanceReward.size()) return;
    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    if (PopUpMainCharacterEtcItemInfo* info =
            character ? character->popUpMainCharacterEtcItemInfo.get() : nullptr)
        info->ShowPopUp(DB_Item::getItemEtc(attendanceReward[index].acheiveItemSubType),
                        attendanceReward[index].value);
}
