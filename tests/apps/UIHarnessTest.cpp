// Given the UI harness on the game's scene, when a script reads, touches and
// steps it, then reads come from the real objects, touches go through the real
// hit test (a tap a player could not make fails, saying why), time moves
// only when stepped, and what the screens ask of the platform is recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/QVConfig.h"
#include "engine/Time.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "harness/UIHarness.h"
#include "server/QVServerAction.h"

using namespace engine;
using ui_harness::HarnessError;
using ui_harness::UIHarness;

namespace {

// Counts what the input tells it and what the scene sends between frames.
struct Listener : Component, TouchReceiver {
    // Each listener keeps its own tallies, so a test can tell which object an event reached and
    // that the others got nothing.
    int clicks = 0, drags = 0, backs = 0;
    std::vector<bool> focus;
    Vec2 dragged{};
    void OnClick(const TouchEvent&) override { ++clicks; }
    void OnDrag(const TouchEvent& e) override {
        ++drags;
        // A drag may arrive as several events, so the deltas are summed; the total can then be
        // compared with the whole movement, however many events carried it.
        dragged = dragged + e.uiDelta;
    }
    void Update() override {
        // This polls once per frame, so a press still reported on a second frame would be counted
        // twice.
        if (scene().system<InputSystem>().backPressed()) ++backs;
    }
    void OnApplicationFocus(bool has) override { focus.push_back(has); }
};

class UIHarnessTest : public testing::Test {
  protected:
    // A panel of test objects over the boot screen: a button, a hidden button,
    // a label without a touch area, a button under a blocker, a grid.
    void SetUp() override {
        GameObject* panel = ui.scene().CreateGameObject("Probe", &ui.find("UI Root"));
        panel->AddComponent<UIPanel>()->depth = 50;
        // Button and Under lie 600 apart and are 160 wide, so a touch on one cannot land on the
        // other.
        button = area("Button", panel, {-300, 0, 0});
        GameObject* hidden = area("Hidden", panel, {0, 200, 0});
        hidden->SetActive(false);
        auto* label = ui.scene().CreateGameObject("Caption", panel)->AddComponent<UILabel>();
        label->text = "[ffd070]Gold[-] x [b]3[/b]";
        GameObject* under = area("Under", panel, {300, 0, 0});
        GameObject* blocker = area("Blocker", panel, {300, 0, 0});
        // Blocker has the same place and size as Under; only the greater depth decides that it
        // takes the touch.
        blocker->GetComponent<UISprite>()->depth = 5;
        (void)under;
        GameObject* grid = ui.scene().CreateGameObject("Grid", panel);
        grid->AddComponent<UIGrid>();
        // Created out of name order on purpose: a read that returned creation order would give 02,
        // 10, 01 and fail the grid check.
        for (const char* name : {"Cell_02", "Cell_10", "Cell_01"}) ui.scene().CreateGameObject(name, grid);
        ui.frames(1);
    }
    GameObject* area(const char* name, GameObject* parent, Vec3 at) {
        GameObject* o = ui.scene().CreateGameObject(name, parent);
        o->transform().setLocalPosition(at);
        auto* s = o->AddComponent<UISprite>();
        s->setDimensions(160, 80);
        o->AddComponent<TouchArea>();
        o->AddComponent<Listener>();
        return o;
    }
    Listener& listener(const std::string& path) { return ui.get<Listener>(path); }
    // Runs the step and returns the message of its HarnessError. A step that succeeds gives a text
    // that matches no expected message, so a tap that wrongly goes through fails the comparison.
    // Other exception types pass through and fail the test.
    static std::string failure(const std::function<void()>& step) {
        try {
            step();
        } catch (const HarnessError& e) {
            return e.what();
        }
        return "<no failure>";
    }

