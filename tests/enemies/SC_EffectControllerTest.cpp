// The effect controller over its authored templates: each show's template,
// sorting order, position and scale from the instance pool, the ground ball's
// floor, the death effects by kind and the ring of 30 sparks.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "enemies/SA_SpriteAnimation.h"
#include "enemies/SC_EffectController.h"
#include "enemies/SC_ParticleSystemSupport.h"
#include "engine/GameObject.h"
#include "engine/data/DataLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/InstancePool.h"
#include "engine/ui/UISprite.h"
#include "support/SceneFixture.h"

namespace {

using engine::Vec3;
using Die = DB_Enemy::EnemyDieType;

// Each test gets a fresh scene holding one controller. The tests call the controller's shows and
// then look in the scene's instance pool to see which instance was used and how it was set.
class SC_EffectControllerTest : public testing_support::SceneTest {
  protected:
    // The base set-up comes first because it provides the scene. The template library is installed
    // before the controller exists, since the controller's start step, run by the one frame,
    // already needs the templates.
    void SetUp() override {
        SceneTest::SetUp();
        engine::data::library().install(scene());
        controller = scene().CreateGameObject("EffectController")->AddComponent<SC_EffectController>();
        frames(1);  // the start step makes the sparks
    }
    engine::InstancePool& pool() { return scene().system<engine::InstancePool>(); }
    // The instance a show just used: the active one among the template's, of the last spawn.
    engine::GameObject* shown(const engine::data::TemplateRef& effect, size_t nth = 0) {
        // The index is the place in the template's ring, counted from 0, whether or not that
        // instance is active. An index past the end gives null, so a test can assert on it instead
        // of reading out of bounds.
        std::vector<engine::GameObject*> all = pool().instances(effect.path());
        return nth < all.size() ? all[nth] : nullptr;
    }
    int order(engine::GameObject* o) { return o->GetComponent<engine::SpriteRenderer>()->sortingOrder; }

