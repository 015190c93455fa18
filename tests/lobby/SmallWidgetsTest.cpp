// Given the small UI widgets on objects of a UI tree, when frames pass (on
// unscaled time unless a widget says otherwise), then each does its one job:
// timed destruction, slides, gauges, the frame-rate readout, the spotlight,
// depth changes, rotation, activation on start, callback lists and fade timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "lobby/UI_ActiveOffStart.h"
#include "lobby/UI_ActiveOnStart.h"
#include "lobby/UI_DepthChanger.h"
#include "lobby/UI_Destroy.h"
#include "lobby/UI_DoSomething.h"
#include "lobby/UI_FPS.h"
#include "lobby/UI_Gauge.h"
#include "lobby/UI_Move_To_Target.h"
#include "lobby/UI_Rotate.h"
#include "lobby/UI_SpotLight.h"
#include "lobby/UI_TweenAlphaChange.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// Puts each widget under a "UI Root" object that carries a UIRoot and a UIPanel. Tests build
// objects with make(), attach the widget, then step time with frames() or seconds() and read the
// widget's public fields or its object's transform.
class SmallWidgetsTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        root = scene().CreateGameObject("UI Root");
        root->AddComponent<UIRoot>();
        root->AddComponent<UIPanel>();
    }
    // Without a parent the object goes directly under root, which is why the tests can look it up
    // by the path "UI Root/<name>". The position is local to the parent.
    GameObject* make(const std::string& name, Vec3 at = {}, GameObject* parent = nullptr) {
        GameObject* o = scene().CreateGameObject(name, parent ? parent : root);
        o->transform().setLocalPosition(at);
        return o;
    }
    // A pause as the game makes one: game time all but stands still.
    void pause() { Time::setTimeScale(GControl::PAUSE_TIME_SCALE); }

    // Null until SetUp has run; make() falls back on it when no parent is given.
    GameObject* root = nullptr;
};

// ---- UI_Destroy ------------------------------------------------------------------

TEST_F(SmallWidgetsTest, ADestroyCountdownRestartsOnlyWhenAsked) {
    GameObject* keep = make("Keep");
    auto* d = keep->AddComponent<UI_Destroy>();
    d->DestroyDelay(5, false);
    seconds(1);
    d->DestroyDelay(2, false);  // a running countdown continues
    d->DestroyDelay_Sec_1();    // so do the fixed ones
    // 5 s less the 1 s that passed. Had either later call restarted the countdown, this would read
    // 2 or 1. The tolerance covers about one frame.
    EXPECT_NEAR(d->fDelay, 4.0f, 0.02f);

    GameObject* restarted = make("Restarted");
    auto* r = restarted->AddComponent<UI_Destroy>();
    r->DestroyDelay(5, false);
    seconds(1);
    // With true, the 4 s still left are replaced by a fresh 2 s.
    r->DestroyDelay(2, true);
    pause();  // the countdown runs on unscaled time
    // 1.95 s and then 0.1 s bracket the 2 s deadline from both sides, leaving room for frame
    // rounding.
    seconds(1.95);
    ASSERT_EQ(scene().FindByPath("UI Root/Restarted"), restarted) << "still there before its 2 s";
    seconds(0.1);
    EXPECT_EQ(scene().FindByPath("UI Root/Restarted"), nullptr);
    EXPECT_NE(scene().FindByPath("UI Root/Keep"), nullptr) << "the 5 s countdown has about 2 s to go";
}

TEST_F(SmallWidgetsTest, FixedCountdownsStartOnlyWhenNoneRunsAndDestroyImmediateEndsTheFrame) {
    auto* d = make("Fixed")->AddComponent<UI_Destroy>();
    d->DestroyDelay_Sec_3();
    d->DestroyDelay_Sec_1();
    // An exact comparison works because no frame has passed since the countdown was set.
    EXPECT_EQ(d->fDelay, 3.0f);

    make("Now")->AddComponent<UI_Destroy>()->DestroyImmediate();
    frames(1);
    EXPECT_EQ(scene().FindByPath("UI Root/Now"), nullptr);
    EXPECT_NE(scene().FindByPath("UI Root/Fixed"), nullptr);
}

// ---- UI_Move_To_Target -------------------------------------------------------------

