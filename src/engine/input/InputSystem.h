#pragma once
// Touches, the back key and other keys, taken at the start of each frame.
// A key is pressed in the frame its press arrives, held from then until its
// release arrives, and released in that frame; a press and a release in the
// same frame make it pressed and released but not held.
//
// Events are queued (by the window, or by a test script) and applied at the
// next frame's input step, optionally some frames later. Touches that begin
// go to the front-most touch area of the UI under them (a collider on the UI's
// layer counts as one, so a modal's catcher covers it too); the pressed object's
// receivers then get the drags, the release and, when the touch ends on the
// same object without having dragged, the click. Several fingers are tracked
// at once, each with its own pressed object.
#include <deque>
#include <map>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/input/Touch.h"

namespace engine {

class UIRoot;

// Key codes of the keys the game reads: characters as themselves, and these.
enum Key : int { KeyBack = 27, KeyNone = 0 };

class InputSystem : public SceneSystem {
  public:
    explicit InputSystem(Scene& scene) : scene_(scene) {}
    int order() const override { return -1000; }
    void onInput() override;

    // --- queueing (window and tests); delayFrames 0 means the next frame
    void pushTouch(Touch touch, int delayFrames = 0);
    void pushKey(int key, int delayFrames = 0);
    void pushKeyUp(int key, int delayFrames = 0);
    // Releases every held key at the next frame (the window lost the keyboard).
    void releaseAllKeys();
    void pushBack(int delayFrames = 0) { pushKey(KeyBack, delayFrames); }
    // A tap at a point of the UI's virtual space (through the default view):
    // down at the next frame, up at the one after.
    void tapUI(Vec2 ui, int fingerId = 0, int delayFrames = 0);
    // Screen pixels of a virtual UI point, through the view of the first UI root.
    Vec2 uiToScreen(Vec2 ui) const;

    // --- this frame
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(i); }
    bool backPressed() const { return keyDown(KeyBack); }
    bool keyDown(int key) const;  // pressed this frame
    bool keyHeld(int key) const;  // down at this frame
    bool keyUp(int key) const;    // released this frame

    // The desktop window sets it: a keyboard and a mouse drive the game, and
    // the keys written on on-screen controls may be read as well as touches.
    bool desktop = false;
    // The first touch went down this frame (the touch feedback effect).
    bool primaryTouchBegan() const;

    // The object a touch at a screen point would reach (null: none).
    GameObject* hitTest(Vec2 screen) const;

    // Movement, in virtual pixels, after which a press becomes a drag and no longer clicks.
    float dragThreshold = 10;

  private:
    struct Pending {
        int64_t frame;
        bool isTouch;
        Touch touch;
        int key;
        bool release = false;
    };
    struct Press {
        Ref<GameObject> target;
        Ref<UIRoot> root;
        Vec2 startUI, lastUI;
        bool dragging = false;
    };
    void apply(const Touch& t);
    GameObject* hitTest(Vec2 screen, UIRoot** rootOut) const;
    TouchEvent eventFor(const Touch& t, Press& p) const;
    template <class F>
    void tell(GameObject* target, F f);

    Scene& scene_;
    std::deque<Pending> pending_;
    std::vector<Touch> touches_;
    std::vector<int> keys_;      // pressed this frame
    std::vector<int> released_;  // released this frame
    std::vector<int> held_;
    std::map<int, Press> presses_;
    std::map<int, Vec2> fingers_;  // fingers on the screen and their last positions
};

}  // namespace engine
