/*
 * Stores each setting and logged event under one mutex, from which the getters return copies. The
 * dependency check runs its callback on a worker thread, which first waits until the completion is
 * no longer held back.
 */
#include "platform/SimulatedAnalyticsService.h"

#include <stdexcept>
#include <utility>

SimulatedAnalyticsService::SimulatedAnalyticsService(AnalyticsDependencyStatus status, bool holdCompletion)
    : status_(status), hold_(holdCompletion) {}

// The release must come first: joining a worker that is still held would wait forever.
SimulatedAnalyticsService::~SimulatedAnalyticsService() {
    releaseCompletion();
    waitForCompletion();
}

// The flag changes under the lock, so a worker about to wait cannot miss the notification. Nothing
// sets it again, so later checks complete without being held.
void SimulatedAnalyticsService::releaseCompletion() {
    {
        std::lock_guard lock(mutex_);
        hold_ = false;
    }
    released_.notify_all();
}

void SimulatedAnalyticsService::waitForCompletion() {
    if (worker_.joinable()) worker_.join();
}

void SimulatedAnalyticsService::setLogThrows(bool throws) {
    std::lock_guard lock(mutex_);
    logThrows_ = throws;
}

// Joins the previous worker first, since assigning to a std::thread that is still joinable
// terminates the program. A second check therefore blocks while the first is held.
void SimulatedAnalyticsService::CheckAndFixDependenciesAsync(DependencyCheckDone done) {
    waitForCompletion();
    worker_ = std::thread([this, done = std::move(done)] {
        {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [this] { return !hold_; });
            completionThread_ = std::this_thread::get_id();
        }
        // Called unlocked, so the callback can use the methods that lock `mutex_`; status_ is
        // const and needs no lock.
        done(status_);
    });
}

void SimulatedAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collection_ = enabled;
}

void SimulatedAnalyticsService::SetSignUpMethod(std::string_view method) {
    std::lock_guard lock(mutex_);
    signUpMethod_ = method;
}

void SimulatedAnalyticsService::SetSessionTimeoutDuration(std::chrono::seconds timeout) {
    std::lock_guard lock(mutex_);
    sessionTimeout_ = timeout;
}

void SimulatedAnalyticsService::StartCrashReporting() {
    std::lock_guard lock(mutex_);
    crashReporting_ = true;
}

void SimulatedAnalyticsService::LogEvent(std::string_view name, std::optional<AnalyticsParameter> parameter) {
    std::lock_guard lock(mutex_);
    // Thrown before the event is stored, so a failed call leaves no record.
    if (logThrows_) throw std::runtime_error("analytics call failed");
    events_.push_back(Event{std::string(name), std::move(parameter), false});
}

void SimulatedAnalyticsService::LogLoginEvent() {
    std::lock_guard lock(mutex_);
    if (logThrows_) throw std::runtime_error("analytics call failed");
    // The flag tells this apart from a LogEvent call that passes the name "login".
    events_.push_back(Event{"login", std::nullopt, true});
}

std::vector<SimulatedAnalyticsService::Event> SimulatedAnalyticsService::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

bool SimulatedAnalyticsService::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collection_;
}

std::string SimulatedAnalyticsService::signUpMethod() const {
    std::lock_guard lock(mutex_);
    return signUpMethod_;
}

std::chrono::seconds SimulatedAnalyticsService::sessionTimeout() const {
    std::lock_guard lock(mutex_);
    return sessionTimeout_;
}

bool SimulatedAnalyticsService::crashReportingStarted() const {
    std::lock_guard lock(mutex_);
    return crashReporting_;
}

std::thread::id SimulatedAnalyticsService::completionThread() const {
    std::lock_guard lock(mutex_);
    return completionThread_;
}
