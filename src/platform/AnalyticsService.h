#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What the service's dependency check found.
enum class AnalyticsDependencyStatus { Available, UnavailableMissing, UnavailableOther };

// One named event parameter.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int32_t, std::int64_t, double, std::string> value;
};

// The analytics and crash-report service, as the wrapper QVFirebase uses it.
// Any call may throw; the wrapper decides what a failure means.
class AnalyticsService {
  public:
    using DependencyCheckDone = std::function<void(AnalyticsDependencyStatus)>;

    virtual ~AnalyticsService() = default;

    // Starts the service's check-and-fix of its dependencies and returns at
    // once; `done` runs later on a worker thread of the service.
    virtual void CheckAndFixDependenciesAsync(DependencyCheckDone done) = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // The service's predefined sign-up-method user property.
    virtual void SetSignUpMethod(std::string_view method) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::seconds timeout) = 0;
    // Obtains the default application instance, which starts crash reporting.
    virtual void StartCrashReporting() = 0;

    virtual void LogEvent(std::string_view name, std::optional<AnalyticsParameter> parameter) = 0;
    // The service's predefined login event.
    virtual void LogLoginEvent() = 0;
};
