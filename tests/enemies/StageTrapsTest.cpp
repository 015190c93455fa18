// The stage traps on Box2D with the run's hero: the chapter's stat, the hits
// through the hero's trap check, the leg-hold's hold and flight, the sickles'
// trigger line, the firing cycle and its objects' flight, and the rock cycle
// with its draws from the general random source.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chapters/DB_Chapter.h"
#include "characters/HeroFixture.h"
#include "characters/SC_Hero.h"
#include "enemies/SC_Fixed_Trap.h"
#include "enemies/SC_SpriteRenderer_Animation.h"
#include "enemies/SC_Trap_Hidden.h"
#include "enemies/SC_Trap_LegHold.h"
#include "support/SoundRecord.h"

namespace {

using TYPE = SC_Trap::TRAP_TYPE;
using SOUND = QVManagerSound::SOUND_ID;
using testing_support::SoundPath;
using testing_support::SoundsHeard;

// A hit the hero's pipeline takes whole: no miss, no critical.
const Stat TRAP_HIT(50, 0, 0, 0, 0, 0, 0, 0, 0);

class StageTrapsTest : public hero_test::HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        hero = MakeHero<SC_Hero>(WEAPON_TYPE::RAPIER, 0);
        battleMain->scHero = hero;
        engine::useNullAudio().clearRecord();
    }
    void TearDown() override {
        HeroTest::TearDown();
    }

    // A trap of kind K at `at` with a trigger box tagged "Trap" on its own
    // object, made inactive when asked (a room's trap before the room starts).
    template <class K>
    K* MakeTrap(TYPE type, engine::Vec2 at, bool active = true) {
        engine::GameObject* o = scene().CreateGameObject("Trap");
        o->setTag(std::string(UNIT::TAG_TRAP));
        o->transform().setLocalPosition({at.x, at.y, 0});
        o->SetActive(false);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->size = {1, 1};
        box->isTrigger = true;  // the kinds with enable steps of their own leave it to the template
        K* trap = o->AddComponent<K>();
        trap->trapType = type;
        if (active) o->SetActive(true);
        return trap;
    }
    // A sprite animation of two frames under `parent` that waits to be shown.
    static SC_SpriteRenderer_Animation* Thorns(engine::GameObject& parent) {
        engine::GameObject* o = parent.scene().CreateGameObject("Thorns", &parent);
        auto* a = o->AddComponent<SC_SpriteRenderer_Animation>();
        a->startPlay = false;
        a->targetAnimaiontName = {"thorn_0", "thorn_1"};
        a->animationPlay = SC_SpriteRenderer_Animation::PLAY_TYPE::LOOP;
        return a;
    }
    // Puts the hero at x (and height y) at once, with the floor marker that
    // would otherwise hold a hero standing still where it stood.
    void HeroTo(float x, float y = StandingOn(GROUND_TOP)) {
        hero->transform().setPosition({x, y, 0});
        Body(hero)->setVelocity({0, 0});
        if (engine::GameObject* marker = hero->Obj_moveObjectPos.get())
            marker->transform().setPosition({x, y, 0});
    }
    static int Heard(SOUND id) {
        int n = 0;
        for (const std::string& clip : SoundsHeard()) n += clip == SoundPath(id) ? 1 : 0;
        return n;
    }

    SC_Hero* hero = nullptr;
};

// Every kind takes the selected chapter's trap record when it is activated,
// again at each activation; chapters past the ten records take the last.
TEST_F(StageTrapsTest, EachActivationTakesTheSelectedChaptersTrapStat) {
    struct Row {
        int chapter;
        int record;
    } rows[] = {{0, 0}, {9, 9}, {12, 9}, {40, 9}, {-1, 0}, {4, 4}};
    std::vector<SC_Trap*> traps = {
        MakeTrap<SC_Trap>(TYPE::TRAP_SICKLE_ROTATE_01, {-20, 5}, false),
        MakeTrap<SC_Fixed_Trap>(TYPE::TRAP_THORN_FIXED_01, {-22, 5}, false),
        MakeTrap<SC_Trap_Hidden>(TYPE::TRAP_HIDDEN_THORN, {-24, 5}, false),
        MakeTrap<SC_Trap_LegHold>(TYPE::TRAP_LEGHOLD_FIXED_01, {-26, 5}, false),
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.chapter);
        profile().setSelectedChapter(r.chapter);
        const Stat& want = DB_Chapter::TRAP_STAT_CHAPTER[static_cast<size_t>(r.record)];
        for (SC_Trap* t : traps) {
            t->gameObject().SetActive(true);
            EXPECT_EQ(t->trapStat.damage, want.damage);
            EXPECT_EQ(t->trapStat.critical, want.critical);
            EXPECT_EQ(t->trapStat.criticalDamage, want.criticalDamage);
            t->gameObject().SetActive(false);
        }
    }
}

