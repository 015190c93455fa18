#pragma once
// Runs the scene frame after frame, in a desktop window or headless.
//
// A window (1280 × 720, resizable) opens when a display is present and the run
// is not forced headless; otherwise the frames run headless at a fixed 1/60 s
// as fast as they can. In the window the mouse acts as one finger, Escape as
// the back key, the other keys are pressed, held and released, and the input
// system is marked as a desktop's (headless runs never are). --screenshot
// writes a PNG of the given frame and ends the run, in both modes; headless
// frames are then drawn off-screen with a software renderer. The window steps
// real time, except in a screenshot run, which steps 1/60 s so frame N shows
// the same state in both modes.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Scene;

struct RunOptions {
    int64_t frames = -1;  // -1: until quit (headless: 600)
    bool headless = false;
    std::string screenshot;  // PNG path; empty: none
    // Receives one line when a run goes headless (and why) and one when it ends;
    // nothing is said when empty.
    std::function<void(const std::string&)> report;
};

// Reads --frames N, --headless and --screenshot FILE; false with a message on
// an unknown option or one whose value is missing or bad.
bool parseRunOptions(int argc, char** argv, RunOptions& out, std::string& error);

// Whether a desktop display can be reached.
bool displayAvailable();

// Runs the scene; returns the process's exit code.
int runFrames(Scene& scene, const RunOptions& options);

// Draws the scene's current state off-screen into a PNG of the device's screen size.
bool renderToPng(Scene& scene, const std::string& path);

}  // namespace engine
