// Given the game's data, when its scene is built as the game builds it, then
// it passes the data check, every widget lies whole on the 1280 × 720 root,
// the developer's frame-rate readout waits behind its switch, and the first
// screen shows text a player can read.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/data/CheckData.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITree.h"
#include "engine/ui/UIWidget.h"
#include "harness/UIHarness.h"
#include "support/PngImage.h"

using namespace engine;
using ui_harness::UIHarness;

namespace {

TEST(GameSceneTest, TheGameDataPassesTheCheckWithItsSceneRequired) {
    std::ostringstream report, errors;
    EXPECT_EQ(data::checkData(data::library(), report, errors, true), 0) << errors.str();
}

TEST(GameSceneTest, EveryWidgetLiesWholeOnTheRoot) {
    UIHarness ui;
    auto& root = ui.get<UIRoot>("UI Root");
    int checked = 0;
    // Shown or not yet shown: a hidden panel is still placed where it will show.
    // The content of a scroll view is made to run past its clip region, which
    // is checked instead.
    auto scrolled = [](const GameObject& o) {
        for (const GameObject* p = o.parent(); p; p = p->parent())
            if (const auto* view = p->GetComponent<UIScrollView>(); view && view->contentObject())
                for (const GameObject* q = &o; q; q = q->parent())
                    if (q == view->contentObject()) return true;
        return false;
    };
    for (UIScrollView* view : root.gameObject().GetComponentsInChildren<UIScrollView>(true)) {
        const UIRect clip = view->clipBounds();
        const UIRect r = placeInRoot(root, view->gameObject(), clip).rect();
        EXPECT_TRUE(r.x >= -UIRoot::kWidth / 2 && r.right() <= UIRoot::kWidth / 2 &&
                    r.y >= -UIRoot::kHeight / 2 && r.top() <= UIRoot::kHeight / 2)
            << view->gameObject().path() << ": its clip region leaves the root";
    }
    for (UIWidget* w : root.gameObject().GetComponentsInChildren<UIWidget>(true)) {
        if (scrolled(w->gameObject())) continue;
        w->UpdateGeometry();
        const UIRect r = placeInRoot(root, w->gameObject(), w->localRect()).rect();
        const float halfW = UIRoot::kWidth / 2, halfH = UIRoot::kHeight / 2;
        EXPECT_TRUE(r.x >= -halfW && r.right() <= halfW && r.y >= -halfH && r.top() <= halfH)
            << w->gameObject().path() << " spans x " << r.x << " … " << r.right() << ", y " << r.y << " … "
            << r.top();
        ++checked;
    }
    EXPECT_GE(checked, 6);
}

TEST(GameSceneTest, TheFrameRateReadoutWaitsBehindTheDeveloperSwitch) {
    UIHarness ui;
    EXPECT_FALSE(ui.active("UI Root/Developer/UI_FPS/FPS"));
    ui.find("UI Root/Developer").SetActive(true);  // what --show-fps does
    ui.frames(30);
    EXPECT_EQ(ui.plainText("UI Root/Developer/UI_FPS/FPS"), "[ ...calculating FPS ]");
    ui.seconds(2);
    ui.framesUntil([&] { return ui.frameCount() % 3 == 0; }, 3);
    EXPECT_EQ(ui.labelText("UI Root/Developer/UI_FPS/FPS"), "[55ff55]FPS: 60 (16.7 ms)");
}

TEST(GameSceneTest, TheFirstScreenShowsReadableText) {
    if (!fonts().provides(U'V')) GTEST_SKIP() << "no font installed";
    ui_harness::HarnessOptions withTitle;
    withTitle.titleScreen = true;
    UIHarness ui(withTitle);
    ui.frames(2);
    const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/game_scene_first_screen.png";
    std::remove(file.c_str());
    ui.screenshot(file);
    testing_support::PngImage img(file);
    ASSERT_TRUE(img.loaded());
    for (const char* path : {"UI Root/Title/Logo", "UI Root/Title/Label_Button_Touch_To_Start"}) {
        auto& label = ui.get<UILabel>(path);
        const Vec2 c = ui.position(path), size = label.printedSize();
        // Screen pixels of the label's rectangle (y down), on the 1280 × 720 screen.
        const int x0 = static_cast<int>(640 + c.x - size.x / 2),
                  x1 = static_cast<int>(640 + c.x + size.x / 2);
        const int y0 = static_cast<int>(360 - c.y - size.y / 2),
                  y1 = static_cast<int>(360 - c.y + size.y / 2);
        const double ink = img.brightShare(x0, y0, x1, y1, 160);
        EXPECT_GT(ink, 0.04) << path << ": no glyphs";
        EXPECT_LT(ink, 0.5) << path << ": a filled block, not glyphs";
    }
}

}  // namespace
