/*
 * Runs a loaded scene without a display and lets a script read and touch it by path. The
 * constructor resets process-wide state, puts the manual clock, screen, platform and stores in
 * place, then loads the scene; the destructor takes these down again. Time moves in one loop,
 * frames(), which the waits and touch phases go through, so the frame hooks see those frames too.
 * Reads resolve a path through find(), while tap and drag first go through touchPoint(), which
 * turns a path into a screen point or throws the reason it cannot be touched.
 */
#include "harness/UIHarness.h"

#include <algorithm>
#include <cmath>

#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/QVConfig.h"
#include "engine/data/DataError.h"
#include "engine/data/DataLibrary.h"
#include "engine/device/Device.h"
#include "engine/device/FrameDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchArea.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITree.h"
#include "platform/OS_Support.h"
#include "server/QVServerAction.h"

namespace ui_harness {

using engine::GameObject;
using engine::Vec2;

// Every frame is drawn, into nothing, so widgets lay out as they do on screen.
struct UIHarness::NullRender {
    engine::NullRenderBackend backend;
};

namespace {

// Shared by the constructor and the destructor, so a harness starts from the same state whatever
// ran before it and leaves the same behind. The -1 is the status setServerClock writes for
// Pending.
void resetProcess() {
    engine::Scene::reset();
    engine::device().reset();
    QVServerAction::TIME_SERVER_STATUS = -1;
    GControl::timeScaleStatus = GControl::TIME_SCALE_TYPE::PLAY;
    OS_Support::ResetProcessState();
}

std::string describe(const GameObject& o) {
    return "\"" + o.path() + "\"";
}

// The nearest object from o up that is switched off.
const GameObject* firstInactive(const GameObject& o) {
    // Overwritten at each inactive object on the way up, so the result is the topmost one: with
    // both a panel and its button off, the panel is named. Null means o and all its parents are
    // on.
    const GameObject* off = nullptr;
    for (const GameObject* p = &o; p; p = p->parent())
        if (!p->activeSelf()) off = p;
    return off;
}

}  // namespace

UIHarness::UIHarness(HarnessOptions options) : render_(std::make_unique<NullRender>()) {
    resetProcess();
    // The clock is not owned here; clock_ points at the one the engine now uses, and frames()
    // advances it.
    clock_ = &engine::useManualClock(options.wallClockUtc, options.localOffsetSeconds);
    engine::device().setScreenSize(options.screenWidth, options.screenHeight);
    if (options.safeArea) engine::device().setSafeArea(*options.safeArea);
    platform_.install();
    OS_Support::UID = options.userId;
    // The stores are members of the harness, so the profile must be pointed away from them before
    // they are destroyed, as the destructor does.
    DB_PlayerGameData::UseStores(&profile_, &plain_);

    engine::Scene& s = scene();
    s.system<engine::InputSystem>();
    s.system<engine::RenderSystem>().setBackend(&render_->backend);
    engine::data::DataLibrary* lib = &engine::data::library();
    // An asset root of its own gets a private library, held as a member so that it outlives the
    // scene it is installed in; otherwise the process's shared library serves.
    if (!options.assetRoot.empty()) {
        ownLibrary_ = std::make_unique<engine::data::DataLibrary>(options.assetRoot);
        lib = ownLibrary_.get();
    }
    lib->install(s);
    try {
        lib->loadScene(s, options.sceneFile);
    } catch (const engine::data::DataError& e) {
        // Data errors are rethrown as HarnessError, so a script has one type to catch for a failed
        // setup.
        throw HarnessError(std::string("the scene did not load: ") + e.what());
    }
    // Looked up with tryFind, so a scene file that has no title screen loads as well.
    if (!options.titleScreen)
        if (GameObject* title = tryFind("UI Root/Title")) title->SetActive(false);
}

UIHarness::~UIHarness() {
    // The backend lives in render_, which is freed after this body, so the render system must let
    // go of it first. The scene is then reset while the stores, platform and clock are still
    // installed, and those are detached last.
    scene().system<engine::RenderSystem>().setBackend(nullptr);
    resetProcess();
    DB_PlayerGameData::UseStores(nullptr, nullptr);
    platform_.uninstall();
    engine::setWallClock(nullptr);
}

engine::Scene& UIHarness::scene() const {
    return engine::Scene::current();
}

engine::InputSystem& UIHarness::input() const {
    return scene().system<engine::InputSystem>();
}

GameObject* UIHarness::tryFind(std::string_view path) const {
    return scene().FindByPath(path);
}

GameObject& UIHarness::find(std::string_view path) const {
    if (GameObject* o = tryFind(path)) return *o;
    // Name the deepest part of the path that exists, so a typo is quick to find.
    std::string_view known = path;
    GameObject* parent = nullptr;
    // Cuts one name off the end per turn until something is found. For "UI Root/Lobby/Buton" it
    // tries "UI Root/Lobby", then "UI Root"; a path with no slash left ends the loop with parent
    // null.
    while (!parent) {
        size_t slash = known.rfind('/');
        if (slash == std::string_view::npos) break;
        known = known.substr(0, slash);
        parent = tryFind(known);
    }
    std::string where = parent ? " (\"" + std::string(known) + "\" exists)" : " (no root of that name)";
    throw HarnessError("no object at \"" + std::string(path) + "\"" + where);
}

void UIHarness::frames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        if (beforeFrame) beforeFrame();
        // The wall clock moves before the step, so code run in the frame already reads the new
        // time. It advances by the full frame whatever the time scale is.
        clock_->advance(kFrameSeconds);
        scene().Step(kFrameSeconds);
        if (afterFrame) afterFrame();
    }
}