TEST_F(SmallWidgetsTest, ASlideChoosesOneAxisByTheOrderLeftRightTopBottom) {
    struct Case {
        Vec3 target;
        UNIT::DIRECTION direction;
        bool moves;
    };
    // Each object starts at the origin, so a target's signs give its direction. The first two rows
    // also differ on y, and by more than on x (300 against 200), which shows that the horizontal
    // axis wins by order and not by distance.
    const Case cases[] = {
        {{-200, 300, 0}, UNIT::DIRECTION::LEFT, true}, {{200, -300, 0}, UNIT::DIRECTION::RIGHT, true},
        {{0, 300, 0}, UNIT::DIRECTION::TOP, true},     {{0, -300, 0}, UNIT::DIRECTION::BOTTOM, true},
        {{0, 0, 0}, UNIT::DIRECTION::NEUTRAL, false},
    };
    for (const Case& c : cases) {
        GameObject* o = make("Panel");
        auto* m = o->AddComponent<UI_Move_To_Target>();
        m->Move_To_Target(c.target);
        EXPECT_EQ(m->isMove, c.moves);
        if (c.moves) {
            EXPECT_EQ(m->direction, c.direction);
        }
        frames(1);
        if (!c.moves) {
            EXPECT_EQ(o->transform().localPosition(), Vec3(0, 0, 0)) << "a slide to where it is stays";
        }
        // Removed at once, so the next row starts with a fresh object at the origin.
        scene().DestroyImmediate(o);
    }
}

TEST_F(SmallWidgetsTest, ASlideEases15PercentAFrameOnItsAxisThenSnapsTheRest) {
    GameObject* o = make("Panel");
    auto* m = o->AddComponent<UI_Move_To_Target>();
    m->Move_To_Target({100, 40, 0});
    // Expected x, frame by frame, in float steps; y waits for the snap.
    float x = 0;
    int steps = 0;
    // Each step covers 15% of what is left: x goes 15, 27.75 and so on. After 14 steps about 10.3
    // units remain, still more than 10, so a 15th step runs and leaves about 8.7 for the snap.
    while (x < 100 - 10) {
        const float rest = 100 - x;
        x += rest * 0.15f;
        ++steps;
        frames(1);
        ASSERT_EQ(o->transform().localPosition(), Vec3(x, 0, 0)) << "after step " << steps;
    }
    EXPECT_EQ(steps, 15);
    frames(1);
    EXPECT_EQ(o->transform().localPosition(), Vec3(100, 40, 0)) << "the last 10 units and all of y at once";
    EXPECT_FALSE(m->isMove);
}

TEST_F(SmallWidgetsTest, ANewSlideJumpsToTheOldTargetFirstAndAnOutSlideMayHideItsObject) {
    GameObject* o = make("Panel");
    auto* m = o->AddComponent<UI_Move_To_Target>();
    m->setWhenOut_ActiveFalse(true);
    m->Move_To_Target({-300, 0, 0});
    // Three frames bring x to only about -116, so the jump to the old target at -300 can be told
    // from simply carrying on from the current place.
    frames(3);
    m->Move_To_Target({0, -200, 0}, UNIT::WHERE::OUT);
    EXPECT_EQ(m->imsiPos, Vec3(-300, 0, 0)) << "the new slide starts from the old target";
    // From (-300, 0) to (0, -200) x rises by 300, so RIGHT is chosen before the downward part is
    // considered.
    EXPECT_EQ(m->direction, UNIT::DIRECTION::RIGHT);
    EXPECT_TRUE(framesUntil([&] { return !m->isMove; }, 100));
    EXPECT_EQ(o->transform().localPosition(), Vec3(0, -200, 0));
    // The hiding is checked one frame after isMove has gone false, not in the frame that ends the
    // slide.
    frames(1);
    EXPECT_FALSE(o->activeSelf()) << "an ended slide marked OUT hides the object when the flag is on";

    // No frame runs before the check, so the call itself must reactivate the object; a hidden
    // object could not be relied on to do it in its own update.
    m->Move_To_Target({0, 0, 0}, UNIT::WHERE::IN);
    EXPECT_TRUE(o->activeSelf()) << "a slide shows its object";
}

// ---- UI_Gauge ----------------------------------------------------------------------

TEST_F(SmallWidgetsTest, AGaugeClampsItsRateAndReddensBelowHalf) {
    GameObject* g = make("Gauge");
    GameObject* bar = make("Bar", {}, g);
    auto* sprite = bar->AddComponent<UISprite>();
    sprite->setDimensions(260, 24);
    auto* gauge = g->AddComponent<UI_Gauge>();
    gauge->spriteTransform = bar;
    gauge->Sprite_Gauge_Bar = sprite;
    gauge->isAlertColor = true;
    // The bar must have its size before this frame, because the gauge takes its base width here.
    frames(1);
    EXPECT_EQ(gauge->iGuageRate_Base, 260) << "the bar's width, taken on the first frame";

    struct Case {
        float rate, shown;
        Color colour;
    };
    // Below half, green and blue are 1.5 times the shown rate: 0.2 gives 0.3 and 0.4 gives 0.6. At
    // 0.5 the bar is white again, and that row follows red ones to prove the colour recovers. The
    // 0.4 row comes last because the check after the loop relies on its 0.6.
    const Case cases[] = {
        {1.4f, 1, {1, 1, 1, 1}},    {-0.2f, 0, {1, 0, 0, 1}},         {0.2f, 0.2f, {1, 0.3f, 0.3f, 1}},
        {0.5f, 0.5f, {1, 1, 1, 1}}, {0.4f, 0.4f, {1, 0.6f, 0.6f, 1}},
    };
    for (const Case& c : cases) {
        gauge->SetGaugeRate(c.rate);
        EXPECT_EQ(bar->transform().localScale(), Vec3(c.shown, 1, 1)) << c.rate;
        EXPECT_FLOAT_EQ(sprite->color.g, c.colour.g) << c.rate;
        EXPECT_FLOAT_EQ(sprite->color.b, c.colour.b) << c.rate;
        EXPECT_EQ(sprite->color.r, 1.0f);
    }
    gauge->isAlertColor = false;
    // With the alert on, 0.1 would give 0.15; the 0.6 left by the last row shows that the colour
    // was not touched.
    gauge->SetGaugeRate(0.1f);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.6f) << "without the alert colour the bar keeps its colour";
}

