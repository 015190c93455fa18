#pragma once
// The run harness: the game started as ./play starts it, on the UI harness,
// for whole runs played frame by frame from a scenario.
//
//   run_harness::RunHarness run(*run_harness::FindScenario("first-room"));
//   run.play();                      // boot, the profile, the script and the bot, to the end
//   run.trace().lines();             // what happened, frame by frame
//
// Each process of a scenario opens the game's stores on one SQLite file in a
// temporary folder (kept across kills, removed with the harness), shows the
// title, signs in with the simulated sign-in, passes the server's start
// check and opens the lobby. Frames are the headless fixed step of 1/60 s;
// the wall clock starts where the scenario says and moves 1/60 s a frame,
// the tick count starts at 0 in every process, and the general random source
// is seeded by the scenario. Before every frame the harness waits (in real
// time, at most a few seconds) until the local server has answered every
// request, so a reply always arrives on the frame after it was asked for.
//
// The game is not told it is being watched: the trace is read from the
// screen and the components each frame, and from the saves the store commits.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "harness/UIHarness.h"
#include "runharness/RecordingStore.h"
#include "runharness/RunScenario.h"
#include "runharness/RunTrace.h"

namespace localserver {
class LocalGameServer;
}
namespace testing_support {
class TempDirectory;
}

namespace run_harness {

class RunBot;

struct HarnessSetup {
    // The folder of the store file; empty: a temporary one of the harness's own.
    std::filesystem::path storeFolder;
};

class RunHarness {
  public:
    explicit RunHarness(Scenario scenario, HarnessSetup setup = {});
    ~RunHarness();
    RunHarness(const RunHarness&) = delete;
    RunHarness& operator=(const RunHarness&) = delete;

    // The whole scenario: boot, the profile, then the script and the bot frame
    // by frame until it is done (true) or its frames run out (false, noted in
    // the trace).
    bool play();
    // One process start up to the lobby (at most a minute of frames); false
    // when the lobby never opened.
    bool boot();
    // Stops the process: no save after this one reaches the store, the
    // scene goes, and the store file is closed as a killed process leaves it.
    void kill();
    // A new process on the same store file, up to the lobby.
    bool restart();

    // One frame, or `count`, with the script steps due in them played first.
    void frames(int64_t count = 1);

    // Called after every frame, once the trace has read it (a window, a screenshot).
    std::function<void()> onFrame;

    ui_harness::UIHarness& ui() const { return *ui_; }
    const Scenario& scenario() const { return scenario_; }
    RunTrace& trace() { return trace_; }
    const RunTrace& trace() const { return trace_; }
    // Frames since the first process began, kills included.
    int64_t frame() const { return frame_; }
    int processes() const { return processes_; }
    bool running() const { return ui_ != nullptr; }
    const std::filesystem::path& storeFolder() const { return folder_; }
    // The local server, when the scenario has one.
    localserver::LocalGameServer* server() const { return server_.get(); }

    // Lobby and play screen, as a player sees them.
    bool lobbyShown() const;
    bool playShown() const;

  private:
    void startProcess();
    void stopProcess(bool killed);
    void beforeFrame();
    void afterFrame();
    void playDueSteps();
    void playStep(const ScriptStep& step);

    Scenario scenario_;
    std::unique_ptr<testing_support::TempDirectory> ownFolder_;
    std::filesystem::path folder_;
    std::unique_ptr<localserver::LocalGameServer> server_;
    // The local server's clock source: the game's clock in whole seconds, less
    // the developer moves the server adds on top of it.
    std::atomic<int64_t> serverNow_{0};
    std::string secret_;
    std::unique_ptr<ui_harness::UIHarness> ui_;
    std::unique_ptr<RecordingStore> profile_;
    std::unique_ptr<RecordingStore> plain_;
    std::unique_ptr<RunBot> bot_;
    RunTrace trace_;
    double wallClock_ = 0;  // carried from one process to the next
    int64_t frame_ = 0;
    size_t nextStep_ = 0;
    int processes_ = 0;
};

}  // namespace run_harness