void UIHarness::seconds(double unscaledSeconds) {
    // Rounds to the nearest frame. The float frame length is slightly over 1/60, so 0.5 s divides
    // to just under 30 and truncating would give 29. Less than half a frame, such as 0.005 s,
    // steps nothing.
    frames(static_cast<int64_t>(std::llround(unscaledSeconds / kFrameSeconds)));
}

bool UIHarness::framesUntil(const std::function<bool()>& condition, int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames; ++i) {
        // The frame comes before the test, so a condition that already holds still costs one
        // frame, and a maxFrames of 0 returns false without asking it.
        frames(1);
        if (condition()) return true;
    }
    return false;
}

void UIHarness::setTimeScale(float scale) {
    scene().time().timeScale = scale;
}

double UIHarness::scaledTime() const {
    return scene().time().time;
}

double UIHarness::unscaledTime() const {
    return scene().time().unscaledTime;
}

int64_t UIHarness::frameCount() const {
    return scene().time().frameCount;
}

void UIHarness::setServerClock(ServerClock status) {
    switch (status) {
        case ServerClock::Pending:
            QVServerAction::TIME_SERVER_STATUS = -1;
            break;
        case ServerClock::Connected:
            QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_CONNECTED;
            break;
        case ServerClock::Disconnected:
            QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_DISCONNECTED;
            break;
    }
}

bool UIHarness::active(std::string_view path) const {
    return find(path).activeInHierarchy();
}

bool UIHarness::activeSelf(std::string_view path) const {
    return find(path).activeSelf();
}

std::string UIHarness::labelText(std::string_view path) const {
    return get<engine::UILabel>(path).text;
}

std::string UIHarness::plainText(std::string_view path) const {
    return engine::stripMarkup(labelText(path));
}

std::string UIHarness::spriteName(std::string_view path) const {
    GameObject& o = find(path);
    // A UI sprite wins when the object carries both kinds.
    if (auto* s = o.GetComponent<engine::UISprite>()) return s->spriteName;
    if (auto* r = o.GetComponent<engine::SpriteRenderer>()) return r->spriteName;
    throw HarnessError(describe(o) + " has no sprite");
}

Vec2 UIHarness::position(std::string_view path) const {
    GameObject& o = find(path);
    auto* root = o.GetComponentInParent<engine::UIRoot>();
    if (!root) throw HarnessError(describe(o) + " is not under a UI root");
    if (auto* w = o.GetComponent<engine::UIWidget>()) {
        // Geometry is updated before the rectangle is read, so a change made since the last frame
        // counts.
        w->UpdateGeometry();
        return engine::placeInRoot(*root, o, w->localRect()).center;
    }
    return root->transform().InverseTransformPoint(o.transform().position()).xy();
}

engine::Vec3 UIHarness::localPosition(std::string_view path) const {
    return find(path).transform().localPosition();
}

std::vector<std::string> UIHarness::gridOrder(std::string_view path) const {
    std::vector<std::string> names;
    for (GameObject* child : get<engine::UIGrid>(path).GetChildList()) names.push_back(child->name());
    return names;
}

Vec2 UIHarness::uiToScreen(Vec2 ui) const {
    return input().uiToScreen(ui);
}

GameObject* UIHarness::objectAt(Vec2 ui) const {
    return input().hitTest(uiToScreen(ui));
}

