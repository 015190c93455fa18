#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The game's diagnostic lines. Each area of the game has a named switch; every
// switch starts off, so a release build prints nothing unless asked to. Errors
// (a data file that does not load, a store that had to be moved aside) are
// always written. Lines go to a sink: stderr by default, a capture in tests.
class DiagnosticLog {
  public:
    using Sink = std::function<void(std::string_view line)>;

    // The usual line form: "[ Area ] -> step - details".
    static std::string line(std::string_view area, std::string_view action, std::string_view details);

    static void setSwitch(std::string_view name, bool on);
    static bool isOn(std::string_view name);
    static void clearSwitches();

    // Writes `text` only while the switch `name` is on.
    static void write(std::string_view name, std::string_view text);
    // Writes line(area, action, details) only while the switch `name` is on.
    static void step(std::string_view name, std::string_view area, std::string_view action,
                     std::string_view details);
    // Always written, whatever the switches say.
    static void error(std::string_view text);

    // An empty sink restores stderr. A sink may read the switches; a line it
    // writes to the log itself is refused (it goes to stderr with a note), so a
    // sink that logs neither deadlocks nor calls itself without end.
    static void setSink(Sink sink);
};

}  // namespace engine
