/*
 * Schedules and cancels the device's local reminders from the player profile, and opens the share
 * sheet. Start runs the set-up, which polls until the notification service is initialised; the
 * scheduling tasks do not wait for it. Those tasks turn profile timers into delays in seconds and
 * pass them to the schedule operations, which check the setting, build the content and hand both
 * to the service. A reschedule cancels before it schedules, because box and attendance requests
 * keep no id here and can only be withdrawn all together.
 */
#include "platform/QVNotifly.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/SaturatingInt.h"
#include "core/TD.h"
#include "engine/DataDirectory.h"
#include "engine/DiagnosticLog.h"
#include "engine/PreferencesStore.h"
#include "engine/data/ComponentClass.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/QVFirebase.h"
#include "platform/ShareSheet.h"

namespace {

const auto kQVNotiflyData = engine::data::ComponentClass<QVNotifly>("QVNotifly");

constexpr const char* AREA = "QVNotifly";

void note(std::string_view action, std::string_view details) {
    engine::DiagnosticLog::step(OS_Support::LOG_NOTIFLY.name(), AREA, action, details);
}

LocalNotificationService& service() {
    return PlatformServices::Notifications();
}

// The wrapper's waits poll for the profile; its accessor makes the profile when
// there is none, so that wait always passes at once.
bool NotificationsOn() {
    return DB_PlayerGameData::Ins().getUserGameSettingNotification();
}

NotificationContent Content(const std::string& body, int32_t number, const char* category) {
    NotificationContent content;
    content.title = TD::Ins().APP_NAME;
    content.body = body;
    content.payload = {{"string", std::string("OK")}, {"number", number}, {"bool", true}};
    content.categoryId = category;
    return content;
}

// Box delays are handed on as single-precision values: the whole-second
// difference is rounded to float first (exact below 2^24 s).
double BoxDelay(int64_t seconds) {
    // For example, 16777217 s becomes 16777216 s, the nearest value a float can hold.
    return static_cast<double>(static_cast<float>(seconds));
}

// A schedule operation: nothing while the setting is off.
bool Allowed(std::string_view operation) {
    if (NotificationsOn()) return true;
    note(operation, "notifications are off; nothing scheduled");
    return false;
}

}  // namespace

void QVNotifly::Awake() {
    Ins = this;
}

void QVNotifly::Start() {
    StartCoroutine(Init());
}

// ---- Tasks ---------------------------------------------------------------------------

engine::Task QVNotifly::Init() {
    // The object may be gone after a wait, so the loop tests this reference after each one before
    // it touches a member again.
    const engine::Ref<QVNotifly> self(this);
    isInitialized_Notification = false;
    // With the setting off the task ends before the counter moves, so it uses up none of the
    // tries.
    if (!NotificationsOn()) {
        co_await engine::NextFrame();
        co_return;
    }
    // Success takes two passes: one sees the service initialised and sets the flag, the next sets
    // the counter to SETUP_DONE, which is above SETUP_TRIES and so ends the loop. Passes spent
    // waiting for Firebase count as tries too.
    while (iLoopMax < SETUP_TRIES) {
        ++iLoopMax;
        co_await engine::WaitForSeconds(1.0f);
        if (!self) co_return;
        if (isInitialized_Notification) {
            iLoopMax = SETUP_DONE;
            continue;
        }
        isInitialized_Notification = service().IsInitialized();
        // Initialised: the next pass marks the set-up done. The reminders come
        // from the start check's reschedule, not from here.
        if (isInitialized_Notification) continue;
        if (!QVFirebase::Ins().isFirebaseInitialized()) continue;
        co_await engine::WaitForSeconds(1.0f);
        if (!self) co_return;
        // A throw is only logged, so the loop goes on and a later pass can try again. Even a call
        // that returns normally is not taken as success: the next pass asks IsInitialized.
        try {
            service().Initialize();
        } catch (const std::exception& error) {
            note("Init()", std::string("initialise failed : ") + error.what());
        } catch (...) {
            note("Init()", "initialise failed");
        }
    }
}

engine::Task QVNotifly::OffNotifications() {
    service().ClearDelivered();
    service().CancelAll();
    co_await engine::NextFrame();
}

engine::Task QVNotifly::ResetNormalNotifications() {
    const engine::Ref<QVNotifly> self(this);
    ++resetNormalNotificationsRuns;
    // With the setting off this cancels nothing; OffNotifications is the task that clears
    // reminders without reading the setting.
    if (isNormalNotificationsPushed || !NotificationsOn()) {
        isNormalNotificationsPushed = false;
        co_return;
    }
    isNormalNotificationsPushed = true;
    service().ClearDelivered();
    service().CancelAll();
    co_await engine::WaitForSeconds(1.0f);
    if (!self) co_return;
    // Runs as a task of its own, so the mark below is cleared without waiting for the slots to be
    // filled.
    StartCoroutine(NotificationsPoiority_Doing());
    isNormalNotificationsPushed = false;
}

