// The physics body apart from its contacts: facing, cached components, the
// gravity modes and their timed tasks, the flash and fade tasks, the skill
// area and IsTouching.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "support/PhysicsRoomFixture.h"

using namespace engine;
using testing_support::RecordedAnimation;
using testing_support::TestFighter;
using DIRECTION = ObjectBody::DIRECTION;
using TARGET = SkillSystem::SKILL_TARGET_TYPE;
using AREA = ActiveSkill::SKILL_AREA_TYPE;
namespace RC = RigidbodyConstraints2D;

namespace {

class ObjectBodyTest : public testing_support::PhysicsRoomTest {
  protected:
    // A fighter standing on a floor, settled.
    TestFighter* Standing(const std::string& name, float x, Side side) {
        if (!scene().Find("Ground")) Floor("Ground", {0, 0}, {60, 1});
        TestFighter* f = Fighter(name, {x, StandingOn(0.5f)}, side);
        return f;
    }
    // frames until the task ends, counting the frame it was started in as 0.
    int FramesUntilDone(TaskHandle h, int limit = 600) {
        int n = 0;
        while (scene().tasks().isRunning(h) && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
    static ActiveSkill Skill(TARGET target, AREA shape, float size, Vec2 offset = {0, 0}) {
        ActiveSkill s;
        s.TargetType = target;
        s.skillAreaType = shape;
        s.skillAreaSize = size;
        s.skillOffset = offset;
        return s;
    }
};

TEST_F(ObjectBodyTest, FacingTurnsTheBodyAndMirrorsWhatHangsOnIt) {
    TestFighter* f = Fighter("Hero", {0, 5}, Side::Ally);
    f->FreezeGravity();
    GameObject* point = scene().CreateGameObject("AttackPoint", &f->gameObject());
    point->transform().setLocalPosition({1, 0.5f, 0});
    auto* sprite = f->gameObject().AddComponent<SpriteRenderer>();
    sprite->spriteName = "hero";
    f->direction = DIRECTION::RIGHT;
    frames(1);  // the set-up applies the template's facing
    EXPECT_EQ(f->transform().localEulerAngles(), ObjectBody::RIGHT);
    EXPECT_NEAR(point->transform().position().x, 1, 1e-5f);

    f->MoveLeft();
    EXPECT_EQ(f->direction, DIRECTION::LEFT);
    EXPECT_EQ(f->transform().localEulerAngles(), ObjectBody::LEFT);
    EXPECT_NEAR(point->transform().position().x, -1, 1e-5f);
    EXPECT_NEAR(point->transform().position().y, 5.5f, 1e-5f);
    EXPECT_EQ(f->transform().position(), Vec3(0, 5, 0));  // turning does not move the body
    f->MoveRight();
    EXPECT_NEAR(point->transform().position().x, 1, 1e-5f);

    // A dead fighter does not turn.
    f->Dead();
    f->MoveLeft();
    EXPECT_EQ(f->direction, DIRECTION::RIGHT);

    // A template facing LEFT turns the body at set-up; one that names neither
    // facing leaves the rotation alone.
    TestFighter* g = Fighter("Slime", {5, 5}, Side::Enemy);
    g->direction = DIRECTION::LEFT;
    TestFighter* h = Fighter("Odd", {9, 5}, Side::Enemy);
    h->transform().setLocalRotation(15);
    h->direction = static_cast<DIRECTION>(7);
    frames(1);
    EXPECT_TRUE(g->transform().turned());
    EXPECT_EQ(h->transform().localEulerAngles(), Vec3(0, 0, 15));
}

TEST_F(ObjectBodyTest, ALookupThatFindsNothingStaysCachedAndHeldComponentsAreWeak) {
    TestFighter* f = BareFighter("Hero", {0, 5}, Side::Ally);
    EXPECT_EQ(f->getAnimationAction(), nullptr);
    EXPECT_FALSE(f->IsCompleteAction());
    EXPECT_EQ(f->GetAnimationDuration(), 0.0f);
    EXPECT_EQ(f->GetAnimationName(), "");
    f->SetAnimation("idle", true);  // nothing to forward to, no failure
    // Added later, it is not looked for again.
    GameObject* skin = scene().CreateGameObject("Skin", &f->gameObject());
    skin->AddComponent<RecordedAnimation>();
    EXPECT_EQ(f->getAnimationAction(), nullptr);

    // A body that found one forwards to it, and forgets it once it is gone.
    TestFighter* g = Fighter("Slime", {5, 5}, Side::Enemy);
    RecordedAnimation* anim = PictureOf(g);
    anim->trackTime = 0.25f;
    anim->complete = true;
    g->SetAnimation("attack", false, 0.8f);
    EXPECT_EQ(anim->name, "attack");
    EXPECT_EQ(anim->speed, 0.8f);
    EXPECT_EQ(g->GetAnimationName(), "attack");
    EXPECT_EQ(g->GetAnimationDuration(), 0.25f);
    EXPECT_TRUE(g->IsCompleteAction());
    g->SetAnimation("idle", true);
    EXPECT_TRUE(anim->looping);
    EXPECT_EQ(anim->speed, 0.0f);
    scene().Destroy(anim);
    frames(1);
    EXPECT_EQ(g->getAnimationAction(), nullptr);
    EXPECT_EQ(g->GetAnimationName(), "");

    EXPECT_EQ(f->getBattleMain(), battleMain);
    EXPECT_EQ(f->getThisRigidbody2D(), f->gameObject().GetComponent<Rigidbody2D>());
    EXPECT_EQ(f->getThisTransform(), &f->transform());
}

TEST_F(ObjectBodyTest, GravityModesHoverStopAndRelease) {
    TestFighter* f = Fighter("Hero", {0, 5}, Side::Ally);
    Rigidbody2D* rb = f->getThisRigidbody2D();
    f->DefyGravity();
    EXPECT_EQ(rb->constraints, RC::FreezePositionY | RC::FreezeRotation);
    rb->setVelocity({3, -4});
    seconds(0.5);
    EXPECT_NEAR(f->transform().position().y, 5, 1e-4f);     // hovers ...
    EXPECT_NEAR(f->transform().position().x, 1.5f, 0.05f);  // ... and still moves sideways
    f->FreezeGravity();
    EXPECT_EQ(rb->constraints, RC::FreezeAll);
    rb->setVelocity({3, 3});
    seconds(0.5);
    EXPECT_NEAR(f->transform().position().x, 1.5f, 0.05f);
    f->ResetGravity();
    EXPECT_EQ(rb->constraints, RC::FreezeRotation);
    seconds(0.5);
    EXPECT_LT(f->transform().position().y, 4);  // falls again
}

TEST_F(ObjectBodyTest, ANewTimedGravityStopsTheRememberedOneWhoseResetNeverComes) {
    TestFighter* f = Fighter("Hero", {0, 5}, Side::Ally);
    Rigidbody2D* rb = f->getThisRigidbody2D();
    f->DefyGravity(0.5f);
    EXPECT_EQ(rb->constraints, RC::FreezePositionY | RC::FreezeRotation);
    seconds(0.2);
    f->FreezeGravity(1);
    seconds(0.4);  // 0.6 s: the first task would have reset by now
    EXPECT_EQ(rb->constraints, RC::FreezeAll);
    seconds(0.55);  // 1.15 s
    EXPECT_EQ(rb->constraints, RC::FreezeAll);
    seconds(0.1);  // 1.25 s
    EXPECT_EQ(rb->constraints, RC::FreezeRotation);
    EXPECT_FALSE(scene().tasks().isRunning(f->gravity));

    // An untimed call leaves a running timed task alone: its reset still comes.
    f->DefyGravity(0.3f);
    f->FreezeGravity();
    seconds(0.35);
    EXPECT_EQ(rb->constraints, RC::FreezeRotation);
}

TEST_F(ObjectBodyTest, TheFlashLaysItsColourForItsDelayAndEndsAFrameLater) {
    TestFighter* f = Fighter("Hero", {0, 5}, Side::Ally);
    RecordedAnimation* anim = PictureOf(f);
    frames(1);
    anim->shaders.clear();  // the set-up's own flash
    const Color red{1, 0, 0, 1};
    const int64_t start = Time::frameCount();
    TaskHandle h = f->StartCoroutine(f->FlashColor(red, 0.15f, 0.7f));
    ASSERT_EQ(anim->shaders.size(), 1u);
    EXPECT_EQ(anim->shaders[0].frame, start);
    EXPECT_EQ(anim->shaders[0].opacity, 0.7f);
    const int ran = FramesUntilDone(h);
    ASSERT_EQ(anim->shaders.size(), 2u);
    EXPECT_EQ(anim->shaders[1].opacity, 0.0f);
    EXPECT_EQ(anim->shaders[1].color, red);
    EXPECT_EQ(anim->shaders[1].frame - start, 9);  // 0.15 s at 60 frames a second
    EXPECT_EQ(ran, 10);                            // one frame after the overlay went off

    // A flash of 0 s shows for one frame; without a picture the task only waits a frame.
    anim->shaders.clear();
    h = f->StartCoroutine(f->FlashColor(red, 0, 0.7f));
    EXPECT_EQ(FramesUntilDone(h), 2);
    ASSERT_EQ(anim->shaders.size(), 2u);
    EXPECT_EQ(anim->shaders[1].frame - anim->shaders[0].frame, 1);
    TestFighter* plain = BareFighter("Plain", {5, 5}, Side::Enemy);
    EXPECT_EQ(FramesUntilDone(plain->StartCoroutine(plain->FlashColor(red, 0.15f, 0.7f))), 1);
}

TEST_F(ObjectBodyTest, TheFadeTakesAlphaToZeroOverItsDurationAndThenDeactivates) {
    TestFighter* f = Fighter("Hero", {0, 5}, Side::Ally);
    f->FreezeGravity();
    RecordedAnimation* anim = PictureOf(f);
    anim->color = {0.2f, 0.4f, 0.6f, 0.3f};
    frames(1);
    TaskHandle h = f->StartCoroutine(f->FadeObject(1, 0));
    EXPECT_TRUE(anim->colors.empty());  // the zero-second wait still yields a frame
    frames(1);
    ASSERT_EQ(anim->colors.size(), 1u);  // the first step comes as the wait ends
    EXPECT_EQ(anim->colors[0].color.r, 0.2f);
    EXPECT_EQ(anim->colors[0].color.b, 0.6f);
    EXPECT_EQ(anim->colors[0].opacity, 1 - Time::deltaTime());  // from alpha 1, not the renderer's

    // The steps the float arithmetic takes: 1 - dt - dt ... until 0 or below.
    const float dt = 1.0f / 60.0f;
    int steps = 0;
    for (float a = 1; a > 0; a = a - dt / 1.0f) ++steps;
    while (f->gameObject().activeSelf() && anim->colors.size() < 200) frames(1);
    EXPECT_EQ(static_cast<int>(anim->colors.size()), steps);
    EXPECT_EQ(anim->colors.back().opacity, 0.0f);  // never below 0
    EXPECT_FALSE(f->gameObject().activeSelf());    // one frame after alpha reached 0
    EXPECT_FALSE(scene().tasks().isRunning(h));

    // Without a picture: deactivated right after the wait.
    TestFighter* plain = BareFighter("Plain", {5, 5}, Side::Enemy);
    plain->StartCoroutine(plain->FadeObject(1, 0));
    EXPECT_TRUE(plain->gameObject().activeSelf());
    frames(1);
    EXPECT_FALSE(plain->gameObject().activeSelf());
}

TEST_F(ObjectBodyTest, IsTouchingAsksWhetherTheTargetsHitBoxLiesInTheSkillArea) {
    TestFighter* hero = Standing("Hero", 0, Side::Ally);
    TestFighter* near = Standing("Near", 1.5f, Side::Enemy);
    TestFighter* far = Standing("Far", 6, Side::Enemy);
    TestFighter* behind = Standing("Behind", -1.5f, Side::Enemy);
    hero->direction = DIRECTION::RIGHT;
    frames(2);
    const ActiveSkill poke = Skill(TARGET::TARGETING_ENEMY, AREA::CIRCLE_ALL, 1.2f, {1.5f, 0});
    EXPECT_TRUE(hero->IsTouching(near, &poke));
    EXPECT_FALSE(hero->IsTouching(far, &poke));
    EXPECT_FALSE(hero->IsTouching(behind, &poke));
    hero->MoveLeft();  // the offset follows the facing
    EXPECT_TRUE(hero->IsTouching(behind, &poke));
    EXPECT_FALSE(hero->IsTouching(near, &poke));
    // The wrong side is never touched, whatever stands there.
    const ActiveSkill heal = Skill(TARGET::TARGETING_ALLY, AREA::CIRCLE_ALL, 20);
    EXPECT_FALSE(hero->IsTouching(near, &heal));
    EXPECT_TRUE(near->IsTouching(hero, &heal));

    const ActiveSkill anyone = Skill(TARGET::NONE_TARGET, AREA::CIRCLE_ALL, 0);
    EXPECT_TRUE(hero->IsTouching(nullptr, &anyone));
    EXPECT_TRUE(hero->IsTouching(far, &anyone));
    EXPECT_FALSE(hero->IsTouching(near, nullptr));
    EXPECT_FALSE(hero->IsTouching(nullptr, &poke));
}

TEST_F(ObjectBodyTest, TheSkillAreaComesFromTheHitBoxTheFacingAndTheRecord) {
    TestFighter* f = Fighter("Hero", {2, 3}, Side::Ally);  // hit box 0.8 x 1.8
    f->FreezeGravity();
    frames(1);
    struct Row {
        AREA shape;
        DIRECTION facing;
        Vec2 position, size;
    };
    const Vec2 offset{1, 0.5f};
    const Row rows[] = {
        {AREA::CIRCLE_LOWER_BACK, DIRECTION::RIGHT, {3, 3.5f}, {2.5f, 2.5f}},
        {AREA::CIRCLE_ALL, DIRECTION::LEFT, {1, 3.5f}, {2.5f, 2.5f}},
        {AREA::CAPSULE_VERTICAL, DIRECTION::RIGHT, {3, 3.5f}, {0.8f, 2.5f}},
        {AREA::RECTANGLE_VERTICAL, DIRECTION::LEFT, {1, 3.5f}, {0.8f, 2.5f}},
        {AREA::CAPSULE_HORIZONTAL, DIRECTION::RIGHT, {3, 3.5f}, {2.5f, 1.8f}},
        {AREA::RECTANGLE_HORIZONTAL, DIRECTION::LEFT, {1, 3.5f}, {2.5f, 1.8f}},
        {static_cast<AREA>(40), DIRECTION::RIGHT, {3, 3.5f}, {2.5f, 2.5f}},
    };
    for (const Row& r : rows) {
        f->direction = r.facing;
        Vec2 position, size;
        ASSERT_TRUE(f->GetSkillArea(Skill(TARGET::TARGETING_ENEMY, r.shape, 2.5f, offset), position, size));
        EXPECT_NEAR(position.x, r.position.x, 1e-5f) << static_cast<int>(r.shape);
        EXPECT_NEAR(position.y, r.position.y, 1e-5f) << static_cast<int>(r.shape);
        EXPECT_NEAR(size.x, r.size.x, 1e-5f) << static_cast<int>(r.shape);
        EXPECT_NEAR(size.y, r.size.y, 1e-5f) << static_cast<int>(r.shape);
    }
}

}  // namespace
