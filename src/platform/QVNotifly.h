#pragma once

#include "engine/Component.h"
#include "engine/Task.h"

// The local-notification wrapper. Only the reschedule that the start check
// starts exists so far.
class QVNotifly : public engine::Component {
  public:
    // The wrapper on the scene object "QVNotifly", created when there is none.
    static QVNotifly& Ins();

    // Reschedules the normal notifications; run by its caller's object.
    engine::Task ResetNormalNotifications();
    int resetNormalNotificationsRuns = 0;
};
