/*
 * Runs the game through one or more simulated processes inside a single real one, all on the same
 * store folder, and drives them frame by frame. startProcess and stopProcess build and tear down
 * the game around a UIHarness; boot, kill and restart wrap them for callers. The two UIHarness
 * hooks carry the frame cycle: beforeFrame sets the server's clock and drains the network,
 * afterFrame counts the frame and lets the trace read it. play boots, applies the scenario's
 * profile, then loops over the done check, the bot and the script. The frame count, script
 * position and wall clock carry over from one process to the next.
 */
#include "runharness/RunHarness.h"

#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include "TempDirectory.h"
#include "catalogue/CatalogueLoad.h"
#include "core/DB_PlayerGameData.h"
#include "engine/DataDirectory.h"
#include "engine/RandomSource.h"
#include "engine/net/HttpClient.h"
#include "lobby/GameBoot.h"
#include "lobby/UIManagerTitle.h"
#include "local/LocalGameServer.h"
#include "platform/OS_Support.h"
#include "runharness/RunBot.h"
#include "server/DeveloperClockKeys.h"
#include "server/QVServerAction.h"
#include "server/QVServerSettings.h"

namespace run_harness {

namespace {

constexpr std::string_view kLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
constexpr std::string_view kDungeon =
    "UI Root/UIManager (Main)/Panel_MainScreen/UIManager (Main Chapter)/Panel_Main_Planet";
constexpr std::string_view kPlay = "UI Root/Panel_PlayScreen";
constexpr std::string_view kTitle = "UI Root/Title";
constexpr std::string_view kTitleTouch = "UI Root/Title/Button_Touch_To_Start";
// A process's start may take this long to reach the lobby (the title's
// door sequence, sign-in, the start check and the profile load).
constexpr int64_t kBootFrames = int64_t{60} * 60;
// The longest real wait for the local server's answers before a frame.
constexpr auto kNetworkWait = std::chrono::seconds(10);

// The local server's check secret: fresh for every harness, never written anywhere.
std::string FreshSecret() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string secret;
    // One draw per hex digit: a draw of 27 gives 27 % 16 = 11, the digit 'b'.
    for (int i = 0; i < 32; ++i) secret += kHex[device() % 16];
    return secret;
}

// A missing object counts as not shown; tryFind comes first so that active is asked only about a
// path that exists.
bool Shown(const ui_harness::UIHarness& ui, std::string_view path) {
    return ui.tryFind(path) && ui.active(path);
}

}  // namespace

RunHarness::RunHarness(Scenario scenario, HarnessSetup setup) : scenario_(std::move(scenario)) {
    if (setup.storeFolder.empty()) {
        ownFolder_ = std::make_unique<testing_support::TempDirectory>();
        folder_ = ownFolder_->path();
    } else {
        folder_ = setup.storeFolder;
    }
    wallClock_ = scenario_.wallClockUtc;
    // Set before the server is made, since its clock callback reads serverNow_ and may do so from
    // the start.
    serverNow_ = static_cast<int64_t>(wallClock_);
    if (scenario_.server == GameServer::Local) {
        localserver::LocalServerConfig config;
        config.checkSecret = FreshSecret();
        config.clock = [this] { return serverNow_.load(); };
        server_ = std::make_unique<localserver::LocalGameServer>(config);
        if (!server_->start())
            throw std::runtime_error("the local game server did not start: " + server_->error());
        secret_ = config.checkSecret;
    }
    if (scenario_.bot) bot_ = std::make_unique<RunBot>(scenario_);
}

RunHarness::~RunHarness() {
    if (running()) stopProcess(false);
    // Reset by hand because serverNow_ is declared after server_: left to member destruction, the
    // atomic would go while the server's clock callback still refers to it.
    server_.reset();
    QVServerSettings::Set({});
    engine::SetDataDirectoryOverride({});
    engine::SetGeneralRandom(nullptr);
}

