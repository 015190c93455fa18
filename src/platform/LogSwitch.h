#pragma once

#include "engine/DiagnosticLog.h"

// One diagnostic area's switch. It is the engine log's switch of the same name,
// so `if (OS_Support::LOG_LOGIN)` and engine::DiagnosticLog::step("LOG_LOGIN", ...)
// always agree, and turning the engine switch on turns this one on.
class LogSwitch {
  public:
    explicit constexpr LogSwitch(const char* name) : name_(name) {}
    // A copy names the same switch and so reads its current state.
    LogSwitch(const LogSwitch&) = default;
    // Assigning one switch to another would rename it; assign a bool instead.
    LogSwitch& operator=(const LogSwitch&) = delete;

    operator bool() const { return engine::DiagnosticLog::isOn(name_); }
    LogSwitch& operator=(bool on) {
        engine::DiagnosticLog::setSwitch(name_, on);
        return *this;
    }
    const char* name() const { return name_; }

  private:
    const char* name_;
};
