/*
 * Passes game events to the analytics service once that service has proved usable. Awake calls
 * Init, which starts a dependency check; its completion sets up analytics and crash reporting on
 * the service's thread and then sets the shared ready flag. The logging methods read that flag
 * first and drop the event while it is false, with nothing queued for later. Exceptions thrown by
 * the service's logging calls are swallowed, so a failed report does not reach the game.
 */
#include "platform/QVFirebase.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "engine/DiagnosticLog.h"
#include "engine/Singleton.h"
#include "platform/AnalyticsService.h"
#include "platform/PlatformServices.h"

namespace {

constexpr const char* AREA = "QVFirebase";

void note(std::string_view action, std::string_view details) {
    engine::DiagnosticLog::step("LOG_NATIVE", AREA, action, details);
}

const char* statusName(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available:
            return "Available";
        case AnalyticsDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case AnalyticsDependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

}  // namespace

QVFirebase& QVFirebase::Ins() {
    return engine::FindOrCreateSingleton<QVFirebase>("QVFirebase");
}

void QVFirebase::Awake() {
    Init();
}

void QVFirebase::Init() {
    // A second call does nothing, even after a failed check, so set-up is tried once per object.
    if (initStarted_) return;
    initStarted_ = true;
    AnalyticsService& service = PlatformServices::Analytics();
    // The completion owns what it needs: it runs on the service's thread and may
    // come after this object is gone.
    service.CheckAndFixDependenciesAsync([ready = ready_, &service](AnalyticsDependencyStatus status) {
        if (status != AnalyticsDependencyStatus::Available) {
            note("Init()", std::string("dependencies not available : ") + statusName(status));
            return;
        }
        // An exception must not escape into the service's thread. If the analytics set-up throws,
        // crash reporting is not started either and the flag stays false.
        try {
            InitializeFirebase_Analytics(service);
            InitializeFirebase_Crashlytics(service);
        } catch (...) {
            note("Init()", "set-up failed; analytics stays off");
            return;
        }
        // Set last and with release order: a thread that sees true through an acquire load also
        // sees the finished set-up.
        ready->store(true, std::memory_order_release);
    });
}

void QVFirebase::InitializeFirebase_Analytics(AnalyticsService& service) {
    service.SetAnalyticsCollectionEnabled(true);
    service.SetSignUpMethod("Google");
    service.SetSessionTimeoutDuration(std::chrono::minutes(30));
}

void QVFirebase::InitializeFirebase_Crashlytics(AnalyticsService& service) {
    service.StartCrashReporting();
}

namespace {

void pass(bool ready, std::string_view name, std::optional<AnalyticsParameter> parameter) {
    if (!ready) return;
    try {
        PlatformServices::Analytics().LogEvent(name, std::move(parameter));
    } catch (...) {
        // Reports must never change what the game does.
    }
}

}  // namespace

void QVFirebase::LogEvent(std::string_view NAME) {
    const bool ready = isFirebaseInitialized();
    note("LogEvent()", std::string(NAME) + " / ready : " + (ready ? "true" : "false"));
    pass(ready, NAME, std::nullopt);
}

// The value's type picks the overload: a float goes to the double one, while a uint32_t is
// ambiguous between the numeric ones and needs a cast. Unlike the version without a value, these
// write no diagnostic line.
void QVFirebase::LogEvent(std::string_view NAME, std::string_view PARAMETER, int32_t VALUE) {
    pass(isFirebaseInitialized(), NAME, AnalyticsParameter{std::string(PARAMETER), VALUE});
}

void QVFirebase::LogEvent(std::string_view NAME, std::string_view PARAMETER, std::string_view VALUE) {
    pass(isFirebaseInitialized(), NAME, AnalyticsParameter{std::string(PARAMETER), std::string(VALUE)});
}

void QVFirebase::LogEvent(std::string_view NAME, std::string_view PARAMETER, double VALUE) {
    pass(isFirebaseInitialized(), NAME, AnalyticsParameter{std::string(PARAMETER), VALUE});
}

void QVFirebase::LogEvent(std::string_view NAME, std::string_view PARAMETER, int64_t VALUE) {
    pass(isFirebaseInitialized(), NAME, AnalyticsParameter{std::string(PARAMETER), VALUE});
}

void QVFirebase::LogEvent_Login() {
    const bool ready = isFirebaseInitialized();
    note("LogEvent_Login()", std::string("ready : ") + (ready ? "true" : "false"));
    if (!ready) return;
    // The login event has a service call of its own and cannot go through pass, so the guard
    // against exceptions is repeated here.
    try {
        PlatformServices::Analytics().LogLoginEvent();
    } catch (...) {
    }
}