void RunHarness::startProcess() {
    ++processes_;
    // The server client takes its address when it is made, with the scene.
    QVServerSettings settings;
    if (server_) {
        settings.baseUrl = server_->baseUrl();
        settings.checkSecret = secret_;
        settings.requestTimeoutSeconds = 5.0;
    }
    QVServerSettings::Set(settings);
    engine::SetDataDirectoryOverride(folder_);

    ui_harness::HarnessOptions options;
    options.titleScreen = true;
    options.wallClockUtc = wallClock_;
    options.localOffsetSeconds = scenario_.localOffsetSeconds;
    ui_ = std::make_unique<ui_harness::UIHarness>(options);
    OS_Support::ResetProcessState();  // a new process: nobody signed in yet
    // These flags are static and outlive a simulated process. boot waits on isLoaded, so a value
    // left true would pass for this process's own profile load.
    DB_PlayerGameData::isLoaded = false;
    DB_PlayerGameData::isInited = false;
    // Each process gets its own seed, so a restart does not replay the first process's draws: with
    // generalSeed 6 the first process uses 6 and the second 7.
    engine::SetGeneralRandom(
        std::make_unique<engine::SeededRandomSource>(scenario_.generalSeed + processes_ - 1));

    // Loaded once for the real process and shared by every later start, in this harness or
    // another. A failed load is remembered too, so later starts throw as well.
    static const bool catalogueLoaded = catalogue::LoadCatalogue();
    if (!catalogueLoaded) throw std::runtime_error("the item and skill definitions did not load");
    if (!OpenGameStores()) throw std::runtime_error("the store file is held by another game");
    // The wrappers need the opened stores and must be in place before BootGame, so that what the
    // boot itself saves is recorded.
    profile_ = std::make_unique<RecordingStore>(DB_PlayerGameData::ProfileStore());
    plain_ = std::make_unique<RecordingStore>(DB_PlayerGameData::PlainPreferences());
    DB_PlayerGameData::UseStores(profile_.get(), plain_.get());

    engine::Scene& scene = ui_->scene();
    if (scenario_.scene) scenario_.scene(scene);
    scene.system<DeveloperClockKeys>();
    BootGame(scene);
    // afterFrame dereferences profile_, so the hooks go in only once the recording stores exist.
    ui_->beforeFrame = [this] { beforeFrame(); };
    ui_->afterFrame = [this] { afterFrame(); };
    if (bot_) bot_->processStarted();
    trace_.line(frame_, "process " + std::to_string(processes_) + " starts");
}

void RunHarness::stopProcess(bool killed) {
    // Takes the saves made since the last frame was observed; the wrapper holding them is
    // destroyed below.
    trace_.recordSaves(profile_->takeSaves(), frame_);
    if (killed) {
        profile_->kill();
        plain_->kill();
    }
    wallClock_ = engine::wallClock().utcSeconds();
    ui_->beforeFrame = nullptr;
    ui_->afterFrame = nullptr;
    ui_.reset();  // the scene goes; after a kill its last writes reach nothing
    // An orderly stop saves after the scene has gone, so whatever its teardown wrote is included.
    if (!killed) {
        profile_->save();
        plain_->save();
    }
    // The wrappers are destroyed only after the game has shut down, because UseStores was given
    // raw pointers to them.
    ShutdownGame();
    profile_.reset();
    plain_.reset();
    DB_PlayerGameData::isLoaded = false;
    DB_PlayerGameData::isInited = false;
    trace_.processEnded();
}

bool RunHarness::boot() {
    if (!running()) startProcess();
    ui_->frames(2);
    // A device that has started before waits at the title for a touch.
    if (Shown(*ui_, kTitleTouch)) {
        try {
            ui_->tap(kTitleTouch);
        } catch (const ui_harness::HarnessError&) {
            // still closed: the title starts by itself
        }
    }
    // These frames run on ui_ directly, not through frames(), so no script step plays during a
    // boot although frame_ keeps counting. Steps that fall due meanwhile wait for the next
    // playDueSteps.
    const bool reached = ui_->framesUntil(
        [this] {
            return DB_PlayerGameData::isLoaded && UIManagerTitle::Ins() == nullptr && Shown(*ui_, kDungeon) &&
                   (!server_ || QVServerAction::Ins().IS_START_CHECKER_SUCCESS);
        },
        kBootFrames);
    trace_.line(frame_, reached ? "lobby ready" : "the lobby never opened");
    return reached;
}

// Needs a running process, since stopProcess uses profile_ and ui_ unchecked; restart tests for
// one first.
void RunHarness::kill() {
    trace_.line(frame_, "process killed");
    stopProcess(true);
}

bool RunHarness::restart() {
    if (running()) kill();
    return boot();
}

