// The brains: validation, the search in front, the take-over of a
// neighbour's target, their life with the object, and the territory brain's
// chase, search, return and idle styles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "enemies/Desperado_AI_Brain.h"
#include "enemies/Reversion_AI_Brain.h"
#include "engine/RandomSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/MonsterFixture.h"

namespace {

using DIRECTION = ObjectBody::DIRECTION;
using Style = Reversion_AI_Brain::REVERSION_STYLE;
using testing_support::TestFighter;
using testing_support::TestWalker;

class AI_BrainTest : public testing_support::MonsterRoomTest {
  protected:
    void SetUp() override {
        MonsterRoomTest::SetUp();
        Floor("Ground", {0, -0.5f}, {200, 1});
    }
    TestWalker* Walker(float x, DIRECTION facing = DIRECTION::RIGHT) {
        return Spawn<TestWalker>("Walker", {x, StandingOn(0)}, MONSTER_STAT, facing);
    }
    TestFighter* HeroAt(float x) { return Hero({x, StandingOn(0)}); }
    // Puts a fighter at x on the floor, at once (a standing fighter would stay with its floor).
    static void MoveTo(Character* f, float x) {
        f->transform().setPosition({x, StandingOn(0), 0});
        f->isContactMoveObject = false;
    }
};

TEST_F(AI_BrainTest, ValidationKeepsRangesNonNegativeAndTheReachInsideTheSight) {
    TestWalker* m = Walker(0);
    auto* brain = Brain<Reversion_AI_Brain>(m, 3, 8);
    brain->OnValidate();
    EXPECT_EQ(brain->attackRange, 3);
    EXPECT_EQ(brain->owner.get(), m);
    brain->sightRange = -1;
    brain->attackRange = -2;
    brain->homeScale = -3;
    brain->waitingTime = -4;
    brain->OnValidate();
    EXPECT_EQ(brain->sightRange, 0);
    EXPECT_EQ(brain->attackRange, 0);
    EXPECT_EQ(brain->homeScale, 0);
    EXPECT_EQ(brain->waitingTime, 0);
}

// Sight 10 is a circle of radius 5 that finds the hero's hit box (0.8 wide):
// its near edge at 4.9 is in sight, at 5.1 not; behind, nothing is found.
TEST_F(AI_BrainTest, TheSearchFindsTheNearestLiveFighterInFrontWithinSight) {
    struct Case {
        float heroX;
        DIRECTION facing;
        bool found;
    };
    for (const Case c : {Case{5.3f, DIRECTION::RIGHT, true}, Case{5.5f, DIRECTION::RIGHT, false},
                         Case{-3, DIRECTION::RIGHT, false}, Case{-3, DIRECTION::LEFT, true}}) {
        TestFighter* hero = HeroAt(c.heroX);
        TestWalker* m = Walker(0, c.facing);
        auto* brain = Brain<Desperado_AI_Brain>(m);
        brain->SearchCloseTarget();
        EXPECT_EQ(brain->target.get() == hero, c.found) << "hero at " << c.heroX;
        scene().Destroy(&hero->gameObject());
        scene().Destroy(&m->gameObject());
        frames(1);
    }
}

TEST_F(AI_BrainTest, TheNearerOfTwoInFrontWinsWhateverTheOrderFound) {
    for (bool nearFirst : {true, false}) {
        TestFighter* a = HeroAt(nearFirst ? 2.0f : 3.0f);
        TestFighter* b = HeroAt(nearFirst ? 3.0f : 2.0f);
        TestFighter* nearer = nearFirst ? a : b;
        TestWalker* m = Walker(0);
        auto* brain = Brain<Desperado_AI_Brain>(m);
        brain->SearchCloseTarget();
        EXPECT_EQ(brain->target.get(), nearer);

        // A dead fighter is never taken, but a dead target stays until a
        // nearer live one turns up.
        nearer->Dead();
        brain->SearchCloseTarget();
        EXPECT_EQ(brain->target.get(), nearer);
        for (Character* f :
             {static_cast<Character*>(a), static_cast<Character*>(b), static_cast<Character*>(m)})
            scene().Destroy(&f->gameObject());
        frames(1);
    }
}

TEST_F(AI_BrainTest, AMonsterWithoutATargetTakesItsNeighboursEvenFromBehind) {
    TestFighter* hero = HeroAt(20);
    TestWalker* lone = Walker(0);
    TestWalker* neighbour = Walker(-4);
    auto* brain = Brain<Desperado_AI_Brain>(lone);
    auto* other = Brain<Desperado_AI_Brain>(neighbour);
    other->target = hero;
    brain->ReceiveTargetInfo();
    EXPECT_EQ(brain->target.get(), hero);

    TestWalker* far = Walker(30);
    auto* farBrain = Brain<Desperado_AI_Brain>(far);
    farBrain->ReceiveTargetInfo();
    EXPECT_FALSE(farBrain->target) << "the neighbour is out of sight";
}

// The task stands still for a dead owner, stops with the object and starts
// over (a new home) when the object comes back.
TEST_F(AI_BrainTest, ABrainRestsWithADeadOwnerAndLivesWithItsObject) {
    TestFighter* hero = HeroAt(3);
    TestWalker* m = Walker(0);
    auto* brain = Brain<Desperado_AI_Brain>(m);
    seconds(0.5);
    EXPECT_EQ(brain->target.get(), hero);
    EXPECT_EQ(brain->home.x, 0);

    m->gameObject().SetActive(false);
    const size_t plays = PictureOf(m)->plays.size();
    seconds(0.5);
    EXPECT_EQ(PictureOf(m)->plays.size(), plays) << "an inactive object's brain does nothing";
    brain->target = nullptr;
    m->gameObject().SetActive(true);
    MoveTo(m, -10);
    seconds(0.5);
    EXPECT_EQ(brain->home.x, -10);
    EXPECT_FALSE(brain->target) << "the hero is out of sight";

    m->Dead();
    MoveTo(hero, X(m) + 2);
    const size_t deadPlays = PictureOf(m)->plays.size();
    seconds(1);
    EXPECT_FALSE(brain->target);
    EXPECT_EQ(PictureOf(m)->plays.size(), deadPlays);
}

// Territory 6 wide around home 0: the chase stops short of the edge at 3
// facing the hero; the lost hero is searched for at the edge for
// waitingTime, then the monster walks home and rests facing its start.
TEST_F(AI_BrainTest, ATerritoryBrainChasesToItsEdgeSearchesThenGoesHome) {
    TestFighter* hero = HeroAt(10);
    TestWalker* m = Walker(0);
    auto* brain = Brain<Reversion_AI_Brain>(m, 30);
    brain->homeScale = 6;
    seconds(4);
    const float step = 2.0f / 60;
    EXPECT_EQ(brain->target.get(), hero);
    EXPECT_GT(X(m), 3 - 2 * step);
    EXPECT_LT(X(m), 3);
    EXPECT_EQ(m->direction, DIRECTION::RIGHT);
    EXPECT_EQ(m->getThisRigidbody2D()->velocity().x, 0);

    MoveTo(hero, 60);
    seconds(1);
    EXPECT_FALSE(brain->target);
    EXPECT_GT(X(m), 3 - 2 * step) << "searching at the edge";
    seconds(1.5);  // waitingTime 2 is over: home
    EXPECT_LT(X(m), 2.5f);
    EXPECT_EQ(m->direction, DIRECTION::LEFT);
    seconds(3);
    EXPECT_NEAR(X(m), 0, 1e-6f) << "home, up to float rounding";
    EXPECT_EQ(m->direction, DIRECTION::RIGHT);
}

// CARDINAL patrols a territory of at least one whole unit and rests in a narrower one.
TEST_F(AI_BrainTest, CardinalPatrolsOnlyAWholeUnitOfTerritory) {
    for (float scale : {0.9f, 1.0f}) {
        TestWalker* m = Walker(0);
        auto* brain = Brain<Reversion_AI_Brain>(m);
        brain->homeScale = scale;
        brain->reversionStyle = Style::CARDINAL;
        seconds(0.5);
        float low = X(m), high = X(m);
        for (int i = 0; i < 240; ++i) {
            frames(1);
            low = std::min(low, X(m));
            high = std::max(high, X(m));
        }
        if (scale < 1) {
            EXPECT_EQ(low, 0);
            EXPECT_EQ(high, 0);
        } else {
            EXPECT_LT(low, -0.4f);
            EXPECT_GT(high, 0.4f);
        }
        scene().Destroy(&m->gameObject());
        frames(1);
    }
}

// MUTABLE draws a move each frame while the clip has run longer than
// waitingTime: 2 leaves it standing, 0 walks it ahead; a fresh clip draws nothing.
TEST_F(AI_BrainTest, MutableDrawsFromTheGeneralSourceWhileItsClipHasRunLongEnough) {
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    engine::ScriptedRandomSource* general = scripted.get();
    engine::SetGeneralRandom(std::move(scripted));
    TestWalker* m = Walker(0);
    auto* brain = Brain<Reversion_AI_Brain>(m);
    brain->homeScale = 6;
    brain->reversionStyle = Style::MUTABLE;
    m->Idle();  // a clip that has just begun
    PictureOf(m)->trackTime = 0;
    seconds(0.5);
    EXPECT_EQ(general->exhaustedDraws(), 0);

    PictureOf(m)->trackTime = 3;
    general->pushInt(2);
    general->pushInt(2);
    frames(2);
    EXPECT_EQ(general->queuedInts(), 0u);
    EXPECT_EQ(m->getThisRigidbody2D()->velocity().x, 0);
    general->pushInt(0);
    frames(1);
    EXPECT_EQ(general->queuedInts(), 0u);
    EXPECT_EQ(m->getThisRigidbody2D()->velocity().x, 2) << "ahead, facing right";

    PictureOf(m)->trackTime = 1;
    const int drawn = general->exhaustedDraws();
    frames(10);
    EXPECT_EQ(general->exhaustedDraws(), drawn);
    EXPECT_EQ(m->getThisRigidbody2D()->velocity().x, 2) << "the walk goes on";
    engine::SetGeneralRandom(nullptr);
}

}  // namespace