    // gtest builds a new fixture for each test, so each one starts with its own harness and probe
    // objects, and a test may hide or change them freely.
    UIHarness ui;
    GameObject* button = nullptr;
};

TEST_F(UIHarnessTest, ATapClicksThroughTheRealHitTestAndFailsWhereAPlayerCouldNot) {
    ui.tap("UI Root/Probe/Button");
    EXPECT_EQ(listener("UI Root/Probe/Button").clicks, 1);

    EXPECT_EQ(failure([&] { ui.tap("UI Root/Probe/Hidden"); }),
              "tap \"UI Root/Probe/Hidden\": hidden (\"UI Root/Probe/Hidden\" is inactive)");
    EXPECT_EQ(failure([&] { ui.tap("UI Root/Probe/Caption"); }),
              "tap \"UI Root/Probe/Caption\": it has no touch area");
    EXPECT_EQ(failure([&] { ui.tap("UI Root/Probe/Under"); }),
              "tap \"UI Root/Probe/Under\": blocked by \"UI Root/Probe/Blocker\"");
    // The refused tap must also deliver nothing: an error raised after the click would still leave
    // a count of 1 here.
    EXPECT_EQ(listener("UI Root/Probe/Under").clicks, 0);
    // For a misspelt path the message names the nearest parent that exists, which shows where the
    // path went wrong.
    EXPECT_EQ(failure([&] { ui.tap("UI Root/Probe/Buton"); }),
              "no object at \"UI Root/Probe/Buton\" (\"UI Root/Probe\" exists)");
    // Done last, because it hides the whole probe tree. Button itself stays switched on, so the
    // message has to name the inactive parent instead.
    ui.find("UI Root/Probe").SetActive(false);
    EXPECT_EQ(failure([&] { ui.tap("UI Root/Probe/Button"); }),
              "tap \"UI Root/Probe/Button\": hidden (\"UI Root/Probe\" is inactive)");
}

TEST_F(UIHarnessTest, DragsTouchCountsTheBackKeyAndFocusReachTheScene) {
    ui.drag("UI Root/Probe/Button", {120, -40}, 4);
    Listener& l = listener("UI Root/Probe/Button");
    EXPECT_EQ(l.clicks, 0) << "a drag does not click";
    EXPECT_GT(l.drags, 0);
    EXPECT_NEAR(l.dragged.x, 120, 0.01f);
    EXPECT_NEAR(l.dragged.y, -40, 0.01f);

    // The second touch has its own number, 1, so both are held at once; each release repeats the
    // number of its press.
    ui.touchDown({-500, -300});
    ui.touchDown({500, -300}, 1);
    EXPECT_EQ(ui.touchCount(), 2);
    ui.touchUp({-500, -300});
    ui.touchUp({500, -300}, 1);
    ui.frames(1);
    EXPECT_EQ(ui.touchCount(), 0);

    // No frame is stepped here between the key and the check, so back() itself has to run the
    // frame in which Listener::Update sees the press.
    ui.back();
    EXPECT_EQ(l.backs, 1) << "the back key is seen on one frame";
    ui.focusLost();
    ui.focusRegained();
    EXPECT_EQ(l.focus, (std::vector<bool>{false, true}));
}

TEST_F(UIHarnessTest, ReadsComeFromTheObjects) {
    EXPECT_EQ(ui.labelText("UI Root/Probe/Caption"), "[ffd070]Gold[-] x [b]3[/b]");
    EXPECT_EQ(ui.plainText("UI Root/Probe/Caption"), "Gold x 3");
    // Probe was never moved from its parent's origin, so the two position reads give the same
    // numbers for its child.
    EXPECT_EQ(ui.position("UI Root/Probe/Button"), Vec2(-300, 0));
    EXPECT_EQ(ui.localPosition("UI Root/Probe/Button"), Vec3(-300, 0, 0));
    EXPECT_EQ(ui.gridOrder("UI Root/Probe/Grid"),
              (std::vector<std::string>{"Cell_01", "Cell_02", "Cell_10"}));
    EXPECT_TRUE(ui.active("UI Root/Probe/Button"));
    EXPECT_FALSE(ui.activeSelf("UI Root/Probe/Hidden"));
    EXPECT_EQ(ui.objectAt({300, 0}), &ui.find("UI Root/Probe/Blocker"));
    // Written through the component and read back by path, so a stale copy would show.
    ui.get<UISprite>("UI Root/Probe/Button").spriteName = "btn_ok";
    EXPECT_EQ(ui.spriteName("UI Root/Probe/Button"), "btn_ok");
    // Caption carries a label but no sprite; the read throws rather than returning an empty name.
    EXPECT_THROW(ui.spriteName("UI Root/Probe/Caption"), HarnessError);
}

TEST_F(UIHarnessTest, TimeMovesOnlyWhenSteppedAndTheServerClockIsASwitch) {
    // Start values are kept because frames have already run in SetUp; only the differences are
    // known.
    const double wall = ui.wallClock().utcSeconds();
    const double unscaled = ui.unscaledTime();
    // At half scale, two stepped seconds add 2.0 to the unscaled time and the wall clock but about
    // 1.0 to the scaled time, which therefore falls behind.
    ui.setTimeScale(0.5f);
    ui.seconds(2);
    EXPECT_NEAR(ui.unscaledTime() - unscaled, 2.0, 1e-4);
    EXPECT_NEAR(ui.wallClock().utcSeconds() - wall, 2.0, 1e-4) << "the wall clock follows the frames";
    EXPECT_NEAR(Time::time(), ui.scaledTime(), 1e-9);
    EXPECT_LT(ui.scaledTime(), ui.unscaledTime());

    EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, -1) << "pending, as in a fresh process";
    ui.setServerClock(ui_harness::ServerClock::Disconnected);
    EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, QVConfig::SERVER_TIME_DISCONNECTED);
    ui.setServerClock(ui_harness::ServerClock::Connected);
    EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, QVConfig::SERVER_TIME_CONNECTED);
}

TEST_F(UIHarnessTest, PlatformRequestsAreRecordedAndAPictureIsWritten) {
    device().openURL("https://example.org/terms");
    // The request is only recorded: the process goes on and the checks below still run.
    device().quit();
    EXPECT_EQ(ui.platform().openedURLs(), (std::vector<std::string>{"https://example.org/terms"}));
    EXPECT_EQ(ui.platform().quits(), 1);

    const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/ui_harness_frame.png";
    // A picture left by an earlier run would satisfy the size check without anything being
    // written. Removing a file that does not exist is no error.
    std::filesystem::remove(file);
    ui.screenshot(file);
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// A plain TEST, since the fixture would keep a further harness alive beside these two. The inner
// block destroys the first before the second is built.
TEST(UIHarnessOwnership, TheNextHarnessStartsFromAFreshProcess) {
    {
        UIHarness first;
        // Three kinds of state are dirtied: a static status, the scene and the stored profile.
        // Each is checked below on the second harness.
        first.setServerClock(ui_harness::ServerClock::Connected);
        first.scene().CreateGameObject("Left behind");
        first.profileStore().setInt("U1KEY", 7);
    }
    UIHarness second;
    EXPECT_EQ(second.tryFind("Left behind"), nullptr);
    EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, -1);
    // The default of 0 comes back only if the key is gone or holds 0; a leaked value would read 7.
    EXPECT_EQ(second.profileStore().getInt("U1KEY", 0), 0);
}

}  // namespace
