#pragma once
// The UI harness: the game's real scene, built from assets/ui/Scene.json on
// in-memory stores, stepped frame by frame on manual clocks, read and touched
// by object path through the real hit test.
//
//   ui_harness::UIHarness ui;                  // a fresh scene, stores and clocks
//   ui.tap("UI Root/Lobby/Button_Play");       // down one frame, up the next
//   ui.seconds(0.5);                           // 30 frames of 1/60 s
//   EXPECT_EQ(ui.plainText("UI Root/Toast/Label"), "Not enough gems");
//   ui.screenshot("lobby.png");
//
// Paths start at a root of the scene ("UI Root/...") and name inactive objects
// too. The harness knows no test framework, so tests and tools (a bot that
// walks the screens) link it alike: whatever a script asks that a player
// could not do (tap a hidden button, one under another or one without a
// touch area) and whatever it names that is not there throws HarnessError,
// saying what stood in the way.
//
// One harness at a time: it owns the process's scene, wall clock, device,
// audio, platform services, the profile's stores and the server clock
// status, and puts the defaults back when it goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Scene.h"
#include "engine/device/Device.h"
#include "engine/input/Touch.h"
#include "harness/PlatformRecorder.h"

namespace engine {
class InputSystem;
class UIRoot;
namespace data {
class DataLibrary;
}
}  // namespace engine

namespace ui_harness {

class HarnessError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct HarnessOptions {
    std::string assetRoot;  // empty: the game's assets
    std::string sceneFile = "ui/Scene.json";
    int screenWidth = 1280, screenHeight = 720;
    // The screen's safe area in pixels (bottom-left origin); none: the whole screen.
    std::optional<engine::PixelRect> safeArea;
    double wallClockUtc = 1'700'000'000.0;  // the manual wall clock's start
    int64_t localOffsetSeconds = 0;
    std::string userId = "U1";  // prefixes the profile's keys
    // The title screen lies over every other screen until the lobby opens, and
    // starts sign-in by itself; most scripts test a screen under it, so it is
    // put away before the first frame unless asked for.
    bool titleScreen = false;
};

// The status the server clock reports to the economy screens.
enum class ServerClock { Pending, Connected, Disconnected };

class UIHarness {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit UIHarness(HarnessOptions options = {});
    ~UIHarness();
    UIHarness(const UIHarness&) = delete;
    UIHarness& operator=(const UIHarness&) = delete;

    // ---- The scene and its objects ------------------------------------------------
    engine::Scene& scene() const;
    engine::GameObject& find(std::string_view path) const;
    engine::GameObject* tryFind(std::string_view path) const;
    // The component of type T on the object at the path.
    template <class T>
    T& get(std::string_view path) const {
        T* c = find(path).GetComponent<T>();
        if (!c) throw HarnessError(std::string(path) + ": no such component on the object");
        return *c;
    }

    // ---- Time: frames of 1/60 s; the wall clock follows the unscaled time ----------
    void frames(int64_t count = 1);
    // Whole frames covering the unscaled seconds.
    void seconds(double unscaledSeconds);
    // Frames until the condition holds after one (at most maxFrames); false if it never did.
    bool framesUntil(const std::function<bool()>& condition, int64_t maxFrames = 600);
    void setTimeScale(float scale);
    double scaledTime() const;
    double unscaledTime() const;
    int64_t frameCount() const;
    engine::ManualClock& wallClock() const { return *clock_; }
    void setServerClock(ServerClock status);
    // Called around every frame the harness steps, taps and touches included:
    // a driver above it (the run harness) waits for the network before a frame
    // and reads the screen after it. Empty: nothing is called.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

    // ---- Reads ----------------------------------------------------------------------
    bool active(std::string_view path) const;             // shown: active with all its parents
    bool activeSelf(std::string_view path) const;         // its own flag only
    std::string labelText(std::string_view path) const;   // as written, markup included
    std::string plainText(std::string_view path) const;   // markup removed
    std::string spriteName(std::string_view path) const;  // of a UI sprite or a sprite renderer
    // The centre of the object's widget (else of the object) in its UI root's
    // virtual space: 1280 × 720, origin at the centre, y up.
    engine::Vec2 position(std::string_view path) const;
    engine::Vec3 localPosition(std::string_view path) const;
    // The names of a grid's children in the order it lays them out.
    std::vector<std::string> gridOrder(std::string_view path) const;
    // What a touch at a point of the UI's virtual space would reach (null: nothing).
    engine::GameObject* objectAt(engine::Vec2 ui) const;

    // ---- Input, through the real hit test ------------------------------------------
    // Touches the object's touch area where it shows: down one frame, up the
    // next, so its button clicks. Throws when the object is hidden, has no
    // touch area, or something else would take the touch there.
    void tap(std::string_view path, int finger = 0);
    // Presses where tap would, moves by `by` virtual pixels over `steps`
    // frames and lifts on the frame after.
    void drag(std::string_view path, engine::Vec2 by, int steps = 5, int finger = 0);
    // Single touch phases at points of the UI's virtual space, each on the next frame.
    void touchDown(engine::Vec2 ui, int finger = 0);
    void touchMove(engine::Vec2 ui, int finger = 0);
    void touchUp(engine::Vec2 ui, int finger = 0);
    int touchCount() const;
    void back();  // the back key, on the next frame
    void focusLost();
    void focusRegained();

    // ---- What the screens asked of the platform ------------------------------------
    PlatformRecorder& platform() { return platform_; }
    engine::MemoryPreferencesStore& profileStore() { return profile_; }
    engine::MemoryPreferencesStore& plainStore() { return plain_; }

    // ---- The frame as a picture ----------------------------------------------------
    // Draws the current frame off-screen with the desktop renderer (no display
    // needed; under Xvfb it is the same picture) and writes a PNG.
    void screenshot(const std::string& pngPath) const;

  private:
    engine::InputSystem& input() const;
    // The screen point a tap on the object would use; throws what stands in the way.
    engine::Vec2 touchPoint(std::string_view path, const char* action) const;
    engine::Vec2 uiToScreen(engine::Vec2 ui) const;
    void push(int finger, engine::TouchPhase phase, engine::Vec2 screen);

    engine::ManualClock* clock_ = nullptr;
    engine::MemoryPreferencesStore profile_;
    engine::MemoryPreferencesStore plain_;
    PlatformRecorder platform_;
    std::unique_ptr<engine::data::DataLibrary> ownLibrary_;
    struct NullRender;
    std::unique_ptr<NullRender> render_;
};

}  // namespace ui_harness