bool RunHarness::play() {
    if (!boot()) return false;
    // Applied here and not in boot, so a Kill step's restart finds the profile as the run left it
    // and does not set it up again.
    if (scenario_.profile) scenario_.profile(DB_PlayerGameData::Ins());
    // The steps due by the time the lobby opened come before the bot's first
    // decision there (a chapter to pick before its first play).
    playDueSteps();
    const auto done = scenario_.done ? scenario_.done : [](const RunHarness& run) {
        return run.trace().resultsShown() > 0 && run.lobbyShown();
    };
    // frame_ includes the boot and any restarts, so they use up maxFrames too.
    while (frame_ < scenario_.maxFrames) {
        if (done(*this)) {
            trace_.line(frame_, "done");
            return true;
        }
        if (bot_ && running()) bot_->act(*this);
        frames(1);
    }
    trace_.line(frame_, "stuck: not done after " + std::to_string(scenario_.maxFrames) + " frames");
    return false;
}

void RunHarness::frames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        playDueSteps();
        // Only a running process advances frame_, through afterFrame.
        if (running()) ui_->frames(1);
    }
}

// Steps play strictly in list order: one that is not yet due holds back those behind it. A tap
// runs frames of its own, so frame_ is read afresh for each step. nextStep_ moves on before the
// step plays, so a Kill step is already used up when its restart begins.
void RunHarness::playDueSteps() {
    while (nextStep_ < scenario_.script.size() && scenario_.script[nextStep_].frame <= frame_ &&
           scenario_.script[nextStep_].afterResults <= trace_.resultsShown())
        playStep(scenario_.script[nextStep_++]);
}

void RunHarness::playStep(const ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    // Comes before the running() test, so a Kill step starts a process even when none is running.
    if (step.kind == Kind::Kill) {
        restart();
        return;
    }
    if (!running()) return;
    ui_harness::UIHarness& ui = *ui_;
    switch (step.kind) {
        case Kind::Tap:
            trace_.line(frame_, "input tap " + step.path);
            ui.tap(step.path, step.finger);
            break;
        case Kind::TouchDown:
            ui.touchDown(step.at, step.finger);
            break;
        case Kind::TouchMove:
            ui.touchMove(step.at, step.finger);
            break;
        case Kind::TouchUp:
            ui.touchUp(step.at, step.finger);
            break;
        case Kind::Back:
            trace_.line(frame_, "input back");
            ui.back();
            break;
        case Kind::FocusLost:
            trace_.line(frame_, "input focus lost");
            ui.focusLost();
            break;
        case Kind::FocusGained:
            trace_.line(frame_, "input focus regained");
            ui.focusRegained();
            break;
        case Kind::PickChapter:
            trace_.line(frame_, "input pick chapter " + std::to_string(step.chapter));
            // The choice is only handed over here; without a bot the step leaves just its trace
            // line.
            if (bot_) bot_->pickChapter(step.chapter);
            break;
        case Kind::Kill:
            break;
    }
}

void RunHarness::beforeFrame() {
    // The server shows the game's clock. A developer key moves both: the game's
    // by its own shift, the server's by the one it adds to its source, which is
    // taken off here so the move counts once.
    const auto now = static_cast<int64_t>(std::floor(engine::wallClock().utcSeconds()));
    // If a key moves the game from 1,700,000,000 to 1,700,003,600 and the server's shift becomes
    // 3,600, the source stays at 1,700,000,000 and the server's sum matches the game again.
    serverNow_ = server_ ? now - server_->clockShift() : now;
    engine::HttpClient& http = engine::HttpClient::shared();
    const auto end = std::chrono::steady_clock::now() + kNetworkWait;
    // runningCount is read afresh on each pass, so a request started while pumping is waited for
    // as well. On a timeout the frame goes ahead and the trace notes it.
    while (http.runningCount() > 0) {
        http.pump();
        if (http.runningCount() == 0) break;
        if (std::chrono::steady_clock::now() > end) {
            trace_.line(frame_, "network: " + std::to_string(http.runningCount()) + " request(s) unanswered");
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void RunHarness::afterFrame() {
    // Counted before the trace reads, so the first frame is 1 and an input line carries the number
    // of the frame before its effect.
    ++frame_;
    trace_.observe(*this, profile_->takeSaves());
    if (onFrame) onFrame();
}

bool RunHarness::lobbyShown() const {
    // The lobby can already be active beneath the title, so it counts only once the title is gone.
    return running() && Shown(*ui_, kLobby) && !Shown(*ui_, kTitle);
}

bool RunHarness::playShown() const {
    return running() && Shown(*ui_, kPlay);
}

}  // namespace run_harness
