#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "platform/LocalNotificationService.h"

// The game's wrapper over the device's local notifications and share sheet: it
// reminds the player of the free boxes, the attendance reward and full action
// points, and shares the game's store page, an image and a friend text.
//
// The box and attendance reminders are scheduled only by the reschedule the
// start check starts at its end; the profile schedules the action-point
// reminder after each spend. Init only sets the service up. Every schedule
// operation first reads the player's notification setting and does nothing
// while it is off.
//
// Operations that return a task start nothing: the caller runs the task on its
// own object. Tasks that outlive this object end at their next step.
class QVNotifly : public engine::Component {
  public:
    // The wrapper, set when it is created; null before that and once it is gone.
    // Nothing creates it on demand: the scene carries it.
    inline static engine::Ref<QVNotifly> Ins;

    // The engine's own, device-wide preference that holds the request id of the
    // last action-point reminder; "null" when none is stored.
    static constexpr const char* REQUEST_ID_TO_CANCEL = "REQUEST_ID_TO_CANCEL";

    static constexpr const char* CATEGORY_NORMAL_BOX = "notification.category.normalbox";
    static constexpr const char* CATEGORY_DAILY = "notification.category.daily";
    static constexpr const char* CATEGORY_ACTION_POINT = "notification.category.actionpoint";

    // Passes of the set-up before it gives up, and the counter of a set-up done.
    static constexpr int32_t SETUP_TRIES = 30;
    static constexpr int32_t SETUP_DONE = 1000000;

    // The set-up's try counter. It belongs to the service, not to one set-up,
    // and is never reset: once it reaches SETUP_TRIES or SETUP_DONE every later
    // set-up ends at its first check.
    int32_t iLoopMax = 0;
    // Whether the service was initialised, as the set-up last saw it.
    bool isInitialized_Notification = false;
    // A reschedule is between its cancel step and the start of its scheduling pass.
    bool isNormalNotificationsPushed = false;
    // Reschedules started so far (each call of the task, whatever it then does).
    int32_t resetNormalNotificationsRuns = 0;

    void Awake() override;
    // Starts the set-up on this object.
    void Start() override;

    // ---- Tasks --------------------------------------------------------------------
    // Initialises the service once analytics is ready, 1 s per pass, at most
    // SETUP_TRIES passes over the application's life. Schedules nothing.
    engine::Task Init();
    // Clears the shown notifications and cancels every pending one.
    static engine::Task OffNotifications();
    // Cancels everything, then 1 s later starts the scheduling pass on this
    // object. A second request within that second ends at once and clears the
    // pending mark, leaving the first to go on.
    engine::Task ResetNormalNotifications();
    // One slot per day of the week, 2 s apart: attendance while rewards remain,
    // else the free box that comes first; then three weekly premium-box reminders.
    static engine::Task NotificationsPoiority_Doing();
    // 2 s after a spend: the points-full reminder when more than 3 points are missing.
    static engine::Task PushLocalNotification_ActionPointFull_Doing();
    // 2 s later: the normal-box reminder when the box is not free yet.
    static engine::Task PushLocalNotification_NormalBox_Doing();

    // ---- Schedule operations (a delay in seconds from now) -----------------------
    static void PushLocalNotification_NormalBox(double AFTER_SEC);
    static void PushLocalNotification_PremiumBox(double AFTER_SEC);
    static void PushLocalNotification_AttendaceCheck(double AFTER_SEC);
    // Cancels the previous points-full reminder first and keeps the new one's id.
    static void PushLocalNotification_ActionPointFull(double AFTER_SEC);

    // ---- Contents (the title follows the current language) -----------------------
    static NotificationContent PrepareNotificationContent_NormalBox();
    static NotificationContent PrepareNotificationContent_PremiumBox();
    static NotificationContent PrepareNotificationContent_AttendanceCheck();
    static NotificationContent PrepareNotificationContent_ActionPointFull();
    // The open chapter's planet text; only the test operation uses it.
    static NotificationContent PrepareNotificationContent_JustDaily();

    // Five notifications at once, whatever the setting says: a check by hand.
    static void Test_StartLocalNotification();

    // ---- Sharing (the subject is always empty) -----------------------------------
    // The game's store page, 0.1 s later.
    static engine::Task SharingGame_URL();
    // The share image with the game's name and store link, 0.1 s later.
    static engine::Task SharingGame_Image();
    // The store page (OS_TYPE 1: the Android store, any other: the iOS one), a line
    // break, then the nickname label and the signed-in player's name.
    static void SharingText_FriendRecommendation(int32_t OS_TYPE);
    // The image the image share sends: it must be put in the data folder.
    static std::string ShareImageFile();

    // The Android store page on every platform, as the URL share sends it.
    static std::string GetStoreURL();
    static std::string GetStoreURL_Android();
    static std::string GetStoreURL_iOS();
};
