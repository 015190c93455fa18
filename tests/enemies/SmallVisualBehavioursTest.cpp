// The small scene components that move, sort, grow, show or remove visual objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/EffectLifeTime.h"
#include "enemies/Projectile.h"
#include "enemies/SA_ActiveFalse.h"
#include "enemies/SA_Animation_Play.h"
#include "enemies/SA_Rotation.h"
#include "enemies/SC_ParticleSystemSupport.h"
#include "enemies/SC_SpriteTiledAnimation.h"
#include "enemies/SortingOrderByY.h"
#include "enemies/SpriteAnimationManager.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"
#include "support/SceneFixture.h"

namespace {

// Scene fixture for tests that step a scene by whole frames of 1/60 s. Each test sets a
// component's fields after adding it and before the first frames call, so the behaviour starts
// from the test's values, and then checks what the component wrote to the object.
class SmallVisualBehavioursTest : public testing_support::SceneTest {
  protected:
    // The atlases and the general random source are reached through free functions, not through
    // the scene, so what one test registers would still be there for the next. Both are cleared
    // here, whether or not the test used them.
    void TearDown() override {
        engine::atlases().clear();
        engine::SetGeneralRandom(nullptr);
        SceneTest::TearDown();
    }
    // The scene owns the object and the caller gets a plain pointer. Tests that expect an object
    // to disappear put the result in an engine::Ref, which reads false once the object is gone.
    engine::GameObject* make(const char* name, engine::Vec3 at = {}) {
        engine::GameObject* o = scene().CreateGameObject(name);
        o->transform().setPosition(at);
        return o;
    }
};

// The expected order is y times -10, cut toward zero and not rounded: 1.25 gives -12.5 and so -12,
// 3.99 gives -39, and 0.09 gives 0. Two bodies less than a tenth of a unit apart can therefore
// share an order.
TEST_F(SmallVisualBehavioursTest, SortingOrderByYDrawsLowerObjectsInFront) {
    struct Row {
        float y;
        int order;
    } rows[] = {{1.25f, -12}, {-0.35f, 3}, {0.09f, 0}, {-0.1f, 1}, {0, 0}, {-2.5f, 25}, {3.99f, -39}};
    for (const Row& r : rows) {
        engine::GameObject* o = make("Body", {0, r.y, 0});
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        o->AddComponent<SortingOrderByY>();
        frames(1);
        EXPECT_EQ(sprite->sortingOrder, r.order) << "y " << r.y;
        scene().DestroyImmediate(o);
    }
}

// A growth of 0.5 s is 30 frames, so after 10 frames a growing side is at a third: 120 becomes 40
// and 30 becomes 10. A side that the type leaves out has its full native size throughout. After 31
// frames a single growth stays at full size, while the looping one is one frame into its next
// round: 120 / 30 = 4 and 30 / 30 = 1.
TEST_F(SmallVisualBehavioursTest, TheTiledSpriteGrowsToItsNativeSizeInWholePixels) {
    engine::Atlas atlas{"Bars", "", {}};
    engine::AtlasSprite bar;
    bar.name = "bar";
    bar.width = 120;
    bar.height = 30;
    atlas.sprites.push_back(bar);
    engine::atlases().add(atlas);
    struct Row {
        SC_SpriteTiledAnimation::TiledAnimationType type;
        bool loop;
        int widthAfter10, heightAfter10;  // frames of 1/60 s, of a 0.5 s growth
        int widthAfter30, heightAfter30;
    } rows[] = {
        {SC_SpriteTiledAnimation::TiledAnimationType::Width, false, 40, 30, 120, 30},
        {SC_SpriteTiledAnimation::TiledAnimationType::Height, false, 120, 10, 120, 30},
        {SC_SpriteTiledAnimation::TiledAnimationType::Width_Height, true, 40, 10, 4, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        engine::GameObject* o = make("Gauge");
        auto* sprite = o->AddComponent<engine::UISprite>();
        sprite->atlas = "Bars";
        sprite->spriteName = "bar";
        auto* grow = o->AddComponent<SC_SpriteTiledAnimation>();
        grow->animationType = r.type;
        grow->isLoop = r.loop;
        grow->animationPlayTotalTime = 0.5f;
        grow->targetScale = {2, 2, 1};
        frames(10);
        EXPECT_EQ(sprite->type, engine::UISprite::Type::Tiled);
        EXPECT_EQ(grow->spirteBasicSize, (engine::Vec2{120, 30}));
        // The target scale is already whole while the width or height is still a third of the way,
        // so the growth shows in the sprite's size and not in the transform.
        EXPECT_EQ(o->transform().localScale(), (engine::Vec3{2, 2, 1}));
        EXPECT_EQ(sprite->width, r.widthAfter10);
        EXPECT_EQ(sprite->height, r.heightAfter10);
        frames(21);  // past the end: a growth that loops has started again
        EXPECT_EQ(sprite->width, r.widthAfter30);
        EXPECT_EQ(sprite->height, r.heightAfter30);
        scene().DestroyImmediate(o);
    }
}

TEST_F(SmallVisualBehavioursTest, TheSpriteLooperShowsTwelveFramesASecond) {
    engine::Atlas atlas{"Torch", "", {}};
    for (const char* name : {"t0", "t1", "t2"}) {
        engine::AtlasSprite s;
        s.name = name;
        atlas.sprites.push_back(s);
    }
    engine::atlases().add(atlas);
    engine::GameObject* o = make("Torch");
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    auto* looper = o->AddComponent<SpriteAnimationManager>();
    looper->target = renderer;
    looper->animationSprite = {{"Torch", "t0"}, {"Torch", "t1"}, {"Torch", "t2"}};
    std::vector<std::string> shown;
    // The cursor has already moved by 0.2 when the first frame is recorded, so the first t0 run is
    // four frames long. After the restart the cursor begins at 0 and t0 gets its full five.
    for (int f = 0; f < 20; ++f) {
        frames(1);
        shown.push_back(renderer->spriteName);
    }
    // 0.2 of a list frame per frame of 1/60 s. The cursor starts over as soon as it
    // passes the last index, so the last sprite shows for the one frame it is reached.
    EXPECT_EQ(shown, (std::vector<std::string>{"t0", "t0", "t0", "t0", "t1", "t1", "t1", "t1", "t1", "t2",
                                               "t0", "t0", "t0", "t0", "t0", "t1", "t1", "t1", "t1", "t1"}));
}

// Three uses of one component, one after another: the default hides the renderer and shows it
// after the delay, Count_Destroy removes the object when its timer runs out, and Child_Destroy
// removes it when it has no child left.
TEST_F(SmallVisualBehavioursTest, EffectLifeTimeShowsLateOrRemovesTheObject) {
    engine::GameObject* delayed = make("Delayed");
    auto* renderer = delayed->AddComponent<engine::SpriteRenderer>();
    auto* show = delayed->AddComponent<EffectLifeTime>();
    show->delay = 0.1f;
    frames(1);
    EXPECT_FALSE(renderer->enabled()) << "hidden while the delay runs";
    // The delay of 0.1 s is six frames. The renderer is still off after seven and on after nine,
    // so the check leaves a frame of play around the switch.
    frames(6);
    EXPECT_FALSE(renderer->enabled());
    frames(2);
    EXPECT_TRUE(renderer->enabled());

    engine::Ref<engine::GameObject> counted = make("Counted");
    auto* count = counted->AddComponent<EffectLifeTime>();
    count->effectTarget = EffectLifeTime::EffectLIeftType::Count_Destroy;
    count->countTimer = 0.25f;
    frames(15);
    EXPECT_TRUE(counted) << "0.25 s not yet run out";
    frames(2);
    EXPECT_FALSE(counted);

    engine::Ref<engine::GameObject> parent = make("Burst");
    // The child exists before the component is added, so the parent never has a frame without
    // children until the test destroys this one.
    engine::GameObject* child = scene().CreateGameObject("Spark", parent.get());
    parent->AddComponent<EffectLifeTime>()->effectTarget = EffectLifeTime::EffectLIeftType::Child_Destroy;
    frames(3);
    EXPECT_TRUE(parent);
    scene().Destroy(child);
    frames(2);
    EXPECT_FALSE(parent) << "gone once its last child went";
}

TEST_F(SmallVisualBehavioursTest, ParticleSupportSortsAllItsRenderers) {
    engine::GameObject* o = make("Burst");
    o->transform().setLocalScale({0.5f, 0.5f, 1});
    auto* support = o->AddComponent<SC_ParticleSystemSupport>();
    for (int i = 0; i < 3; ++i)
        support->arParticleRenderer.push_back(
            scene().CreateGameObject("Part", o)->AddComponent<engine::SpriteRenderer>());
    support->arParticleRenderer.push_back(nullptr);  // a renderer that went is skipped
    support->SetSortingOrder(42);
    // The null entry has done its part in SetSortingOrder and must leave the list here, since the
    // loop below dereferences each entry.
    support->arParticleRenderer.pop_back();
    for (auto& r : support->arParticleRenderer) EXPECT_EQ(r->sortingOrder, 42);
    support->Init();
    EXPECT_EQ(support->scaleOrigin, (engine::Vec3{0.5f, 0.5f, 1}));
}

// One wait is drawn for both objects together, so the two queued floats cover two rounds: 0.1 s
// for the first and 0.3 s for the second.
TEST_F(SmallVisualBehavioursTest, TheRandomActivatorWakesItsObjectsAfterEachDrawnWait) {
    auto random = std::make_unique<engine::ScriptedRandomSource>();
    random->pushFloat(0.1f);
    random->pushFloat(0.3f);
    // Ownership moves to the engine on the next line. This plain pointer stays usable until
    // TearDown replaces the source.
    engine::ScriptedRandomSource* draws = random.get();
    engine::SetGeneralRandom(std::move(random));
    engine::GameObject* a = make("A");
    engine::GameObject* b = make("B");
    // The activator sits on an object of its own, which stays active and keeps counting while a
    // and b are switched off.
    engine::GameObject* activator = make("Activator");
    auto* play = activator->AddComponent<SA_Animation_Play>();
    play->objects = {a, b};
    a->SetActive(false);
    b->SetActive(false);
    frames(6);  // 0.1 s: reached, not exceeded
    EXPECT_FALSE(a->activeSelf());
    frames(1);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(draws->queuedFloats(), 0u) << "a new wait is drawn at once";
    a->SetActive(false);
    // Seventeen frames are about 0.283 s, still short of the second wait.
    frames(17);
    EXPECT_FALSE(a->activeSelf());
    frames(1);  // 18 frames of float32 1/60 s just exceed 0.3
    EXPECT_TRUE(a->activeSelf());
}

// Sixty frames make one second, so a speed of 90 ends at 90 degrees. The tolerance takes up the
// rounding of sixty added float steps.
TEST_F(SmallVisualBehavioursTest, RotationTurnsByDegreesPerSecondOfGameTime) {
    engine::GameObject* o = make("Blade");
    auto* turn = o->AddComponent<SA_Rotation>();
    turn->speed_z = 90;
    frames(60);
    EXPECT_NEAR(o->transform().localRotation(), 90, 1e-3f);
}

TEST_F(SmallVisualBehavioursTest, ProjectilesFlyTheirWayAndGoWhenTheirLifeRunsOut) {
    engine::Ref<engine::GameObject> right = make("Right", {1, 1, 0});
    right->AddComponent<Projectile>();  // 3 units a second for 1 s along its right axis
    engine::Ref<engine::GameObject> turned = make("Turned", {1, 1, 0});
    turned->transform().setLocalTurned(true);  // a half turn: its right axis is world -x
    turned->AddComponent<Projectile>();
    engine::Ref<engine::GameObject> down = make("Down");
    down->transform().setRotation(90);  // its own down axis points along world +x
    auto* d = down->AddComponent<Projectile>();
    d->moveState = Projectile::PhysicMoveState::StraightDown;
    d->speed = 6;
    engine::Ref<engine::GameObject> arc = make("Arc");
    auto* p = arc->AddComponent<Projectile>();
    p->moveState = Projectile::PhysicMoveState::Parabola;
    // The curve is worked out from startPosition and not from where the object was made: Arc is
    // created at the origin, yet its x after half a second is 2 + 1 * 0.35 = 2.35.
    p->startPosition = {2, 0};
    p->velocityX = 1;
    p->velocityY = 7;
    p->lifeTime = 2;

    // Half a second at 3 units a second is 1.5 units, so Right goes from x 1 to 2.5 and Turned
    // from 1 to -0.5. Down covers 6 * 0.5 = 3.
    frames(30);
    EXPECT_NEAR(right->transform().position().x, 2.5f, 1e-4f);
    EXPECT_NEAR(right->transform().position().y, 1, 1e-4f);
    EXPECT_NEAR(turned->transform().position().x, -0.5f, 1e-4f);
    EXPECT_NEAR(down->transform().position().x, 3, 1e-4f);
    EXPECT_NEAR(down->transform().position().y, 0, 1e-4f);
    // 0.7 of 0.5 s: t = 0.35, y = 7 t - 4.9 t².
    EXPECT_NEAR(arc->transform().position().x, 2.35f, 1e-4f);
    EXPECT_NEAR(arc->transform().position().y, 7 * 0.35f - 4.9f * 0.35f * 0.35f, 1e-4f);
    // This makes 61 frames, just past the default life of one second. Arc was given two seconds
    // and must still be there.
    frames(31);
    EXPECT_FALSE(right);
    EXPECT_FALSE(down);
    EXPECT_TRUE(arc);
}

// The call takes effect at once, with no frame in between.
TEST_F(SmallVisualBehavioursTest, ActiveFalseHidesItsObject) {
    engine::GameObject* o = make("Flash");
    o->AddComponent<SA_ActiveFalse>()->setActiveFalse();
    EXPECT_FALSE(o->activeSelf());
}

}  // namespace