// ---- UI_FPS ------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, TheFrameRateLineCalculatesForASecondThenRefreshesEveryThirdFrame) {
    GameObject* o = make("UI_FPS");
    auto* label = make("FPS", {}, o)->AddComponent<UILabel>();
    auto* readout = o->AddComponent<UI_FPS>();
    readout->FPS = label;
    // Looks one frame ahead: the loop runs a frame only if the elapsed time stays within 1 s after
    // it, so the label must still hold the placeholder each time.
    while (readout->elapsedTime + Time::fixedDeltaTime() <= 1.0f) {
        frames(1);
        ASSERT_EQ(label->text, UI_FPS::CALCULATING) << "frame " << Time::frameCount();
    }
    // Twelve frames span four refreshes. The label is overwritten before each frame, so a refresh
    // shows even when the rate has not changed.
    for (int i = 0; i < 12; ++i) {
        label->text = "untouched";
        frames(1);
        const bool refreshed = label->text != "untouched";
        // The refresh follows the global frame count, not the frames since the widget was created.
        EXPECT_EQ(refreshed, Time::frameCount() % 3 == 0) << "frame " << Time::frameCount();
    }
}

TEST_F(SmallWidgetsTest, TheFrameRateLineIsColouredByTheRate) {
    struct Case {
        float timeScale;  // the readout reads scaled frame time
        const char* line;
    };
    // Time scale stands in for a slow device: a 16.7 ms frame scaled by 2.5 reads as 41.7 ms, or
    // 24 frames per second, and by 5 as 83.3 ms, or 12.
    const Case cases[] = {
        {1.0f, "[55ff55]FPS: 60 (16.7 ms)"},
        {2.5f, "[ffff55]FPS: 24 (41.7 ms)"},
        {5.0f, "[ff5555]FPS: 12 (83.3 ms)"},
    };
    for (const Case& c : cases) {
        Time::setTimeScale(c.timeScale);
        GameObject* o = make("UI_FPS");
        auto* label = make("FPS", {}, o)->AddComponent<UILabel>();
        o->AddComponent<UI_FPS>()->FPS = label;
        // Runs well past the first second of the placeholder; the loop below then stops on a frame
        // that refreshes the label.
        frames(300);
        while (Time::frameCount() % 3 != 0) frames(1);
        EXPECT_EQ(label->text, c.line);
        scene().DestroyImmediate(o);
    }

    auto* bare = make("Bare")->AddComponent<UI_FPS>();
    frames(120);
    EXPECT_EQ(bare->msec, 0.0f) << "without a label nothing is computed";
}

// ---- UI_SpotLight ------------------------------------------------------------------

TEST_F(SmallWidgetsTest, ASpotlightTakesItsScaleAndPlaceAndHidesAfterItsDuration) {
    GameObject* o = make("Spot");
    o->SetActive(false);
    auto* spot = o->AddComponent<UI_SpotLight>();
    // The arguments are duration, x, y and scale. A scale of 2 becomes a local scale of 80, so one
    // unit is 40; z stays 1.
    spot->showSpotLight(3, 120, -80, 2);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(o->transform().localScale(), Vec3(80, 80, 1));
    EXPECT_EQ(o->transform().localPosition(), Vec3(120, -80, 0));

    // The frame on which the unscaled sum of frame times first exceeds 3 s.
    int due = 0;
    // Adds the frame times in float as a running sum, because rounding decides whether the limit
    // is passed on the frame nearest 3 s or on the next.
    for (float shown = 0; !(shown > 3.0f); ++due) shown += Time::fixedDeltaTime();
    pause();
    frames(due - 1);
    EXPECT_TRUE(o->activeSelf()) << "shown for its 3 s, a pause notwithstanding";
    frames(1);
    EXPECT_FALSE(o->activeSelf()) << "hidden on frame " << due << ", just over 3 s";

    spot->showSpotLight(1, 0, 0);
    EXPECT_EQ(o->transform().localScale(), Vec3(40, 40, 1)) << "the three-argument form has scale 1";
}

