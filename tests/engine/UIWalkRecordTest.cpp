// The drawing walk keeps what it found and placed for the next frame: after
// any change that could make that stale, the kept walk must give exactly what
// a walk from nothing gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITree.h"

using namespace engine;

namespace {

// A UI root under a holder: a clipping panel "Group" holding a sprite A (with
// a child sprite C), a label B, a sprite renderer R, a hidden object with a
// sprite, a disabled sprite and an object with no UI part.
struct Tree {
    // Raw pointers into the scene, valid only while their objects live: after the case that
    // destroys C, c and spriteC must not be touched.
    GameObject *holder, *rootObject, *group, *a, *b, *c, *r, *hidden, *bare;
    UIRoot* root;
    UIPanel* panel;
    // spriteA and disabled sit on the same object A, so enabling the second gives two entries with
    // one object name.
    UISprite *spriteA, *spriteC, *disabled;
    UILabel* label;
    SpriteRenderer* renderer;
};

// ViewTest already makes a UI root of its own, but these tests hang a separate one under Holder,
// so they can move what is above the root and drop a whole tree with one call.
class KeptUIWalk : public ViewTest {
  protected:
    Tree build() {
        Tree t{};
        t.holder = scene().CreateGameObject("Holder");
        t.rootObject = scene().CreateGameObject("Root", t.holder);
        t.root = t.rootObject->AddComponent<UIRoot>();
        t.group = scene().CreateGameObject("Group", t.rootObject);
        t.group->transform().setLocalPosition({40, -20, 0});
        t.panel = t.group->AddComponent<UIPanel>();
        t.panel->clipping = true;
        t.panel->clipSize = {300, 200};
        // An alpha below 1 gives the panel a value of its own to pass on, so losing it would show
        // in the entries.
        t.panel->alpha = 0.8f;
        t.a = scene().CreateGameObject("A", t.group);
        t.a->transform().setLocalPosition({10, 5, 0});
        t.spriteA = t.a->AddComponent<UISprite>();
        t.spriteA->spriteName = "frame";
        t.spriteA->depth = 2;
        t.disabled = t.a->AddComponent<UISprite>();
        t.disabled->setEnabled(false);
        t.c = scene().CreateGameObject("C", t.a);
        t.c->transform().setLocalPosition({-30, 12, 0});
        t.spriteC = t.c->AddComponent<UISprite>();
        t.spriteC->setDimensions(50, 20);
        t.b = scene().CreateGameObject("B", t.group);
        t.label = t.b->AddComponent<UILabel>();
        t.label->text = "Hello";
        t.label->depth = 1;
        t.r = scene().CreateGameObject("R", t.rootObject);
        t.r->transform().setLocalPosition({-100, 60, 0});
        t.renderer = t.r->AddComponent<SpriteRenderer>();
        t.renderer->width = 64;
        t.renderer->height = 32;
        t.hidden = scene().CreateGameObject("Hidden", t.rootObject);
        t.hidden->AddComponent<UISprite>();
        // Hidden only after its sprite is added, so the case that shows it has a widget ready to
        // appear.
        t.hidden->SetActive(false);
        t.bare = scene().CreateGameObject("Bare", t.group);
        return t;
    }

