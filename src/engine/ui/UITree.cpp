/*
 * Turns the active objects under a UI root into two sorted lists, what to draw and what can be
 * touched, with each rectangle, clip, alpha and order in root space. collectUI is the entry.
 * Drawing goes through drawingWalk, which keeps its findings in the root's UIWalkRecord and redoes
 * only what the clocks and compared values show as changed; touches go through Walker, which
 * starts afresh. Both read components through Parts, pass panel state down with enterPanel and
 * number objects in the same parent-first order, so the two lists agree on what lies in front.
 */
#include "engine/ui/UITree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/input/TouchArea.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ShapeMath.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {
namespace {

using PanelState = UIWalkRecord::PanelState;

// What a component is to the UI walk. The walk runs every frame over every
// shown UI object, so a class is asked once and its answer kept.
constexpr unsigned kOther = 0, kWidget = 1, kRenderer = 2, kArea = 4, kPanel = 8, kCollider = 16;

// By class number; one table a thread, fetched once a walk.
std::vector<unsigned>& knownKinds() {
    thread_local std::vector<unsigned> known;
    return known;
}

unsigned kindOf(Component& c, std::vector<unsigned>& known) {
    constexpr unsigned kUnknown = ~0u;
    const uint16_t id = c.classId();
    // New slots hold kUnknown rather than 0, because 0 is a valid answer (kOther). The resize
    // comes before the reference below is taken, as it may move the table.
    if (id >= known.size()) known.resize(id + size_t{1}, kUnknown);
    unsigned& kind = known[id];
    if (kind == kUnknown)
        kind = (dynamic_cast<UIWidget*>(&c) ? kWidget : 0) |
               (dynamic_cast<SpriteRenderer*>(&c) ? kRenderer : 0) |
               (dynamic_cast<TouchArea*>(&c) ? kArea : 0) | (dynamic_cast<UIPanel*>(&c) ? kPanel : 0) |
               (dynamic_cast<Collider2D*>(&c) ? kCollider : 0);
    return kind;
}

// The UI parts of one object, in component order.
struct Parts {
    UIPanel* panel = nullptr;  // the first one
    std::vector<UIWidget*> widgets;
    std::vector<SpriteRenderer*> renderers;
    std::vector<TouchArea*> areas;
    std::vector<Collider2D*> colliders;

    // Bound when the Parts is made, so take() needs no thread-local lookup per object; a Parts
    // therefore belongs to the thread that made it.
    std::vector<unsigned>& known = knownKinds();

    // Refills the lists for one object, clearing them so that their storage serves the next. A
    // component can land in several lists, as its mask may hold several bits. Disabled components
    // are included; the callers test enabled().
    void take(const GameObject& obj) {
        panel = nullptr;
        widgets.clear();
        renderers.clear();
        areas.clear();
        colliders.clear();
        for (auto& owned : obj.components()) {
            Component& c = *owned;
            if (c.isDestroyed()) continue;
            const unsigned kind = kindOf(c, known);
            if (kind == kOther) continue;
            // The static casts need no check: each bit was set by a dynamic_cast that succeeded
            // for this class id.
            if (kind & kWidget) widgets.push_back(&static_cast<UIWidget&>(c));
            if (kind & kRenderer) renderers.push_back(&static_cast<SpriteRenderer&>(c));
            if (kind & kArea) areas.push_back(&static_cast<TouchArea&>(c));
            if (kind & kCollider) colliders.push_back(&static_cast<Collider2D&>(c));
            // The first panel is kept even when disabled, so an enabled second one on the same
            // object has no effect.
            if ((kind & kPanel) && !panel) panel = &static_cast<UIPanel&>(c);
        }
    }
};

// The clip region of a panel in its object's local space.
UIRect clipRegion(const UIPanel& p) {
    // A centre of (10, 0), no offset and a size of (200, 100) give x = -90, y = -50, w = 200, h =
    // 100.
    const Vec2 c = p.clipCenter + p.clipOffset;
    return {c.x - p.clipSize.x * 0.5f, c.y - p.clipSize.y * 0.5f, p.clipSize.x, p.clipSize.y};
}

// An object's own enabled panel, entered on the way down; `clipInRoot` is its
// clip region placed in the root, read only when the panel clips.
void enterPanel(const UIPanel& p, int order, const UIRect& clipInRoot, PanelState& panel) {
    // Depth and order are replaced by the nearest panel's, while alpha multiplies and clips
    // intersect down the chain: clamped alphas of 0.5 and 0.5 leave 0.25. A nested panel thus
    // sorts by its own depth alone but stays inside the clips above it.
    panel.depth = p.depth;
    panel.order = order;
    panel.alpha *= p.clampedAlpha();
    if (p.clipping) {
        // With no clipping panel above, the inherited rectangle is still the empty default, and
        // intersecting with it would clip everything away.
        panel.clip = panel.clipped ? panel.clip.intersect(clipInRoot) : clipInRoot;
        panel.clipped = true;
    }
}

// Has to run after placeInRoot, whose result carries default alpha, clip and panel order.
void fillFromPanel(UIPlacement& pl, const PanelState& panel) {
    pl.alpha = panel.alpha;
    pl.clipped = panel.clipped;
    pl.clip = panel.clip;
    pl.panelDepth = panel.depth;
    pl.panelOrder = panel.order;
}

// The touch walk: run only when a touch is tested, so it keeps nothing.
struct Walker {
    const UIRoot& root;
    std::vector<UITouchEntry>& areas;
    int counter = 0;
    Parts parts;                              // of the object being walked; its children reuse it after
    std::vector<physics::ShapePiece> shapes;  // scratch for a collider's bounds

