// Templates described in code: instantiated by path, woken with their values.
#include <gtest/gtest.h>

#include "engine/anim/SpriteFrames.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/templates/ObjectTemplate.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// Records what it saw when it woke.
struct Probe : Component {
    int value = 0;
    // Minus one differs from the default value of 0, so a check can tell a probe that has not
    // woken from one that woke before its fields were set.
    int seenAtAwake = -1;
    bool colliderAtAwake = false;
    void Awake() override {
        seenAtAwake = value;
        colliderAtAwake = gameObject().GetComponent<BoxCollider2D>() != nullptr;
    }
};

class ObjectTemplateTest : public testing_support::SceneTest {};

TEST_F(ObjectTemplateTest, ATemplateByPathBuildsTheTreeAndWakesItWithItsValues) {
    ObjectTemplate bullet("Bullet");
    bullet.layer(12)
        .tag("Bullet")
        .position({1, 2, 0})
        .add<Probe>([](Probe& p) { p.value = 7; })
        .add<Rigidbody2D>([](Rigidbody2D& rb) { rb.constraints = RigidbodyConstraints2D::FreezeAll; })
        .add<BoxCollider2D>([](BoxCollider2D& c) {
            c.size = {0.5f, 0.5f};
            c.isTrigger = true;
        })
        .child(ObjectTemplate("Visual").add<SpriteFrameAnimator>([](SpriteFrameAnimator& a) {
            a.framesPath = "anim/hit_effects.frames.json";
            a.clip = "hit";
        }));
    bullet.registerAt(scene(), "Prefabs/InGame/Bullet/Test");

    GameObject* panel = scene().CreateGameObject("PANEL_EFFECT");
    panel->transform().setLocalPosition({10, 0, 0});
    // The panel stands at x 10 and the template at {1, 2, 0}, so as children of the panel both
    // copies land on the same world point, {11, 2, 0}.
    GameObject* a = scene().Instantiate("Prefabs/InGame/Bullet/Test", panel);
    GameObject* b = scene().Instantiate("Prefabs/InGame/Bullet/Test", panel);
    // This check is fatal because both pointers are used below.
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->parent(), panel);
    EXPECT_EQ(a->tag(), "Bullet");
    EXPECT_EQ(a->layer(), 12);
    EXPECT_EQ(a->transform().position(), (Vec3{11, 2, 0}));
    auto* probe = a->GetComponent<Probe>();
    EXPECT_EQ(probe->seenAtAwake, 7);     // fields were set before it woke
    EXPECT_TRUE(probe->colliderAtAwake);  // and the whole object was there
    // No frame has run yet, so the child's animator must have taken up its path and clip during
    // Instantiate.
    EXPECT_EQ(a->Find("Visual")->GetComponent<SpriteFrameAnimator>()->frameName(), "hit_0");

    PhysicsWorld& w = PhysicsWorld::of(scene());
    // The box reaches 0.25 to each side of {11, 2}, and the mask lets through layer 12 alone, so a
    // copy counts only if its collider carries the template's layer.
    EXPECT_EQ(w.overlapPoint({11, 2}, layerBit(12)).size(), 2u);  // both copies are in the world
    frames(10);
    EXPECT_EQ(a->transform().position(), (Vec3{11, 2, 0}));  // frozen in place
}

TEST_F(ObjectTemplateTest, AnInactiveTemplateStaysAsleepUntilActivated) {
    ObjectTemplate t("Sleeper");
    t.active(false).add<Probe>([](Probe& p) { p.value = 3; });
    // Built straight from the template, with no path registered in the scene.
    GameObject* o = t.instantiate(scene());
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->GetComponent<Probe>()->seenAtAwake, -1);
    // No frame runs between this call and the next check, so Awake has to happen inside SetActive.
    o->SetActive(true);
    EXPECT_EQ(o->GetComponent<Probe>()->seenAtAwake, 3);
}

}  // namespace