// ---- UI_DepthChanger ---------------------------------------------------------------

TEST_F(SmallWidgetsTest, TheDepthChangerStepsThroughItsTableInACycle) {
    GameObject* card = make("Card");
    auto* sprite = card->AddComponent<UISprite>();
    auto* changer = card->AddComponent<UI_DepthChanger>();
    changer->sprite = sprite;
    // Each row holds a side, an x limit and a depth: true waits for x to reach 100 or more, false
    // for -100 or less. Only the row at iOrder is tested, and a match applies its depth and moves
    // on to the next row, wrapping at the end.
    changer->DCD = {{true, 100, 5}, {false, -100, 1}};
    frames(1);
    EXPECT_EQ(changer->iOrderMax, 2);
    EXPECT_EQ(sprite->depth, 0);

    struct Step {
        float x;
        int depth, order;
    };
    // At -50 the second row still waits, so depth 5 stays. Exactly -100 triggers it and wraps the
    // order to 0; 99 then falls just short of the first row, and 100 meets it.
    const Step steps[] = {{150, 5, 1}, {150, 5, 1}, {-50, 5, 1}, {-100, 1, 0}, {99, 1, 0}, {100, 5, 1}};
    for (const Step& s : steps) {
        card->transform().setLocalPosition({s.x, 0, 0});
        frames(1);
        EXPECT_EQ(sprite->depth, s.depth) << "x " << s.x;
        EXPECT_EQ(changer->iOrder, s.order) << "x " << s.x;
    }

    GameObject* empty = make("Empty");
    empty->AddComponent<UI_DepthChanger>();
    frames(1);
    EXPECT_FALSE(empty->activeSelf()) << "a changer without a table hides its object";
}

// ---- UI_Rotate, activation on start, callback lists, fade timing -------------------

TEST_F(SmallWidgetsTest, ARotatorTurnsByItsSpeedInUnscaledTime) {
    GameObject* circle = make("Circle");
    auto* r = circle->AddComponent<UI_Rotate>();
    r->addZSpd = -360;
    pause();
    frames(30);
    // 30 frames make half a second, so -360 degrees a second gives -180. The angle is a sum of
    // float steps, hence the tolerance.
    EXPECT_NEAR(circle->transform().localRotation(), -180.0f, 0.01f);
    EXPECT_FLOAT_EQ(r->rotateZ, -360.0f * Time::unscaledDeltaTime()) << "this frame's turn";
}

TEST_F(SmallWidgetsTest, ActivationOnStartHidesOrShowsObjectsBeforeTheirFirstFrame) {
    GameObject* hidden = make("Hidden");
    hidden->AddComponent<UI_ActiveOffStart>();
    // No frame has run yet, so adding the component is enough to hide the object.
    EXPECT_FALSE(hidden->activeSelf()) << "hidden on creation";

    GameObject* a = make("A");
    GameObject* b = make("B");
    a->SetActive(false);
    b->SetActive(false);
    auto* shower = make("Shower")->AddComponent<UI_ActiveOnStart>();
    // The list is filled after the component is added, which works because it is read on the first
    // frame and not on creation.
    shower->arObject = {a, b};
    EXPECT_FALSE(a->activeSelf());
    frames(1);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(SmallWidgetsTest, DoSomethingRunsItsCallbacksInOrder) {
    std::vector<int> calls;
    auto* d = make("Do")->AddComponent<UI_DoSomething>();
    // The null entry in the middle must be skipped without stopping the callbacks after it.
    d->eventDele = {[&] { calls.push_back(1); }, nullptr, [&] { calls.push_back(2); }};
    d->DoSomething();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(SmallWidgetsTest, TweenAlphaChangeGivesTheFadeOfItsObjectANewDuration) {
    GameObject* o = make("Fade");
    auto* sprite = o->AddComponent<UISprite>();
    auto* fade = o->AddComponent<TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = 4;
    auto* change = o->AddComponent<UI_TweenAlphaChange>();
    change->fDuration = 1;
    // This frame must come before ChangeTween(), since the widget finds its fade here. It also
    // sets the 4 s fade running.
    frames(1);
    EXPECT_EQ(change->tweenAlpha.get(), fade) << "the fade of its own object, taken on the first frame";
    change->ChangeTween();
    EXPECT_EQ(fade->duration, 1.0f);
    pause();  // the fade follows real time
    seconds(1);
    // At the original 4 s the alpha would be only about 0.25 by now.
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f) << "a changed duration applies to the running fade";
}

}  // namespace