    // An object takes its number before its children, so at equal depths within a panel the parent
    // sorts behind them. `panel` is passed by value: what an object's own panel changes reaches
    // its subtree but not its siblings.
    void walk(GameObject& obj, PanelState panel) {
        if (!obj.activeSelf()) return;
        int order = counter++;
        parts.take(obj);
        if (UIPanel* p = parts.panel; p && p->enabled())
            enterPanel(*p, order, p->clipping ? placeInRoot(root, obj, clipRegion(*p)).rect() : UIRect{},
                       panel);
        auto fill = [&](UIPlacement& pl, int depth) {
            fillFromPanel(pl, panel);
            pl.depth = depth;
            pl.order = order;
        };
        for (UIWidget* w : parts.widgets)
            if (w->enabled()) w->UpdateGeometry();
        for (TouchArea* a : parts.areas) {
            UIRect r;
            if (!a->enabled() || !a->localRect(r)) continue;
            UIPlacement pl = placeInRoot(root, obj, r);
            fill(pl, a->effectiveDepth());
            areas.push_back({a, nullptr, pl});
        }
        // A collider on the UI's layer takes touches as an area does, so what
        // lies in front of it (a modal's catcher) takes them first.
        if (obj.layer() == root.gameObject().layer())
            for (Collider2D* c : parts.colliders) {
                if (!c->enabled()) continue;
                shapes.clear();
                c->localPieces(shapes);
                if (shapes.empty()) continue;
                const Bounds2D b = physics::boundsOf(shapes);
                const UIRect r{b.min.x, b.min.y, b.max.x - b.min.x, b.max.y - b.min.y};
                if (r.w <= 0 || r.h <= 0) continue;
                UIPlacement pl = placeInRoot(root, obj, r);
                // The collider borrows the depth of the object's first widget, enabled or not, and
                // counts as 0 without one.
                fill(pl, parts.widgets.empty() ? 0 : parts.widgets.front()->depth);
                areas.push_back({nullptr, c, pl});
            }
        for (auto& child : obj.children())
            if (!child->isDestroyed()) walk(*child, panel);
    }
};

// The drawing walk's search: the active objects below the root in walk
// order, with their enabled widgets and sprite renderers and their first
// panel when enabled. Nothing is placed here.
struct Finder {
    UIWalkRecord& record;
    Parts parts;