// Walking into a trap collider is one hit of the trap's stat, and walking in
// again a second; the hidden thorns show on the touch and stay shown.
TEST_F(StageTrapsTest, EachEntryIntoATrapColliderIsOneHit) {
    struct Row {
        const char* kind;
        std::function<SC_Trap*(float x)> make;
    } rows[] = {
        {"fixed thorns",
         [this](float x) {
             return MakeTrap<SC_Fixed_Trap>(TYPE::TRAP_THORN_FIXED_01, {x, 1.4f});
         }},
        {"rotating sickle",
         [this](float x) {
             return MakeTrap<SC_Trap>(TYPE::TRAP_SICKLE_ROTATE_01, {x, 1.4f});
         }},
        {"hidden thorns",
         [this](float x) {
             auto* t = MakeTrap<SC_Trap_Hidden>(TYPE::TRAP_HIDDEN_THORN, {x, 1.4f}, false);
             Thorns(t->gameObject());
             t->gameObject().SetActive(true);
             return t;
         }},
    };
    float x = -40;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        x += 20;
        SC_Trap* trap = r.make(x + 3);
        frames(1);
        trap->trapStat = TRAP_HIT;
        auto* hidden = dynamic_cast<SC_Trap_Hidden*>(trap);
        if (hidden) {
            EXPECT_EQ(hidden->trapStatus, SC_Trap_Hidden::TRAP_HIDDEN_STATUS::IDLE);
        }

        HeroTo(x);
        frames(2);
        const float hp = hero->finalStat.hp;
        HeroTo(x + 3);
        frames(3);
        EXPECT_FLOAT_EQ(hero->finalStat.hp, hp - 50);
        if (hidden) {
            EXPECT_EQ(hidden->trapStatus, SC_Trap_Hidden::TRAP_HIDDEN_STATUS::ATTACK);
            EXPECT_EQ(hidden->targetTrs.get(), &hero->gameObject());
        }
        seconds(1);
        EXPECT_FLOAT_EQ(hero->finalStat.hp, hp - 50) << "standing inside is no new entry";

        HeroTo(x);
        frames(3);
        HeroTo(x + 3);
        frames(3);
        EXPECT_FLOAT_EQ(hero->finalStat.hp, hp - 100);
        if (hidden) {
            EXPECT_EQ(hidden->trapStatus, SC_Trap_Hidden::TRAP_HIDDEN_STATUS::ATTACK);
        }
        HeroTo(x);
        frames(2);
        hero->finalStat.hp = hero->finalStat.maxHP;
    }
}

// The leg-hold's touch is its only hit: the collider goes off as the hold
// begins. It holds the hero on itself through its one-second shake, then
// jumps off on a body of its own, and is gone two seconds later.
TEST_F(StageTrapsTest, ALegHoldHoldsTheHeroHitsOnceThenFliesOffAndGoes) {
    auto* trap = MakeTrap<SC_Trap_LegHold>(TYPE::TRAP_LEGHOLD_FIXED_01, {3, StandingOn(GROUND_TOP)}, false);
    Thorns(trap->gameObject());
    trap->gameObject().SetActive(true);
    frames(1);
    trap->trapStat = TRAP_HIT;
    const float hp = hero->finalStat.hp;

    HeroTo(3);
    frames(2);
    EXPECT_FLOAT_EQ(hero->finalStat.hp, hp - 50);
    EXPECT_EQ(trap->trapStatus, SC_Trap_LegHold::TRAP_LEGHOLD_STATUS::ATTACK);
    EXPECT_EQ(trap->targetTrs.get(), &hero->gameObject());
    EXPECT_FALSE(trap->getBoxCollider2d()->enabled());
    EXPECT_EQ(Heard(SOUND::SOUND_ELEVATOR_5), 1);

    for (int i = 0; i < 5; ++i) {
        hero->MoveRight(7);  // it tries to run off
        seconds(0.15f);
        EXPECT_NEAR(hero->transform().position().x, 3, 1.05f) << "held on the shaking trap";
    }
    EXPECT_NE(trap->transform().position().x, 3.0f) << "shaking";
    ASSERT_TRUE(
        framesUntil([&] { return trap->trapStatus == SC_Trap_LegHold::TRAP_LEGHOLD_STATUS::END; }, 30));
    ASSERT_NE(trap->gameObject().GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_EQ(Heard(SOUND::SOUND_ELEVATOR_5), 2);
    const float flewFrom = trap->transform().position().y;
    seconds(0.05f);
    EXPECT_GT(trap->transform().position().y, flewFrom) << "it jumps";
    hero->MoveStop();
    HeroTo(3);
    frames(3);
    EXPECT_FLOAT_EQ(hero->finalStat.hp, hp - 50) << "no second hit";
    seconds(1.75f);
    EXPECT_TRUE(trap->gameObject().activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(trap->gameObject().activeSelf()) << "gone 2 s after it flew off";
}

}  // namespace
