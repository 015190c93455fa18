/*
 * Queues touches and keys with the frame they are due and, once a frame in onInput, turns those
 * that are due into state to poll and callbacks on UI objects. A touch goes through apply, which
 * hit-tests on Began and remembers the target per finger, so later moves and the lift go to the
 * object first pressed. The touch list and the pressed and released keys are rebuilt each frame,
 * while held keys, open presses and finger positions last until a release or lift. Input pushed
 * now is therefore not visible before a later onInput.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/input/TouchArea.h"
#include "engine/render/ShownObjects.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITree.h"

namespace engine {
namespace {

std::vector<UIRoot*> uiRoots(Scene& scene) {
    return scene.system<ShownObjects>().uiRoots();
}

// The area turns with its object, as its widget is drawn.
bool covers(const UIPlacement& pl, Vec2 ui) {
    if (pl.rotation == 0) return pl.rect().contains(ui);
    // Turns the point back by the object's rotation and compares it with the unrotated box. For a
    // 100 × 20 area turned by 90 degrees, a point 40 above the centre becomes local (40, 0) and is
    // inside.
    float r = -pl.rotation * kDegToRad, c = std::cos(r), s = std::sin(r);
    Vec2 d = ui - pl.center;
    Vec2 local{d.x * c - d.y * s, d.x * s + d.y * c};
    return std::fabs(local.x) <= pl.width * 0.5f && std::fabs(local.y) <= pl.height * 0.5f;
}

}  // namespace

void InputSystem::pushTouch(Touch touch, int delayFrames) {
    // The earliest due frame is the next one: at frame 10 a delay of 0 gives 11 and a delay of 2
    // gives 13. Negative delays count as 0.
    pending_.push_back({scene_.time().frameCount + 1 + std::max(0, delayFrames), true, touch, 0});
}

void InputSystem::pushKey(int key, int delayFrames) {
    pending_.push_back({scene_.time().frameCount + 1 + std::max(0, delayFrames), false, {}, key});
}

void InputSystem::pushKeyUp(int key, int delayFrames) {
    pending_.push_back({scene_.time().frameCount + 1 + std::max(0, delayFrames), false, {}, key, true});
}

void InputSystem::releaseAllKeys() {
    // pushKeyUp only adds to the queue, so held_ does not change during this loop; the keys leave
    // it in onInput.
    for (int key : held_) pushKeyUp(key);
}

Vec2 InputSystem::uiToScreen(Vec2 ui) const {
    std::vector<UIRoot*> roots = uiRoots(scene_);
    PixelRect view = roots.empty() ? PixelRect{0, 0, static_cast<float>(device().screenWidth()),
                                               static_cast<float>(device().screenHeight())}
                                   : roots.front()->view();
    return UIRoot::uiToScreen(ui, view);
}

void InputSystem::tapUI(Vec2 ui, int fingerId, int delayFrames) {
    Vec2 p = uiToScreen(ui);
    // Press and lift are due one frame apart, so each gets a frame of its own.
    pushTouch({fingerId, TouchPhase::Began, p}, delayFrames);
    pushTouch({fingerId, TouchPhase::Ended, p}, delayFrames + 1);
}

bool InputSystem::keyDown(int key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

bool InputSystem::keyHeld(int key) const {
    return std::find(held_.begin(), held_.end(), key) != held_.end();
}

bool InputSystem::keyUp(int key) const {
    return std::find(released_.begin(), released_.end(), key) != released_.end();
}

bool InputSystem::primaryTouchBegan() const {
    // onInput sorts the list by finger id, so the front is the lowest id that is down, not
    // necessarily the first finger to touch.
    return !touches_.empty() && touches_.front().phase == TouchPhase::Began;
}

GameObject* InputSystem::hitTest(Vec2 screen) const {
    return hitTest(screen, nullptr);
}

GameObject* InputSystem::hitTest(Vec2 screen, UIRoot** rootOut) const {
    // Later roots draw over earlier ones; within a root the sorted list is back to front.
    std::vector<UIRoot*> roots = uiRoots(scene_);
    // Searched from front to back, so the first area that covers the point is the topmost one.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        UIRoot* root = *it;
        Vec2 ui = UIRoot::screenToUI(screen, root->view());
        std::vector<UITouchEntry> areas;
        collectUI(*root, nullptr, &areas);
        for (auto a = areas.rbegin(); a != areas.rend(); ++a) {
            const UIPlacement& pl = a->place;
            // A part cut off by clipping is not seen and must not catch touches.
            if (pl.clipped && !pl.clip.contains(ui)) continue;
            if (!covers(pl, ui)) continue;
            // Written only on a hit; a caller must set its pointer beforehand to recognise a miss.
            if (rootOut) *rootOut = root;
            return &a->object();
        }
    }
    return nullptr;
}

template <class F>
void InputSystem::tell(GameObject* target, F f) {
    if (!target) return;
    // Collected before the first call, because a callback may add or remove components and upset a
    // walk over the live list.
    std::vector<TouchReceiver*> receivers;
    for (auto& c : target->components())
        if (auto* r = dynamic_cast<TouchReceiver*>(c.get());
            r && !c->isDestroyed() && c->isActiveAndEnabled())
            receivers.push_back(r);
    // Receivers are held by their objects, which may go during a callback.
    Ref<GameObject> alive(target);
    for (TouchReceiver* r : receivers) {
        if (!alive) return;
        f(*r);
    }
}

TouchEvent InputSystem::eventFor(const Touch& t, Press& p) const {
    TouchEvent e;
    e.fingerId = t.fingerId;
    e.screenPosition = t.position;
    // The press may outlive its root; positions are then worked out against the whole screen.
    UIRoot* root = p.root.get();
    PixelRect view = root ? root->view()
                          : PixelRect{0, 0, static_cast<float>(device().screenWidth()),
                                      static_cast<float>(device().screenHeight())};
    e.uiPosition = UIRoot::screenToUI(t.position, view);
    // The distance since the finger's previous event, not since the press; apply moves lastUI
    // forward after each move.
    e.uiDelta = e.uiPosition - p.lastUI;
    return e;
}

void InputSystem::apply(const Touch& t) {
    switch (t.phase) {
        case TouchPhase::Began: {
            UIRoot* root = nullptr;
            GameObject* target = hitTest(t.position, &root);
            Press p;
            p.target = target;
            p.root = root;
            if (root) p.startUI = p.lastUI = UIRoot::screenToUI(t.position, root->view());
            // Stored even when nothing was hit. The target is then null and tell does nothing for
            // the rest of this press.
            presses_[t.fingerId] = p;
            TouchEvent e = eventFor(t, presses_[t.fingerId]);
            tell(target, [&](TouchReceiver& r) { r.OnPress(e, true); });
            break;
        }
        case TouchPhase::Moved: {
            auto it = presses_.find(t.fingerId);
            if (it == presses_.end()) break;
            Press& p = it->second;
            TouchEvent e = eventFor(t, p);
            // Once set, dragging stays set for the press, so returning to the start does not bring
            // the click back. With a threshold of 10, moves to 6 and then 12 units give no call
            // for the first and an OnDrag with a delta of 6 for the second.
            if (!p.dragging && (e.uiPosition - p.startUI).length() > dragThreshold) p.dragging = true;
            p.lastUI = e.uiPosition;
            if (p.dragging) tell(p.target.get(), [&](TouchReceiver& r) { r.OnDrag(e); });
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            auto it = presses_.find(t.fingerId);
            if (it == presses_.end()) break;
            // Copied and erased before any callback, so the press is already closed when receivers
            // run.
            Press p = it->second;
            presses_.erase(it);
            TouchEvent e = eventFor(t, p);
            GameObject* target = p.target.get();
            tell(target, [&](TouchReceiver& r) { r.OnPress(e, false); });
            // p.target is tested again because the OnPress callback may have destroyed the object.
            // A click also needs the finger to lift over the same target, hit-tested anew after
            // that callback, and a cancelled touch never clicks.
            if (t.phase == TouchPhase::Ended && !p.dragging && target && p.target &&
                hitTest(t.position) == target)
                tell(target, [&](TouchReceiver& r) { r.OnClick(e); });
            break;
        }
        case TouchPhase::Stationary:
            break;
    }
}

void InputSystem::onInput() {
    // Fingers that lifted last frame leave the list.
    for (const Touch& t : touches_)
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) fingers_.erase(t.fingerId);
    touches_.clear();
    keys_.clear();
    released_.clear();

    int64_t frame = scene_.time().frameCount;
    std::vector<Touch> now;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Entries for later frames stay queued in their order; overdue ones are taken along with
        // those due now.
        if (it->frame > frame) {
            ++it;
            continue;
        }
        if (it->isTouch) {
            now.push_back(it->touch);
        } else if (it->release) {
            released_.push_back(it->key);
            held_.erase(std::remove(held_.begin(), held_.end(), it->key), held_.end());
        } else {
            keys_.push_back(it->key);
            // Pressing a held key again reports it in keys_ but adds no second entry to held_. A
            // press and release due together show in keys_ and released_, but not in held_.
            if (!keyHeld(it->key)) held_.push_back(it->key);
        }
        it = pending_.erase(it);
    }
    // A finger reports its latest event once a frame; every event is still
    // dispatched. A touch that begins shows Began for a whole frame: what the
    // finger did after it (a quick tap's lift) waits for the next frame, or
    // code that polls for Began would never see the tap.
    std::vector<Pending> deferred;
    for (const Touch& t : now) {
        auto same = std::find_if(touches_.begin(), touches_.end(),
                                 [&](const Touch& o) { return o.fingerId == t.fingerId; });
        // Once one event of a finger waits, its later ones must wait too, or a lift could overtake
        // a move.
        bool waits = std::any_of(deferred.begin(), deferred.end(),
                                 [&](const Pending& d) { return d.touch.fingerId == t.fingerId; });
        if (waits || (same != touches_.end() && same->phase == TouchPhase::Began)) {
            deferred.push_back({frame + 1, true, t, 0});
            continue;
        }
        fingers_[t.fingerId] = t.position;
        if (same != touches_.end())
            *same = t;
        else
            touches_.push_back(t);
        apply(t);
    }
    // Put in front of the queue so that the deferred events run before those already queued for
    // the next frame, which keeps each finger's order.
    pending_.insert(pending_.begin(), deferred.begin(), deferred.end());
    for (auto& held : fingers_) {
        const int finger = held.first;  // named, not bound: the lambda below captures it
        const Vec2 pos = held.second;
        // A finger that is down but had no event this frame is listed as Stationary at its last
        // position, so polling code sees it until it lifts.
        bool listed = std::any_of(touches_.begin(), touches_.end(),
                                  [&](const Touch& o) { return o.fingerId == finger; });
        if (!listed) touches_.push_back({finger, TouchPhase::Stationary, pos});
    }
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

}  // namespace engine