    SC_EffectController* controller = nullptr;
};

TEST_F(SC_EffectControllerTest, EachShowUsesItsTemplateOrderPositionAndScale) {
    EXPECT_EQ(SC_EffectController::Ins(), controller);
    SC_EffectController& fx = *controller;
    struct Case {
        const char* what;
        std::function<void(Vec3, float)> show;
        // A reference to the controller's own field, not a copy; the controller outlives the
        // table, so the path is read from the live object.
        const engine::data::TemplateRef& effect;
        int order;
    };
    const Case cases[] = {
        {"fire", [&](Vec3 at, float k) { fx.SpawnEffect_Hit_Fire(at, k); }, fx.EFFECT_HIT_FIRE, 27},
        {"ice", [&](Vec3 at, float k) { fx.SpawnEffect_Hit_Ice(at, k); }, fx.EFFECT_HIT_ICE, 27},
        {"lightning", [&](Vec3 at, float k) { fx.SpawnEffect_Hit_Lightning(at, k); }, fx.EFFECT_HIT_LIGHTNING,
         27},
        {"poison", [&](Vec3 at, float k) { fx.SpawnEffect_Hit_Poison(at, k); }, fx.EFFECT_HIT_POISON, 27},
        {"ground", [&](Vec3 at, float k) { fx.ShowEffect_Hit_Ground_Ball(at, k); }, fx.EFFECT_HIT_GROUND, 27},
    };
    for (const Case& c : cases) {
        // The height -100 lies above the ground ball's floor of -360, so one position check holds
        // for all five shows. A factor of 2 makes a forgotten scale visible, which 1 would not.
        c.show({3, -100, 0}, 2.0f);
        engine::GameObject* o = shown(c.effect);
        ASSERT_NE(o, nullptr) << c.what;
        EXPECT_TRUE(o->activeInHierarchy()) << c.what;
        EXPECT_EQ(order(o), c.order) << c.what;
        EXPECT_FLOAT_EQ(o->transform().position().x, 3) << c.what;
        EXPECT_FLOAT_EQ(o->transform().position().y, -100) << c.what;
        // The factor multiplies the template's own scale and does not replace it: a base of 1.5
        // shown at 2 must end at 3.
        const Vec3 base = o->GetComponent<SC_ParticleSystemSupport>()->scaleOrigin;
        EXPECT_FLOAT_EQ(o->transform().localScale().x, base.x * 2) << c.what;
        EXPECT_FLOAT_EQ(o->transform().localScale().y, base.y * 2) << c.what;
        EXPECT_FLOAT_EQ(o->transform().localScale().z, base.z * 2) << c.what;
    }
    // The hero's hit is the fire burst, in front of the fire hit: the pool's next one.
    controller->ShowEffect_Hit_Hero({0, 0, 0}, 1.0f);
    // The table's fire show took instance 0, so the hero's hit lands on instance 1. That instance
    // 0 still has 27 proves that the sorting order is set on the instance and not on the shared
    // template.
    EXPECT_EQ(order(shown(controller->EFFECT_HIT_FIRE, 1)), 41);
    EXPECT_EQ(order(shown(controller->EFFECT_HIT_FIRE, 0)), 27);
}

TEST_F(SC_EffectControllerTest, TheGroundBallNeverShowsBelowTheFloorLine) {
    // The height is the larger of the given one and -360: -500 is raised to -360, while -100
    // passes unchanged. The second show is read at index 1 because the pool has moved on to its
    // next instance.
    controller->ShowEffect_Hit_Ground_Ball({0, -500, 0}, 1.0f);
    EXPECT_FLOAT_EQ(shown(controller->EFFECT_HIT_GROUND, 0)->transform().position().y, -360);
    controller->ShowEffect_Hit_Ground_Ball({0, -100, 0}, 1.0f);
    EXPECT_FLOAT_EQ(shown(controller->EFFECT_HIT_GROUND, 1)->transform().position().y, -100);
}

TEST_F(SC_EffectControllerTest, DeathsAndSpecialEffectsPickTheirTemplateAndKeepItsScale) {
    SC_EffectController& fx = *controller;
    struct Case {
        Die kind;
        const engine::data::TemplateRef& effect;
    };
    // Green is left out here because it is also the fallback, and is counted separately below.
    const Case deaths[] = {
        {Die::FIREWORK_BLUE, fx.EFFECT_FIREWORK_BLUE},
        {Die::FIREWORK_YELLOW, fx.EFFECT_FIREWORK_YELLOW},
        {Die::FIREWORK_RED, fx.EFFECT_FIREWORK_RED},
        {Die::FIREWORK_PURPLE, fx.EFFECT_FIREWORK_PURPLE},
        {Die::FIREWORK_BLACK, fx.EFFECT_FIREWORK_BLACK},
        {Die::EXPLOSION_FIRE, fx.EFFECT_EXPLOSION_FIRE},
        {Die::EXPLOSION_BIG_SMOKE, fx.EFFECT_EXPLOSION_BIG_SMOKE},
    };
    // Each kind has a template of its own, so its first show is always at index 0. No factor is
    // passed for a death, so the scale must equal the template's own.
    for (const Case& c : deaths) {
        controller->ShowEffect_EnemyDie({1, 2, 0}, c.kind);
        engine::GameObject* o = shown(c.effect);
        ASSERT_NE(o, nullptr) << static_cast<int>(c.kind);
        EXPECT_EQ(order(o), 41);
        const Vec3 base = o->GetComponent<SC_ParticleSystemSupport>()->scaleOrigin;
        EXPECT_FLOAT_EQ(o->transform().localScale().x, base.x) << "unchanged";
    }
    // None, green and an unknown kind: the green firework each time.
    for (Die kind : {Die::None, Die::FIREWORK_GREEN, static_cast<Die>(42)})
        controller->ShowEffect_EnemyDie({0, 0, 0}, kind);
    // Pool instances start inactive and no frame passes between the three shows, so the number of
    // active ones equals the number of shows that chose green. The ring needs at least three
    // instances for this to hold.
    int green = 0;
    for (engine::GameObject* o : pool().instances(controller->EFFECT_FIREWORK_GREEN.path()))
        green += o->activeSelf() ? 1 : 0;
    EXPECT_EQ(green, 3);

    controller->ShowEffect({0, 0, 0}, SC_EffectController::ShowEffectType::SHOCK_WAVE);
    EXPECT_EQ(order(shown(controller->EFFECT_SHOCK_WAVE)), 41);
    controller->ShowEffect({0, 0, 0}, SC_EffectController::ShowEffectType::EXPLOSION_ICE);
    EXPECT_EQ(order(shown(controller->EFFECT_EXPLOSION_ICE)), 41);
}

TEST_F(SC_EffectControllerTest, ThirtySparksAreMadeOnceAndThe31stShowReusesTheFirst) {
    ASSERT_EQ(controller->arSA_Effect_Spark_01.size(), 30u);
    EXPECT_EQ(controller->iArrayLImite_Effect_Spart_01, 30);
    for (const auto& spark : controller->arSA_Effect_Spark_01) ASSERT_TRUE(spark);
    // Spark i is placed at x = i, so a spark's position tells which show used it last. After show
    // 30 the running index goes from 29 back to 0, and the first spark is still at x 0: none was
    // reused early.
    for (int i = 0; i < 30; ++i) controller->ShowEffect_Spark_01({static_cast<float>(i), 5});
    EXPECT_EQ(controller->iOrder_Effect_Spart_01, 0);
    SA_SpriteAnimation* first = controller->arSA_Effect_Spark_01[0].get();
    EXPECT_FLOAT_EQ(first->transform().position().x, 0);
    controller->ShowEffect_Spark_01({99, 7});
    EXPECT_FLOAT_EQ(first->transform().position().x, 99) << "the 31st show plays the first spark again";
    EXPECT_EQ(controller->iOrder_Effect_Spart_01, 1);
    EXPECT_EQ(first->gameObject().GetComponent<engine::UISprite>()->flip,
              engine::UISprite::Flip::Horizontally)
        << "always the LEFT side";
}

TEST_F(SC_EffectControllerTest, ThePoolHandsOutItsInstancesInTurnAndMakesNoneOnceFilled) {
    const std::string path = controller->EFFECT_HIT_ICE.path();
    ASSERT_TRUE(pool().Prepare(path)) << "filled at the start step";
    // A copy, so that the later comparisons run against the order as it was before any spawn.
    const std::vector<engine::GameObject*> ring = pool().instances(path);
    ASSERT_EQ(ring.size(), static_cast<size_t>(pool().perTemplate));
    for (engine::GameObject* o : ring) EXPECT_FALSE(o->activeSelf()) << "made inactive";
    const size_t objects = scene().ObjectsOfType<SC_ParticleSystemSupport>().size();
    // The 15 templates are five hits, six fireworks, three explosions and the shock wave. The
    // count takes in inactive objects, as nothing has been shown yet.
    EXPECT_EQ(objects, 15u * static_cast<size_t>(pool().perTemplate)) << "every template's ring";
    // Two full rounds without a frame between them: in the second round every instance is still
    // active, and the pool hands it out again in the same order instead of skipping it or making
    // another.
    for (size_t i = 0; i < ring.size() * 2; ++i) EXPECT_EQ(pool().Spawn(path), ring[i % ring.size()]);
    EXPECT_EQ(pool().instances(path), ring);
    EXPECT_EQ(scene().ObjectsOfType<SC_ParticleSystemSupport>().size(), objects) << "no show makes one";
    EXPECT_EQ(pool().Spawn("Prefabs/Effect_Play/No_Such_Effect"), nullptr);
}

}  // namespace
