#include "engine/DiagnosticLog.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

// Worker threads (analytics set-up, ad callbacks) may log too, hence the lock.
// It is recursive so that a sink may read the switches while it runs.
struct LogState {
    std::recursive_mutex mutex;
    std::set<std::string, std::less<>> switchesOn;
    DiagnosticLog::Sink sink;
};

LogState& state() {
    static LogState s;
    return s;
}

void writeStderr(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

// Set while this thread runs the sink.
thread_local bool inSink = false;

void emit(std::string_view line) {
    if (inSink) {
        // A sink that logs would call itself without end; its line goes to stderr.
        writeStderr("[ DiagnosticLog ] -> emit - a log sink wrote to the log; not passed to the sink: " +
                    std::string(line));
        return;
    }
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.sink) {
        writeStderr(line);
        return;
    }
    struct SinkScope {
        SinkScope() { inSink = true; }
        ~SinkScope() { inSink = false; }
    } scope;
    s.sink(line);
}

}  // namespace

std::string DiagnosticLog::line(std::string_view area, std::string_view action, std::string_view details) {
    std::string text = "[ ";
    text.append(area).append(" ] -> ").append(action).append(" - ").append(details);
    return text;
}

void DiagnosticLog::setSwitch(std::string_view name, bool on) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (on) {
        s.switchesOn.emplace(name);
    } else if (auto it = s.switchesOn.find(name); it != s.switchesOn.end()) {
        s.switchesOn.erase(it);
    }
}

bool DiagnosticLog::isOn(std::string_view name) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.switchesOn.find(name) != s.switchesOn.end();
}

void DiagnosticLog::clearSwitches() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.switchesOn.clear();
}

void DiagnosticLog::write(std::string_view name, std::string_view text) {
    if (isOn(name)) emit(text);
}

void DiagnosticLog::step(std::string_view name, std::string_view area, std::string_view action,
                         std::string_view details) {
    if (isOn(name)) emit(line(area, action, details));
}

void DiagnosticLog::error(std::string_view text) {
    emit(text);
}

void DiagnosticLog::setSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace engine