    // Records the subtree parent first, like Walker::walk, so a node's parent has a lower index
    // and drawingWalk can refresh all nodes in one forward loop. An inactive object cuts off its
    // whole subtree.
    void find(GameObject& obj, uint32_t parent) {
        if (!obj.activeSelf()) return;
        const auto index = static_cast<uint32_t>(record.nodes.size());
        parts.take(obj);
        // This reference must not be used after the recursion below, since a child's emplace_back
        // may move the nodes; children are handed the index for the same reason.
        UIWalkRecord::Node& node = record.nodes.emplace_back();
        node.object = &obj;
        node.parent = parent;
        node.panel = parts.panel && parts.panel->enabled() ? parts.panel : nullptr;
        for (UIWidget* w : parts.widgets)
            if (w->enabled()) record.items.push_back({w, nullptr, index, false, {}, {}});
        for (SpriteRenderer* r : parts.renderers)
            if (r->enabled()) record.items.push_back({nullptr, r, index, false, {}, {}});
        for (auto& child : obj.children())
            if (!child->isDestroyed()) find(*child, index);
    }
};

// Compared exactly, so even the smallest change places the rectangle again; a NaN never equals
// itself and so counts as changed each frame.
bool sameRect(const UIRect& a, const UIRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Brings the record's placements up to date and appends its entries in drawing order.
void drawingWalk(UIRoot& root, std::vector<UIWidgetEntry>& widgets) {
    // The record holds raw pointers to objects and components, so the clocks are compared before
    // any of them is followed.
    UIWalkRecord& rec = root.walkRecord();
    if (!rec.valid || rec.tree != GameObject::treeClock() || rec.activity != GameObject::activityClock() ||
        rec.enables != Component::enabledClock()) {
        // The new nodes and items start with clipPlaced and placed false, so everything is placed
        // again after a search even though placedAt is kept.
        rec.nodes.clear();
        rec.items.clear();
        Finder{rec, {}}.find(root.gameObject(), 0);
        rec.valid = true;
        rec.tree = GameObject::treeClock();
        rec.activity = GameObject::activityClock();
        rec.enables = Component::enabledClock();
    }
    // Marking the root as moved is enough on the first walk, since the nodes below inherit the
    // flag.
    const bool fresh = rec.placedAt == 0;
    for (size_t i = 0; i < rec.nodes.size(); ++i) {
        UIWalkRecord::Node& node = rec.nodes[i];
        const Transform& t = node.object->transform();
        if (i == 0) {
            node.moved = fresh || t.changedSince(rec.placedAt);
            node.state = {};
        } else {
            // The parent comes earlier in the vector, so its `moved` and `state` are already this
            // frame's.
            const UIWalkRecord::Node& up = rec.nodes[node.parent];
            node.moved = up.moved || t.changedItselfSince(rec.placedAt);
            node.state = up.state;
        }
        if (UIPanel* p = node.panel) {
            if (p->clipping) {
                const UIRect local = clipRegion(*p);
                // A changed clip offset or size alters `local` without touching a transform, hence
                // the rectangle test beside `moved`.
                if (!node.clipPlaced || node.moved || !sameRect(local, node.clipLocal)) {
                    node.clipInRoot = placeInRoot(root, *node.object, local).rect();
                    node.clipLocal = local;
                    node.clipPlaced = true;
                }
            }
            enterPanel(*p, static_cast<int>(i), node.clipInRoot, node.state);
        }
    }
    rec.placedAt = Transform::changeClock();

    // Read before the resize, which would make the sizes equal; a different item count alone
    // forces a new sort.
    bool sameKeys = rec.keys.size() == rec.items.size();
    rec.keys.resize(rec.items.size());
    bool inOrder = true;
    for (size_t i = 0; i < rec.items.size(); ++i) {
        UIWalkRecord::Item& item = rec.items[i];
        const UIWalkRecord::Node& node = rec.nodes[item.node];
        UIRect local;
        int depth = 0;
        if (UIWidget* widget = item.widget) {
            // Must precede localRect, which reads the size this call may change.
            widget->UpdateGeometry();
            local = widget->localRect();
            depth = widget->depth;
        } else {
            const SpriteRenderer& r = *item.renderer;
            const AtlasSprite& as = *r.atlasEntry().sprite;
            // A size of 0 or less falls back to the sprite's own. The rectangle is centred on the
            // object: 64 by 32 gives (-32, -32 / 2, 64, 32).
            const float w = r.width > 0 ? r.width : static_cast<float>(as.width);
            const float h = r.height > 0 ? r.height : static_cast<float>(as.height);
            local = {-w * 0.5f, -h * 0.5f, w, h};
            depth = r.sortingOrder;
        }
        UIPlacement& pl = item.place;
        if (!item.placed || node.moved || !sameRect(local, item.local)) {
            pl = placeInRoot(root, *node.object, local);
            item.local = local;
            item.placed = true;
        }
        // Panel values, depth and order are written even when the geometry was kept, since they
        // can change while the rectangle stays put.
        fillFromPanel(pl, node.state);
        pl.depth = depth;
        pl.order = static_cast<int>(item.node);
        // The item's index makes each key unique, so ties stay in walk order although std::sort is
        // not stable.
        const UIWalkRecord::Key key{pl.panelDepth, pl.panelOrder, pl.depth, pl.order,
                                    static_cast<uint32_t>(i)};
        if (sameKeys && !(rec.keys[i] == key)) sameKeys = false;
        rec.keys[i] = key;
        // Comparing neighbours is enough: if no key is below the one before it, the whole list is
        // sorted.
        if (i > 0 && key < rec.keys[i - 1]) inOrder = false;
    }
    if (!sameKeys || rec.sorted.size() != rec.items.size()) {
        rec.sorted.resize(rec.items.size());
        if (inOrder) {
            for (size_t i = 0; i < rec.sorted.size(); ++i) rec.sorted[i] = static_cast<uint32_t>(i);
        } else {
            thread_local std::vector<UIWalkRecord::Key> keys;
            // Sorts a copy, because rec.keys must stay in walk order for the next frame's
            // comparison. Three items of one panel with depths 5, 0 and 3 give sorted = 1, 2, 0.
            keys = rec.keys;
            std::sort(keys.begin(), keys.end());
            for (size_t i = 0; i < keys.size(); ++i) rec.sorted[i] = keys[i].index;
        }
    }
    widgets.reserve(widgets.size() + rec.sorted.size());
    for (uint32_t i : rec.sorted) {
        const UIWalkRecord::Item& item = rec.items[i];
        widgets.push_back({item.widget, item.renderer, item.place});
    }
}

// Sorts the entries by their placement, those that tie kept in walk order,
// moving each entry once: a frame's walk makes about a hundred, and a merge
// sort of the entries themselves allocated a buffer and moved them over and over.
template <class Entry>
void sortByPlace(std::vector<Entry>& entries) {
    struct Key {
        int panelDepth, panelOrder, depth, order;
        uint32_t index;
        bool operator<(const Key& o) const {
            return std::tie(panelDepth, panelOrder, depth, order, index) <
                   std::tie(o.panelDepth, o.panelOrder, o.depth, o.order, o.index);
        }
    };
    thread_local std::vector<Key> keys;
    thread_local std::vector<Entry> sorted;
    keys.clear();
    bool inOrder = true;
    for (size_t i = 0; i < entries.size(); ++i) {
        const UIPlacement& p = entries[i].place;
        keys.push_back({p.panelDepth, p.panelOrder, p.depth, p.order, static_cast<uint32_t>(i)});
        if (i > 0 && keys[i] < keys[i - 1]) inOrder = false;
    }
    if (inOrder) return;
    std::sort(keys.begin(), keys.end());
    sorted.clear();
    // Gathered in a second list first, as writing straight into `entries` would overwrite some
    // still to be read.
    for (const Key& k : keys) sorted.push_back(entries[k.index]);
    std::copy(sorted.begin(), sorted.end(), entries.begin());
}

}  // namespace

GameObject& UITouchEntry::object() const {
    // Relies on one of the two pointers being set, as Walker does for each entry it adds.
    return area ? area->gameObject() : collider->gameObject();
}

bool UIPlacement::operator<(const UIPlacement& o) const {
    // Two entries of one object with equal depth tie here; the sorting keys add an index to
    // separate them.
    return std::tie(panelDepth, panelOrder, depth, order) <
           std::tie(o.panelDepth, o.panelOrder, o.depth, o.order);
}

// Carries the rectangle's centre through world space into the root's and scales its size by the
// ratio of the two scales: a root at 0.01 and an object at 0.02 place 100 by 50 as 200 by 100.
// Alpha, clip and order are left at their defaults for the caller.
UIPlacement placeInRoot(const UIRoot& root, const GameObject& object, const UIRect& local) {
    const Transform& rt = root.transform();
    const Transform& t = object.transform();
    Vec2 centerLocal{local.x + local.w * 0.5f, local.y + local.h * 0.5f};
    UIPlacement pl;
    pl.center = rt.InverseTransformPoint(t.TransformPoint(Vec3(centerLocal))).xy();
    Vec3 rs = rt.lossyScale(), s = t.lossyScale();
    // A root scale of 0 on an axis gives a size of 0 there instead of a division by zero.
    float sx = rs.x != 0 ? s.x / rs.x : 0, sy = rs.y != 0 ? s.y / rs.y : 0;
    pl.width = local.w * std::fabs(sx);
    pl.height = local.h * std::fabs(sy);
    // Sizes stay positive and mirroring goes into the flags. A negative x scale and a turn
    // differing from the root's each flip the picture, and together they cancel out.
    pl.flipX = (sx < 0) != (t.turned() != rt.turned());
    pl.flipY = sy < 0;
    pl.rotation = t.rotation() - rt.rotation();
    return pl;
}

bool UIWalkRecord::Key::operator<(const Key& o) const {
    return std::tie(panelDepth, panelOrder, depth, order, index) <
           std::tie(o.panelDepth, o.panelOrder, o.depth, o.order, o.index);
}

void collectUI(UIRoot& root, std::vector<UIWidgetEntry>* widgets, std::vector<UITouchEntry>* areas) {
    // An inactive root adds nothing, yet entries the caller already had are still sorted.
    if (!root.gameObject().activeInHierarchy()) {
        if (widgets) sortByPlace(*widgets);
        if (areas) sortByPlace(*areas);
        return;
    }
    if (widgets) {
        // drawingWalk appends in order, so sorting is needed only to merge its entries with
        // earlier ones.
        const bool appended = !widgets->empty();
        drawingWalk(root, *widgets);
        if (appended) sortByPlace(*widgets);
    }
    if (areas) {
        Walker{root, *areas, 0, {}, {}}.walk(root.gameObject(), PanelState{});
        sortByPlace(*areas);
    }
}

}  // namespace engine
