#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

// One value of a notification's payload.
using NotificationPayloadValue = std::variant<std::string, int32_t, bool>;

// What a local notification shows. Fields the game does not set (subtitle,
// badge, icons) take the service's own defaults.
struct NotificationContent {
    std::string title;
    std::string body;
    std::map<std::string, NotificationPayloadValue> payload;
    // One of the channels the service configures for the game.
    std::string categoryId;

    bool operator==(const NotificationContent&) const = default;
};

// The device's local-notification service, as QVNotifly uses it. Every
// notification is one-shot, shown once after a delay from now. Requests may
// come before the service is initialised; what it does with them is its own
// affair. Initialize may throw.
class LocalNotificationService {
  public:
    virtual ~LocalNotificationService() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // Shows the content after `delaySeconds`; returns the request's id.
    virtual std::string ScheduleAfter(const NotificationContent& content, double delaySeconds) = 0;
    // Cancels the pending notification with that id; an unknown id does nothing.
    virtual void Cancel(std::string_view requestId) = 0;
    virtual void CancelAll() = 0;
    // Removes the notifications already shown.
    virtual void ClearDelivered() = 0;
};
