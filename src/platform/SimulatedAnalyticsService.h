#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/AnalyticsService.h"

// An analytics service that records what it is asked, for tests and for
// builds without one. Its dependency check completes on a worker thread of its
// own; a test may hold the completion back and release it when it chooses.
// Safe to call from any thread.
class SimulatedAnalyticsService final : public AnalyticsService {
  public:
    struct Event {
        std::string name;
        std::optional<AnalyticsParameter> parameter;
        bool isLogin = false;
    };

    explicit SimulatedAnalyticsService(
        AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available, bool holdCompletion = false);
    ~SimulatedAnalyticsService() override;

    // Lets a held completion run.
    void releaseCompletion();
    // Waits until the worker thread of the dependency check has finished.
    void waitForCompletion();
    // While on, LogEvent and LogLoginEvent throw.
    void setLogThrows(bool throws);

    std::vector<Event> events() const;
    bool collectionEnabled() const;
    std::string signUpMethod() const;
    std::chrono::seconds sessionTimeout() const;
    bool crashReportingStarted() const;
    // The thread the completion ran on; empty until it has run.
    std::thread::id completionThread() const;

    void CheckAndFixDependenciesAsync(DependencyCheckDone done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSignUpMethod(std::string_view method) override;
    void SetSessionTimeoutDuration(std::chrono::seconds timeout) override;
    void StartCrashReporting() override;
    void LogEvent(std::string_view name, std::optional<AnalyticsParameter> parameter) override;
    void LogLoginEvent() override;

  private:
    const AnalyticsDependencyStatus status_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool hold_;
    bool logThrows_ = false;
    std::vector<Event> events_;
    bool collection_ = false;
    std::string signUpMethod_;
    std::chrono::seconds sessionTimeout_{0};
    bool crashReporting_ = false;
    std::thread::id completionThread_;
    std::thread worker_;
};
