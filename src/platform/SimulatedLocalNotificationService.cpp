/*
 * Stands in for a device's notifications with a call log and two lists, pending and delivered.
 * Each service call is logged before it takes effect, so calls that throw or are refused appear
 * too. The delay alone decides the list when a notification is scheduled; no clock runs here, so
 * nothing moves from pending to delivered later.
 */
#include "platform/SimulatedLocalNotificationService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/DiagnosticLog.h"

const std::vector<SimulatedLocalNotificationService::Category>&
SimulatedLocalNotificationService::Categories() {
    static const std::vector<Category> categories = {
        {"notification.category.normalbox", "Free boxes"},
        {"notification.category.daily", "Daily rewards"},
        {"notification.category.actionpoint", "Action points"},
    };
    return categories;
}

std::vector<SimulatedLocalNotificationService::Call> SimulatedLocalNotificationService::callsNamed(
    std::string_view name) const {
    // Returns copies, so the result stays valid when further calls make the log grow.
    std::vector<Call> found;
    for (const Call& call : calls_)
        if (call.name == name) found.push_back(call);
    return found;
}

void SimulatedLocalNotificationService::Initialize() {
    calls_.push_back({"Initialize", {}, {}, 0});
    switch (initOutcome) {
        case InitOutcome::Succeeds:
            initialized_ = true;
            break;
        case InitOutcome::Throws:
            // Neither this case nor the next clears initialized_, so a service made ready by an
            // earlier call stays ready.
            throw std::runtime_error("the notification service could not be initialised");
        case InitOutcome::StaysUninitialized:
            break;
    }
}

bool SimulatedLocalNotificationService::IsInitialized() const {
    calls_.push_back({"IsInitialized", {}, {}, 0});
    return initialized_;
}

std::string SimulatedLocalNotificationService::ScheduleAfter(const NotificationContent& content,
                                                             double delaySeconds) {
    // Ids run "1", "2", "3" and so on. A refused request uses one up as well, and the log holds
    // the same id the caller gets.
    std::string id = std::to_string(++lastRequestId_);
    calls_.push_back({"ScheduleAfter", id, content, delaySeconds});
    const auto& known = Categories();
    if (std::none_of(known.begin(), known.end(),
                     [&](const Category& c) { return c.id == content.categoryId; })) {
        engine::DiagnosticLog::error(
            engine::DiagnosticLog::line("LocalNotifications", "ScheduleAfter()",
                                        "no channel for the category \"" + content.categoryId + "\""));
        // This id is in neither list, so cancelling it later only adds to the log.
        return id;
    }
    (delaySeconds <= 0 ? delivered_ : pending_).push_back({id, content, delaySeconds});
    return id;
}

void SimulatedLocalNotificationService::Cancel(std::string_view requestId) {
    calls_.push_back({"Cancel", std::string(requestId), {}, 0});
    // Looks at pending notifications only; an unknown id, or one already delivered, removes
    // nothing.
    std::erase_if(pending_, [&](const Notification& n) { return n.requestId == requestId; });
}

void SimulatedLocalNotificationService::CancelAll() {
    calls_.push_back({"CancelAll", {}, {}, 0});
    pending_.clear();
}

void SimulatedLocalNotificationService::ClearDelivered() {
    calls_.push_back({"ClearDelivered", {}, {}, 0});
    delivered_.clear();
}
