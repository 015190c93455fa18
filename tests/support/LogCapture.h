#pragma once

#include <string>
#include <vector>

#include "engine/DiagnosticLog.h"

namespace testing_support {

// Collects the diagnostic lines written while it lives, then restores stderr
// and turns every switch off again.
class LogCapture {
  public:
    LogCapture() {
        engine::DiagnosticLog::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        engine::DiagnosticLog::setSink(nullptr);
        engine::DiagnosticLog::clearSwitches();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& part) const {
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
};

}  // namespace testing_support