engine::Task QVNotifly::NotificationsPoiority_Doing() {
    co_await engine::WaitForSeconds(2.0f);
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // A local copy that is counted up one per slot to look ahead; the profile's own count is not
    // changed. If it starts at WEEK_DAY - 3, the first two slots are attendance slots and the
    // third is the first box slot.
    int32_t tempAttendaceRewardCount = profile.getDailyAttendanceReward();
    for (int32_t i = 0; i < QVConfig::WEEK_DAY; ++i) {
        // Read again for each slot, because every slot ends with a 2 s wait and the delays count
        // from the moment of scheduling.
        const int64_t now = SCGlobal::getTimeNowSec();
        tempAttendaceRewardCount = SaturatingSum(tempAttendaceRewardCount, 1);
        if (tempAttendaceRewardCount < QVConfig::WEEK_DAY) {
            const int64_t nextClaim =
                SaturatingSum64(profile.getDailyAttendanceRewardTimer(), SCGlobal::ONE_DAY_SECOND);
            // An open claim schedules nothing, but the slot still takes its time.
            if (now < nextClaim) PushLocalNotification_AttendaceCheck(static_cast<double>(nextClaim - now));
        } else {
            // Only the normal box's delay moves on by a day per slot. With the premium box 200000
            // s away and the normal one 50000 s, slot 0 compares 50000 and slot 1 136400, so both
            // take the normal box; slot 2 compares 222800 and takes the premium box.
            const double premium = BoxDelay(SaturatingDifference64(profile.getGachaPrimiumFreeTimer(), now));
            const double normal =
                BoxDelay(SaturatingSum64(SaturatingDifference64(profile.getGachaNormalFreeTimer(), now),
                                         SCGlobal::ONE_DAY_SECOND * i));
            // A tie goes to the normal box.
            if (premium < normal)
                PushLocalNotification_PremiumBox(premium);
            else
                PushLocalNotification_NormalBox(normal);
        }
        co_await engine::WaitForSeconds(2.0f);
    }
    // Counts whole weeks from the premium box's next free time: if that is 3600 s away, the first
    // reminder is due in 604800 + 3600 = 608400 s.
    for (int64_t week = 1; week <= 3; ++week) {
        const int64_t untilFree =
            SaturatingDifference64(profile.getGachaPrimiumFreeTimer(), SCGlobal::getTimeNowSec());
        PushLocalNotification_PremiumBox(
            BoxDelay(SaturatingSum64(untilFree, SCGlobal::ONE_WEEK_SECOND * week)));
        co_await engine::WaitForSeconds(2.0f);
    }
}

engine::Task QVNotifly::PushLocalNotification_ActionPointFull_Doing() {
    co_await engine::WaitForSeconds(2.0f);
    // Points above the maximum make this negative, which ends at the check below like a small
    // shortage. Missing 3 schedules nothing; missing 4 schedules a reminder four recovery steps
    // away.
    const int32_t missing = SaturatingDifference(QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX,
                                                 DB_PlayerGameData::Ins().getActionPoint());
    // A few points short: the earlier reminder, if any, stays as it is.
    if (missing <= 3) co_return;
    // Whole recovery steps; the progress of the running one is not counted.
    PushLocalNotification_ActionPointFull(
        static_cast<double>(SaturatingProduct64(missing, QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER)));
}

engine::Task QVNotifly::PushLocalNotification_NormalBox_Doing() {
    co_await engine::WaitForSeconds(2.0f);
    const int64_t untilFree =
        SaturatingDifference64(DB_PlayerGameData::Ins().getGachaNormalFreeTimer(), SCGlobal::getTimeNowSec());
    // A negative difference means the free time has already passed, so there is nothing to
    // announce.
    if (untilFree >= 0) PushLocalNotification_NormalBox(BoxDelay(untilFree));
}

// ---- Schedule operations -------------------------------------------------------------

void QVNotifly::PushLocalNotification_NormalBox(double AFTER_SEC) {
    // The setting is read at the moment of scheduling, so switching it off during a scheduling
    // pass stops the slots still to come.
    if (!Allowed("PushLocalNotification_NormalBox()")) return;
    service().ScheduleAfter(PrepareNotificationContent_NormalBox(), AFTER_SEC);
}

void QVNotifly::PushLocalNotification_PremiumBox(double AFTER_SEC) {
    if (!Allowed("PushLocalNotification_PremiumBox()")) return;
    service().ScheduleAfter(PrepareNotificationContent_PremiumBox(), AFTER_SEC);
}

void QVNotifly::PushLocalNotification_AttendaceCheck(double AFTER_SEC) {
    if (!Allowed("PushLocalNotification_AttendaceCheck()")) return;
    service().ScheduleAfter(PrepareNotificationContent_AttendanceCheck(), AFTER_SEC);
}

