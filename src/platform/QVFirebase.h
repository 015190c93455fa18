#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Component.h"

class AnalyticsService;

// The analytics wrapper. At creation it asks the analytics service to check its
// dependencies; when that check reports the service available, the set-up runs
// on the service's worker thread and then sets the ready flag, the only state
// the worker shares with the main thread. Until then, and for good when the
// check fails, every event is dropped: there is no queue, nothing is replayed.
// Events are fire-and-forget: a failing service call is swallowed.
class QVFirebase : public engine::Component {
  public:
    // The wrapper on the scene object "QVFirebase", created when there is none, so
    // a caller never finds it missing.
    static QVFirebase& Ins();

    // The ready flag, read on the main thread.
    bool isFirebaseInitialized() const { return ready_->load(std::memory_order_acquire); }

    void Awake() override;
    // Starts the dependency check and returns at once.
    void Init();

    // Set-up steps, run by the completion of the dependency check on the worker
    // thread before it sets the flag. They touch only the service, never the scene.
    static void InitializeFirebase_Analytics(AnalyticsService& service);
    static void InitializeFirebase_Crashlytics(AnalyticsService& service);

    void LogEvent(std::string_view NAME);
    void LogEvent(std::string_view NAME, std::string_view PARAMETER, int32_t VALUE);
    void LogEvent(std::string_view NAME, std::string_view PARAMETER, std::string_view VALUE);
    void LogEvent(std::string_view NAME, std::string_view PARAMETER, double VALUE);
    void LogEvent(std::string_view NAME, std::string_view PARAMETER, int64_t VALUE);
    // The service's predefined login event.
    void LogEvent_Login();

  private:
    // Shared with the completion, which may outlive this object.
    std::shared_ptr<std::atomic<bool>> ready_ = std::make_shared<std::atomic<bool>>(false);
    bool initStarted_ = false;
};