    // Every field of the entries, floats exactly.
    static std::string describe(const std::vector<UIWidgetEntry>& entries) {
        // Prints each entry as one line so that two walks compare as strings and a failure shows
        // the differing entry. The floats go out with %a, which is exact, so a kept walk that is
        // off by the last bit counts as different. The component's address tells apart two sprites
        // on one object.
        std::string out;
        char line[512];
        for (const UIWidgetEntry& e : entries) {
            // An entry without a widget stands for a sprite renderer. The cast gives both branches
            // the common base type, which the conditional needs.
            const Component* part = e.widget ? static_cast<const Component*>(e.widget) : e.renderer;
            const UIPlacement& p = e.place;
            std::snprintf(
                line, sizeof line, "%s/%p c(%a %a) %ax%a r%a f%d%d a%a clip%d(%a %a %a %a) %d %d %d %d\n",
                part->gameObject().name().c_str(), static_cast<const void*>(part), p.center.x, p.center.y,
                p.width, p.height, p.rotation, p.flipX, p.flipY, p.alpha, p.clipped, p.clip.x, p.clip.y,
                p.clip.w, p.clip.h, p.panelDepth, p.panelOrder, p.depth, p.order);
            out += line;
        }
        return out;
    }
    // Collects through whatever record the root holds, so the result depends on earlier walks of
    // the same root.
    static std::string walk(UIRoot& root) {
        std::vector<UIWidgetEntry> entries;
        collectUI(root, &entries, nullptr);
        return describe(entries);
    }
    // The walk of a root that kept nothing.
    static std::string walkFromNothing(UIRoot& root) {
        // Overwriting the record with an empty one leaves the next walk nothing to reuse. This
        // destroys the kept state under test, so it has to come after the walks it is compared
        // with.
        root.walkRecord() = engine::UIWalkRecord{};
        return walk(root);
    }
};

TEST_F(KeptUIWalk, FollowsEveryChangeThatCouldMakeItStale) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
        // Whether the entries differ after it: the entries are in the root's
        // space, which a move of the root or above it leaves alone up to rounding.
        enum { kShows, kSame, kEither } shows = kShows;
    };
    // A case that gives no third value takes kShows from the member's default, so it must change
    // the entries to pass.
    const std::vector<Case> cases = {
        {"nothing changes", [](Tree&) {}, Case::kSame},
        {"a widget moves",
         [](Tree& t) {
             // Only x changes, from 10 to 12; C hangs under A and has to move along with it.
             t.a->transform().setLocalPosition({12, 5, 0});
         }},
        {"a parent moves",
         [](Tree& t) {
             // Neither A, B nor C is touched here, yet all of them are placed through Group, so a
             // check of each widget's own local position would miss this.
             t.group->transform().setLocalPosition({41, -20, 0});
         }},
        {"a parent turns and shrinks",
         [](Tree& t) {
             // The negative x scale mirrors the subtree as well as halving it, so rotation, size
             // and mirroring have to be worked out together.
             t.group->transform().setLocalRotation(30);
             t.group->transform().setLocalScale({-0.5f, 0.5f, 1});
         }},
        {"the root moves",
         [](Tree& t) {
             t.rootObject->transform().setLocalPosition({5, 5, 0});
         },
         Case::kEither},
        {"the root's parent turns", [](Tree& t) { t.holder->transform().setLocalRotation(90); },
         Case::kEither},
        {"an object is hidden", [](Tree& t) { t.c->SetActive(false); }},
        {"an object is shown", [](Tree& t) { t.hidden->SetActive(true); }},
        {"a widget's depth changes", [](Tree& t) { t.spriteA->depth = -3; }},
        {"a widget's size changes", [](Tree& t) { t.spriteC->width = 80; }},
        {"a widget's pivot changes", [](Tree& t) { t.spriteC->pivot = Pivot::TopLeft; }},
        {"a label's text changes", [](Tree& t) { t.label->text = "Hello there"; }},
        {"a sprite renderer's size changes", [](Tree& t) { t.renderer->width = 20; }},
        {"a sprite renderer's order changes", [](Tree& t) { t.renderer->sortingOrder = -5; }},
        {"a panel's alpha changes", [](Tree& t) { t.panel->alpha = 0.25f; }},
        {"a panel's depth changes", [](Tree& t) { t.panel->depth = 7; }},
        {"a panel scrolls",
         [](Tree& t) {
             // No transform changes here, only a field of the panel, so watching transforms alone
             // would not notice it.
             t.panel->clipOffset = {0, 30};
         }},
        {"a panel stops clipping", [](Tree& t) { t.panel->clipping = false; }},
        {"a panel is disabled", [](Tree& t) { t.panel->setEnabled(false); }},
        {"a widget is disabled", [](Tree& t) { t.spriteA->setEnabled(false); }},
        {"a widget is enabled", [](Tree& t) { t.disabled->setEnabled(true); }},
        {"a widget is added", [](Tree& t) { t.bare->AddComponent<UISprite>(); }},
        {"a child is added",
         [](Tree& t) {
             // The lambda captures nothing, so it reaches the scene through an object of the tree
             // instead of the fixture.
             GameObject* o = t.a->scene().CreateGameObject("New", t.b);
             o->AddComponent<UISprite>();
         }},
        {"a child is destroyed", [](Tree& t) { t.a->scene().DestroyImmediate(t.c); }},
        {"a child moves to another parent", [](Tree& t) { t.c->setParent(t.b); }},
        {"children swap places", [](Tree& t) { t.b->setSiblingIndex(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t = build();
        // The first walk fills the root's record, and the one after it can already use it. Without
        // this the change would meet an empty record and prove nothing.
        const std::string before = walk(*t.root);
        ASSERT_EQ(walk(*t.root), before);  // kept, and the same
        c.change(t);
        // The order of these three matters. The first walk meets a record made before the change,
        // the second meets what the first left behind, and the last wipes the record to give the
        // reference. A record that is noticed as stale but stored wrongly again would fail only in
        // the second.
        const std::string after = walk(*t.root);
        const std::string again = walk(*t.root);
        const std::string fresh = walkFromNothing(*t.root);
        EXPECT_EQ(after, fresh);
        EXPECT_EQ(again, fresh);
        // Moving the root or its parent may alter the last bits of a float, and describe prints
        // those, so neither equal nor different can be demanded.
        if (c.shows != Case::kEither) {
            // Guards the table itself: a change that never reached the entries would make the
            // comparisons above pass for nothing.
            EXPECT_EQ(after != before, c.shows == Case::kShows);
        }
        // Everything in the tree hangs under the holder, so each case starts without the objects
        // of the one before.
        scene().DestroyImmediate(t.holder);
    }
}

// A destroyed component is marked at once but leaves at the frame's end.
TEST_F(KeptUIWalk, FollowsADestroyedWidget) {
    Tree t = build();
    const std::string before = walk(*t.root);
    scene().Destroy(t.spriteA);
    // The destroy is deferred, so a frame has to run before the sprite is gone from the walk.
    frames(1);
    const std::string after = walk(*t.root);
    // Only the component goes; object A stays, and so does its child C with a sprite of its own.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, walkFromNothing(*t.root));
}

}  // namespace