// The checks run from the broadest cause to the narrowest (hidden, no root, no area, clipped away,
// covered), so the error names the first thing in the way.
Vec2 UIHarness::touchPoint(std::string_view path, const char* action) const {
    GameObject& o = find(path);
    const std::string what = std::string(action) + " " + describe(o) + ": ";
    if (const GameObject* off = firstInactive(o))
        throw HarnessError(what + "hidden (" + describe(*off) + " is inactive)");
    auto* root = o.GetComponentInParent<engine::UIRoot>();
    if (!root) throw HarnessError(what + "not under a UI root");
    std::vector<engine::UITouchEntry> areas;
    engine::collectUI(*root, nullptr, &areas);
    auto entry = std::find_if(areas.begin(), areas.end(),
                              [&](const engine::UITouchEntry& e) { return &e.object() == &o; });
    if (entry == areas.end()) throw HarnessError(what + "it has no touch area");
    // The middle of the part that shows, when a clip region cuts the area.
    engine::UIRect shown = entry->place.rect();
    // An area from x 0 to 100 under a clip starting at 60 shows 60 to 100, so the touch lands at
    // 80 and not at the hidden middle, 50.
    if (entry->place.clipped) shown = shown.intersect(entry->place.clip);
    if (shown.w <= 0 || shown.h <= 0) throw HarnessError(what + "its touch area is clipped away");
    const Vec2 ui{shown.x + shown.w * 0.5f, shown.y + shown.h * 0.5f};
    const Vec2 screen = engine::UIRoot::uiToScreen(ui, root->view());
    GameObject* hit = input().hitTest(screen);
    // The hit must be this very object; a child with a touch area of its own at that point counts
    // as blocking it.
    if (hit != &o)
        throw HarnessError(what + "blocked by " +
                           (hit ? describe(*hit) : std::string("nothing (off the view)")));
    return screen;
}

void UIHarness::push(int finger, engine::TouchPhase phase, Vec2 screen) {
    // One phase per frame: the touch is queued, then the frame that handles it is stepped, so a
    // press and its release never share a frame.
    input().pushTouch({finger, phase, screen});
    frames(1);
}

void UIHarness::tap(std::string_view path, int finger) {
    // The point is worked out once, so the release lands where the press did even if the object
    // moves or hides in between.
    const Vec2 at = touchPoint(path, "tap");
    push(finger, engine::TouchPhase::Began, at);
    push(finger, engine::TouchPhase::Ended, at);
}

void UIHarness::drag(std::string_view path, Vec2 by, int steps, int finger) {
    const Vec2 from = touchPoint(path, "drag");
    const float scale = engine::UIRoot::scaleFor(
        find(path).GetComponentInParent<engine::UIRoot>()->view());  // virtual pixels to screen pixels
    push(finger, engine::TouchPhase::Began, from);
    // A steps value below 1 still makes one move, which also keeps the division below from being
    // by zero.
    const int n = std::max(1, steps);
    Vec2 at = from;
    for (int i = 1; i <= n; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(n);
        // Measured from the start each time, so rounding does not add up. With by.x 100, 5 steps
        // and a scale of 1.5, the finger moves 30 screen pixels a frame and ends 150 away.
        at = {from.x + by.x * share * scale, from.y + by.y * share * scale};
        push(finger, engine::TouchPhase::Moved, at);
    }
    push(finger, engine::TouchPhase::Ended, at);
}

void UIHarness::touchDown(Vec2 ui, int finger) {
    push(finger, engine::TouchPhase::Began, uiToScreen(ui));
}

void UIHarness::touchMove(Vec2 ui, int finger) {
    push(finger, engine::TouchPhase::Moved, uiToScreen(ui));
}

void UIHarness::touchUp(Vec2 ui, int finger) {
    push(finger, engine::TouchPhase::Ended, uiToScreen(ui));
}

int UIHarness::touchCount() const {
    return input().touchCount();
}

void UIHarness::back() {
    input().pushBack();
    frames(1);
}

void UIHarness::focusLost() {
    // Sent at once, with no frame stepped, unlike back() and the touches.
    scene().SendApplicationFocus(false);
}

void UIHarness::focusRegained() {
    scene().SendApplicationFocus(true);
}

void UIHarness::screenshot(const std::string& pngPath) const {
    if (!engine::renderToPng(scene(), pngPath)) throw HarnessError("cannot write the picture " + pngPath);
}

}  // namespace ui_harness
