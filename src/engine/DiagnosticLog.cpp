#include "engine/DiagnosticLog.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

// Worker threads (analytics set-up, ad callbacks) may log too, hence the lock.
struct LogState {
    std::mutex mutex;
    std::set<std::string, std::less<>> switchesOn;
    DiagnosticLog::Sink sink;
};

LogState& state() {
    static LogState s;
    return s;
}

void emit(std::string_view line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

}  // namespace

std::string DiagnosticLog::Line(std::string_view area, std::string_view step, std::string_view details) {
    std::string line = "[ ";
    line.append(area).append(" ] -> ").append(step).append(" - ").append(details);
    return line;
}

void DiagnosticLog::SetSwitch(std::string_view name, bool on) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (on) {
        s.switchesOn.emplace(name);
    } else if (auto it = s.switchesOn.find(name); it != s.switchesOn.end()) {
        s.switchesOn.erase(it);
    }
}

bool DiagnosticLog::IsOn(std::string_view name) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.switchesOn.find(name) != s.switchesOn.end();
}

void DiagnosticLog::ClearSwitches() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.switchesOn.clear();
}

void DiagnosticLog::Write(std::string_view name, std::string_view text) {
    if (IsOn(name)) emit(text);
}

void DiagnosticLog::Step(std::string_view name, std::string_view area, std::string_view step,
                         std::string_view details) {
    if (IsOn(name)) emit(Line(area, step, details));
}

void DiagnosticLog::Error(std::string_view text) {
    emit(text);
}

void DiagnosticLog::SetSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace engine
