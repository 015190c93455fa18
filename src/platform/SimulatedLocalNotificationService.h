#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/LocalNotificationService.h"

// A local-notification service that records every call, for tests and for
// builds without a device service. It keeps what is pending and what has been
// shown: a delay of zero or less shows the notification at once, a later one
// stays pending until it is cancelled. A notification in a category the
// service has not set up is reported and never shown, as a device drops it.
class SimulatedLocalNotificationService final : public LocalNotificationService {
  public:
    enum class InitOutcome {
        Succeeds,           // Initialize makes the service ready
        Throws,             // Initialize raises an error and changes nothing
        StaysUninitialized  // Initialize returns but the service never becomes ready
    };

    // A channel the service sets up for the game's notifications.
    struct Category {
        std::string id;
        std::string name;
    };
    static const std::vector<Category>& Categories();

    struct Notification {
        std::string requestId;
        NotificationContent content;
        double delaySeconds = 0;
    };
    // One call as received: "Initialize", "IsInitialized", "ScheduleAfter",
    // "Cancel", "CancelAll" or "ClearDelivered", with its arguments and, for a
    // schedule, the id it returned.
    struct Call {
        std::string name;
        std::string requestId;
        NotificationContent content;
        double delaySeconds = 0;
    };

    explicit SimulatedLocalNotificationService(InitOutcome outcome = InitOutcome::Succeeds)
        : initOutcome(outcome) {}

    // What the next Initialize does; a test may change it between calls.
    InitOutcome initOutcome;

    const std::vector<Call>& calls() const { return calls_; }
    // The calls named `name`, in order.
    std::vector<Call> callsNamed(std::string_view name) const;
    const std::vector<Notification>& pending() const { return pending_; }
    const std::vector<Notification>& delivered() const { return delivered_; }

    void Initialize() override;
    bool IsInitialized() const override;
    std::string ScheduleAfter(const NotificationContent& content, double delaySeconds) override;
    void Cancel(std::string_view requestId) override;
    void CancelAll() override;
    void ClearDelivered() override;

  private:
    bool initialized_ = false;
    int lastRequestId_ = 0;
    mutable std::vector<Call> calls_;  // IsInitialized is a call too
    std::vector<Notification> pending_;
    std::vector<Notification> delivered_;
};
