/*
 * Feeds scripted touches and keys into the UI and checks which object takes each of them. A test
 * builds widgets, queues events on input(), runs frames, and then reads click counters, slider
 * values or key states. Queued events take effect only as frames run, and a delay given to
 * pushTouch or pushKey counts in frames, so the number of frames run is part of what is tested. UI
 * places are measured from the middle of the screen with y upwards.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace {

class TouchInput : public ViewTest {
  protected:
    // A 200 × 100 button at a place, counting its clicks.
    UIButton* button(const std::string& name, Vec3 at, int depth, int* clicks) {
        GameObject* o = make(name, at);
        auto* s = o->AddComponent<UISprite>();
        s->width = 200;
        s->height = 100;
        s->depth = depth;
        o->AddComponent<TouchArea>();
        auto* b = o->AddComponent<UIButton>();
        // The listener keeps the bare pointer, so the test's counter must live as long as the
        // button can be clicked.
        b->AddOnClick([clicks] { ++*clicks; });
        return b;
    }
    // A full-screen touch catcher in its own panel above the rest.
    GameObject* blocker() {
        GameObject* o = make("TouchBlock");
        o->AddComponent<UIPanel>()->depth = 100;
        o->AddComponent<TouchArea>()->size = {1280, 720};
        return o;
    }
};

TEST_F(TouchInput, ExposedButtonFiresItsListenerOnceAndABlockedOneNever) {
    int exposed = 0, covered = 0;
    button("Exposed", {-300, 0, 0}, 0, &exposed);
    button("Covered", {300, 0, 0}, 0, &covered);
    frames(1);

    input().tapUI({-300, 0});
    // Began and Ended are seen in separate frames, so a click cannot be counted after a single
    // one.
    frames(3);
    EXPECT_EQ(exposed, 1);

    // Both buttons lie under the catcher now. The second tap shows that even a button that has
    // already worked is cut off.
    GameObject* block = blocker();
    input().tapUI({300, 0});
    input().tapUI({-300, 0}, 1);
    frames(3);
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(exposed, 1);

    block->SetActive(false);  // the block ends: touches reach the button again
    input().tapUI({300, 0});
    frames(3);
    EXPECT_EQ(covered, 1);
}

// The back button spans x from -100 to 100 and the front one from -50 to 150, so 25 lies in both
// and -90 in the back one alone. The front one takes the touch whole: the single click on the back
// button comes from the second tap.
TEST_F(TouchInput, FrontWidgetTakesTheTouchWhereButtonsOverlap) {
    int back = 0, front = 0;
    button("Back", {0, 0, 0}, 1, &back);
    button("Front", {50, 0, 0}, 5, &front);
    input().tapUI({25, 0});
    input().tapUI({-90, 0}, 0, 2);  // only the back one lies here
    frames(6);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

// A collider on the root's layer is what a ray cast through the UI's camera
// finds: it stands in the one front-to-back order with the touch areas, so a
// catcher in front covers it and it covers what lies behind it.
TEST_F(TouchInput, AColliderOnTheUILayerTakesTouchesInDepthOrderWithTheAreas) {
    constexpr int kUILayer = 5;
    // Colliders are matched against the layer of the root, so the one left on layer 0 is not found
    // even where its shape lies.
    root->setLayer(kUILayer);
    const auto collider = [&](const std::string& name, Vec3 at, int layer) {
        GameObject* o = make(name, at);
        o->setLayer(layer);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = {100, 100};
        // For the object at x 300 the box covers 300 to 400, while the button there covers 200 to
        // 400. So 380 and 310 lie in both, and 260 in the button alone.
        box->offset = {50, 0};  // its right half lies beside the object
        return o;
    };
    int behind = 0;
    GameObject* back = &button("Behind", {300, 0, 0}, 0, &behind)->gameObject();
    GameObject* ray = collider("Ray", {300, 0, 0}, kUILayer);
    collider("World", {-300, 0, 0}, 0);
    frames(1);
    EXPECT_EQ(input().hitTest(input().uiToScreen({380, 0})), ray) << "where its shape lies";
    EXPECT_EQ(input().hitTest(input().uiToScreen({260, 0})), back);
    EXPECT_EQ(input().hitTest(input().uiToScreen({-250, 0})), nullptr) << "off the UI's layer";
    input().tapUI({310, 0});
    frames(3);
    EXPECT_EQ(behind, 0) << "the collider in front takes the touch";

    GameObject* block = blocker();
    frames(1);
    EXPECT_EQ(input().hitTest(input().uiToScreen({380, 0})), block);
    // The collider and the catcher both have to go before the same tap at 310 can reach the
    // button.
    ray->GetComponent<BoxCollider2D>()->setEnabled(false);
    block->SetActive(false);
    input().tapUI({310, 0});
    frames(3);
    EXPECT_EQ(behind, 1) << "a disabled collider takes nothing";
}

// Unturned, the button would contain (80, 0) and miss (0, 80). Turned by 90 degrees it is the
// other way round, so both taps go wrong if the hit test ignores the rotation.
TEST_F(TouchInput, ATurnedButtonTakesTouchesWhereItIsDrawn) {
    int clicks = 0;
    UIButton* b = button("Standing", {0, 0, 0}, 0, &clicks);  // 200 wide, 100 high
    b->transform().setLocalRotation(90);                      // now 100 wide, 200 high
    input().tapUI({80, 0});                                   // beside it
    frames(3);
    EXPECT_EQ(clicks, 0);
    input().tapUI({0, 80});  // on its far end
    frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchInput, TouchThatEndsElsewhereOrOnADisabledButtonDoesNotClick) {
    int clicks = 0;
    UIButton* b = button("B", {0, 0, 0}, 0, &clicks);
    // pushTouch takes screen places while tapUI takes UI places, so the points are converted
    // first. The button ends at x 100, which puts 400 well outside.
    Vec2 on = input().uiToScreen({0, 0}), off = input().uiToScreen({400, 0});
    input().pushTouch({0, TouchPhase::Began, on});
    input().pushTouch({0, TouchPhase::Ended, off}, 1);
    frames(3);
    EXPECT_EQ(clicks, 0);

    b->isEnabled = false;
    input().tapUI({0, 0});
    frames(3);
    EXPECT_EQ(clicks, 0);
}

// Each finger is followed by its id. Lifting finger 1 must click the right button only, while
// finger 0 is still down on the left one.
TEST_F(TouchInput, SeveralFingersAreTrackedAtOnce) {
    int left = 0, right = 0;
    button("L", {-300, 0, 0}, 0, &left);
    button("R", {300, 0, 0}, 0, &right);
    input().pushTouch({0, TouchPhase::Began, input().uiToScreen({-300, 0})});
    input().pushTouch({1, TouchPhase::Began, input().uiToScreen({300, 0})});
    frames(1);
    EXPECT_EQ(input().touchCount(), 2);
    input().pushTouch({1, TouchPhase::Ended, input().uiToScreen({300, 0})});
    frames(1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    input().pushTouch({0, TouchPhase::Ended, input().uiToScreen({-300, 0})});
    // The finger is still listed in its Ended frame, so the count falls to 0 only in the second
    // frame.
    frames(2);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(TouchInput, ATapWithinOneFrameShowsBeganThenEndsOnTheNext) {
    int clicks = 0;
    button("B", {0, 0, 0}, 0, &clicks);
    const Vec2 at = input().uiToScreen({0, 0});
    // Both events are due in the same frame. The release is held back by one frame, so code that
    // polls once a frame still sees the press.
    input().pushTouch({0, TouchPhase::Began, at});
    input().pushTouch({0, TouchPhase::Ended, at});
    frames(1);
    EXPECT_TRUE(input().primaryTouchBegan());
    EXPECT_EQ(clicks, 0);
    frames(1);
    EXPECT_FALSE(input().primaryTouchBegan());
    EXPECT_EQ(input().touchCount(), 1) << "the lifted finger is listed for its Ended frame";
    EXPECT_EQ(clicks, 1);
    frames(1);
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(TouchInput, DraggingACellScrollsTheListAndDoesNotClickIt) {
    GameObject* list = make("List");
    auto* panel = list->AddComponent<UIPanel>();
    panel->clipping = true;
    // The region shows y from -100 to 100, which is two of the five cells, each 100 high.
    panel->clipSize = {300, 200};
    auto* scroll = list->AddComponent<UIScrollView>();
    GameObject* content = make("Content", {}, list);
    int clicks = 0;
    for (int i = 0; i < 5; ++i) {
        UIButton* b = button("Cell" + std::to_string(i), {0, 50.0f - 100.0f * i, 0}, 0, &clicks);
        b->gameObject().setParent(content);
        b->gameObject().AddComponent<UIDragScrollView>();
    }
    scroll->ResetPosition();
    // Scrolling is measured from where ResetPosition leaves the content.
    float top = content->transform().localPosition().y;

    Vec2 start = input().uiToScreen({0, 0});
    input().pushTouch({0, TouchPhase::Began, start});
    // The content follows the finger by the same 60 units, so press and release fall on the same
    // spot of the list. Without the drag check this would count as a click.
    input().pushTouch({0, TouchPhase::Moved, input().uiToScreen({0, 60})}, 1);
    input().pushTouch({0, TouchPhase::Ended, input().uiToScreen({0, 60})}, 2);
    frames(4);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content->transform().localPosition().y, top + 60);

    // Past the end the list stops with its last cell at the bottom edge.
    scroll->Scroll({0, 5000});
    // Five cells make 500 units and the region shows 200, so the list can move by 300 at most,
    // however large the step.
    EXPECT_FLOAT_EQ(content->transform().localPosition().y, top + 300);

    // A cell scrolled out of the clip region takes no touch.
    input().tapUI({0, 30});         // over cell 3, visible
    input().tapUI({0, 150}, 0, 2);  // above the clip region: cell 1 is there but hidden
    frames(6);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchInput, SliderTakesItsValueFromWhereItIsPressedAndDragged) {
    GameObject* o = make("Volume", {100, 0, 0});
    auto* bar = o->AddComponent<UISprite>();
    bar->width = 400;
    bar->height = 40;
    o->AddComponent<TouchArea>();
    auto* slider = o->AddComponent<UISlider>();
    slider->foregroundWidget = bar;
    GameObject* thumb = make("Thumb");
    slider->thumb = thumb;
    // The bar is 400 wide around x 100, so it runs from -100 to 300, and x 0 is 100 / 400 = 0.25
    // along it.
    input().pushTouch({0, TouchPhase::Began, input().uiToScreen({0, 0})});  // a quarter along
    frames(1);
    EXPECT_FLOAT_EQ(slider->value, 0.25f);
    EXPECT_FLOAT_EQ(thumb->transform().localPosition().x, 0);
    // The finger is far off the bar here, yet the slider it pressed keeps following it. The value
    // stops at 1 and the thumb at the bar's right end, x 300.
    input().pushTouch({0, TouchPhase::Moved, input().uiToScreen({900, 5})});  // past the end
    input().pushTouch({0, TouchPhase::Ended, input().uiToScreen({900, 5})}, 1);
    frames(2);
    EXPECT_FLOAT_EQ(slider->value, 1);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    EXPECT_FLOAT_EQ(thumb->transform().localPosition().x, 300);
}

TEST_F(TouchInput, BackKeyAndKeysCountForOneFrame) {
    input().pushBack();
    // The key is delayed by one frame, so it must show up just as the back press disappears.
    input().pushKey('0', 1);
    frames(1);
    EXPECT_TRUE(input().backPressed());
    EXPECT_FALSE(input().keyDown('0'));
    frames(1);
    EXPECT_FALSE(input().backPressed());
    EXPECT_TRUE(input().keyDown('0'));
}

TEST_F(TouchInput, AKeyIsHeldFromItsPressUntilItsRelease) {
    struct Frame {
        bool down, held, up;
    };
    input().pushKey('d');
    input().pushKeyUp('d', 2);
    // One row per frame: pressed, still held, released, at rest. In the frame of the release the
    // key no longer counts as held.
    const Frame expected[] = {
        {true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    for (const Frame& f : expected) {
        frames(1);
        EXPECT_EQ(input().keyDown('d'), f.down);
        EXPECT_EQ(input().keyHeld('d'), f.held);
        EXPECT_EQ(input().keyUp('d'), f.up);
    }
    // A tap within one frame is pressed and released, never held; a lost
    // focus lets go of every held key at the next frame.
    input().pushKey('j');
    // Unlike a touch, a key's release is not held back: press and release show in the same frame.
    input().pushKeyUp('j');
    input().pushKey('a', 1);
    frames(1);
    EXPECT_TRUE(input().keyDown('j') && input().keyUp('j'));
    EXPECT_FALSE(input().keyHeld('j'));
    frames(1);
    EXPECT_TRUE(input().keyHeld('a'));
    input().releaseAllKeys();
    frames(1);
    EXPECT_TRUE(input().keyUp('a'));
    EXPECT_FALSE(input().keyHeld('a'));
}

}  // namespace