void QVNotifly::PushLocalNotification_ActionPointFull(double AFTER_SEC) {
    // Comes before the cancel: with the setting off, both the earlier reminder and its stored id
    // stay untouched.
    if (!Allowed("PushLocalNotification_ActionPointFull()")) return;
    engine::PreferencesStore& device = DB_PlayerGameData::PlainPreferences();
    // The old id must be read before the new one overwrites it below, as this key holds a single
    // id. Without the stored id the next call could not withdraw this reminder.
    service().Cancel(device.getString(REQUEST_ID_TO_CANCEL, "null"));
    const std::string id = service().ScheduleAfter(PrepareNotificationContent_ActionPointFull(), AFTER_SEC);
    device.setString(REQUEST_ID_TO_CANCEL, id);
}

// ---- Contents --------------------------------------------------------------------------

NotificationContent QVNotifly::PrepareNotificationContent_NormalBox() {
    return Content(TD::Ins().NOTIFICATION_FREE_NORMAL_BOX, 1, CATEGORY_NORMAL_BOX);
}

NotificationContent QVNotifly::PrepareNotificationContent_PremiumBox() {
    return Content(TD::Ins().NOTIFICATION_FREE_PREMIUM_BOX, 1, CATEGORY_NORMAL_BOX);
}

NotificationContent QVNotifly::PrepareNotificationContent_AttendanceCheck() {
    return Content(TD::Ins().NOTIFICATION_ATTENDANCE_CHECK, 1, CATEGORY_DAILY);
}

NotificationContent QVNotifly::PrepareNotificationContent_ActionPointFull() {
    return Content(TD::Ins().NOTIFICATION_FULL_ACTION_POINT, 2, CATEGORY_ACTION_POINT);
}

NotificationContent QVNotifly::PrepareNotificationContent_JustDaily() {
    const std::vector<std::string>& planets = TD::Ins().CHAPTER_PLANETS_INFOMATION;
    std::string body;
    // An empty table would make the upper bound -1, below the lower bound, which std::clamp does
    // not allow; the body then stays empty. With five entries, chapter 9 reads index 4 and chapter
    // -2 reads index 0.
    if (!planets.empty()) {
        // A chapter past the table (or a damaged value) shows the nearest entry.
        const auto last = static_cast<int32_t>(planets.size()) - 1;
        body = planets[static_cast<size_t>(std::clamp(DB_PlayerGameData::Ins().getOpenChapter(), 0, last))];
    }
    return Content(body, 2, CATEGORY_DAILY);
}

void QVNotifly::Test_StartLocalNotification() {
    note("Test_StartLocalNotification()", "TEST LOCAL NOTIFICATION!!!");
    LocalNotificationService& notifications = service();
    // These go straight to the service and so skip the setting check in Allowed. The action-point
    // one stores no id, so a later points-full reminder does not replace it.
    notifications.ScheduleAfter(PrepareNotificationContent_JustDaily(), 3);
    notifications.ScheduleAfter(PrepareNotificationContent_JustDaily(), 10);
    notifications.ScheduleAfter(PrepareNotificationContent_JustDaily(), 15);
    notifications.ScheduleAfter(PrepareNotificationContent_NormalBox(), 20);
    notifications.ScheduleAfter(PrepareNotificationContent_ActionPointFull(), 25);
}

// ---- Sharing ---------------------------------------------------------------------------

engine::Task QVNotifly::SharingGame_URL() {
    co_await engine::WaitForSeconds(0.1f);
    PlatformServices::Share().ShareURL(GetStoreURL(), "");
}

engine::Task QVNotifly::SharingGame_Image() {
    co_await engine::WaitForSeconds(0.1f);
    // The link comes from its own setting, shareStorePageUrl, not from the store getters below.
    const std::string message = TD::Ins().APP_NAME + " - " + OS_Support::Settings().shareStorePageUrl;
    PlatformServices::Share().ShareImage(ShareImageFile(), message, "");
}

void QVNotifly::SharingText_FriendRecommendation(int32_t OS_TYPE) {
    const std::string store = OS_TYPE == 1 ? GetStoreURL_Android() : GetStoreURL_iOS();
    // Gives two lines: the store link, then the label and name joined by " : ".
    PlatformServices::Share().ShareText(store + "\n" + TD::Ins().NICKNAME + " : " + OS_Support::GPGS_NICKNAME,
                                        "");
}

std::string QVNotifly::ShareImageFile() {
    // Only builds the path; whether the file exists is not checked here.
    return engine::DataDirectory().string() + "/Resources/share_quillfang_gif.gif";
}

std::string QVNotifly::GetStoreURL() {
    // SharingGame_URL takes its link from here, while the friend text picks a store by OS_TYPE, so
    // a change here does not reach that text.
    return GetStoreURL_Android();
}

std::string QVNotifly::GetStoreURL_Android() {
    return OS_Support::Settings().androidMarketUrl;
}

std::string QVNotifly::GetStoreURL_iOS() {
    return OS_Support::Settings().iosAppStoreUrl;
}
