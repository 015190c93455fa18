#include "platform/QVNotifly.h"

#include "engine/Singleton.h"

QVNotifly& QVNotifly::Ins() {
    return engine::FindOrCreateSingleton<QVNotifly>("QVNotifly");
}

engine::Task QVNotifly::ResetNormalNotifications() {
    // The notification kinds come with the notification service.
    ++resetNormalNotificationsRuns;
    co_return;
}
