// The stage traps on Box2D with the run's hero: the chapter's stat, the hits
// through the hero's trap check, the leg-hold's hold and flight, the sickles'
// trigger line, the firing cycle and its objects' flight, and the rock cycle
// with its draws from the general random source.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chapters/DB_Chapter.h"
#include "characters/HeroFixture.h"
#include "characters/SC_Hero.h"
#include "enemies/SC_Fixed_Trap.h"
#include "enemies/SC_SpriteRenderer_Animation.h"
#include "enemies/SC_Trap_Drop.h"
#include "enemies/SC_Trap_Fire.h"
#include "enemies/SC_Trap_Fire_Object.h"
#include "enemies/SC_Trap_Hidden.h"
#include "enemies/SC_Trap_LegHold.h"
#include "engine/RandomSource.h"
#include "engine/tween/Tween.h"
#include "support/SoundRecord.h"

namespace {

using TYPE = SC_Trap::TRAP_TYPE;
using SOUND = QVManagerSound::SOUND_ID;
using testing_support::SoundPath;
using testing_support::SoundsHeard;

constexpr const char* FIRE_OBJECT = "Test/FireObject";
// A hit the hero's pipeline takes whole: no miss, no critical.
const Stat TRAP_HIT(50, 0, 0, 0, 0, 0, 0, 0, 0);

// The general source for the rock cycle: it hands out the queued values and
// records the range of every draw.
class RecordingRandom final : public engine::RandomSource {
  public:
    struct Range {
        float min, max;
    };
    std::vector<Range> ranges;
    std::deque<float> values;

    std::int32_t nextInt(std::int32_t min, std::int32_t) override { return min; }
    float nextFloat(float min, float max) override {
        ranges.push_back({min, max});
        if (values.empty()) return min;
        const float v = values.front();
        values.pop_front();
        return v;
    }
};

class StageTrapsTest : public hero_test::HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        hero = MakeHero<SC_Hero>(WEAPON_TYPE::RAPIER, 0);
        battleMain->scHero = hero;
        scene().registerTemplate(FIRE_OBJECT, [](engine::Scene& s, engine::GameObject* parent) {
            engine::GameObject* o = s.CreateGameObject("FireObject", parent);
            o->setTag(std::string(UNIT::TAG_TRAP));
            o->AddComponent<engine::BoxCollider2D>()->size = {0.3f, 0.3f};
            auto* shot = o->AddComponent<SC_Trap_Fire_Object>();
            shot->objectLifeSec = 10;
            shot->objectSpeed = 6;  // 0.1 a frame
            return o;
        });
        engine::useNullAudio().clearRecord();
    }
    void TearDown() override {
        engine::SetGeneralRandom(nullptr);
        battleMain->learnSkillRangedObjectSpeed = 1;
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
    static std::vector<SC_Trap_Fire_Object*> Shots(SC_Trap& trap) {
        return trap.gameObject().GetComponentsInChildren<SC_Trap_Fire_Object>();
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
        MakeTrap<SC_Trap_Drop>(TYPE::TRAP_SICKLE_DROP_01, {-28, 5}, false),
        MakeTrap<SC_Trap_Fire>(TYPE::TRAP_THORN_FIREING_01, {-30, 5}, false),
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

// Sickles hung at x 10 fall once the hero's x reaches 8.7, at any height and
// from anywhere to the right, and stay where they fell.
TEST_F(StageTrapsTest, SicklesFallWhenTheHerosXReachesTheLineWhateverItsHeight) {
    struct Row {
        float x, y;
        bool falls;
    } rows[] = {
        {8.69f, StandingOn(GROUND_TOP), false},
        {8.7f, StandingOn(GROUND_TOP), true},
        {8.7f, 15, true},
        {40, StandingOn(GROUND_TOP), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << ", " << r.y);
        auto* trap = MakeTrap<SC_Trap_Drop>(TYPE::TRAP_SICKLE_DROP_01, {10, 6}, false);
        engine::GameObject* hung = scene().CreateGameObject("Sickles", &trap->gameObject());
        engine::GameObject* sickle = scene().CreateGameObject("Sickle", hung);
        trap->dropTargetTransform = hung;
        HeroTo(r.x, r.y);
        trap->gameObject().SetActive(true);
        seconds(0.3f);
        EXPECT_EQ(sickle->transform().localPosition().y, 0.0f) << "still shaking";
        seconds(2);
        EXPECT_NEAR(sickle->transform().localPosition().y, r.falls ? -7.0f : 0.0f, 1e-4f);
        seconds(3);
        EXPECT_NEAR(sickle->transform().localPosition().y, r.falls ? -7.0f : 0.0f, 1e-4f);
        trap->gameObject().SetActive(false);
    }
}

// Pre 0.5, delay 1, after 0.5: a volley of every entry each 2 s, the first
// 0.5 s after the first frame; a trap of another type never fires.
TEST_F(StageTrapsTest, AFiringTrapFiresAVolleyEveryCycleTheFirstAfterItsPreDelay) {
    auto* trap = MakeTrap<SC_Trap_Fire>(TYPE::TRAP_THORN_FIREING_02, {-10, 6});
    trap->firePreDelay = 0.5f;
    trap->fireDelay = 1;
    trap->fireAfterDelay = 0.5f;
    trap->fireTrapList = {{engine::data::TemplateRef(FIRE_OBJECT), 0},
                          {engine::data::TemplateRef(FIRE_OBJECT), 90}};
    auto* idle = MakeTrap<SC_Trap_Fire>(TYPE::TRAP_THORN_FIXED_01, {-20, 6});
    idle->fireTrapList = trap->fireTrapList;

    std::vector<int64_t> volleys;  // frames since the trap's first frame
    size_t shots = 0;
    for (int64_t frame = 1; frame <= 300; ++frame) {
        frames(1);
        const std::vector<SC_Trap_Fire_Object*> now = Shots(*trap);
        if (now.size() > shots) {
            volleys.push_back(frame);
            EXPECT_EQ(now.size() - shots, 2u);
            EXPECT_EQ(now[shots]->angle, 0);
            EXPECT_EQ(now[shots + 1]->angle, 90);
        }
        shots = now.size();
    }
    ASSERT_EQ(volleys.size(), 3u);
    EXPECT_NEAR(static_cast<double>(volleys[0]), 30, 1);
    EXPECT_NEAR(static_cast<double>(volleys[1] - volleys[0]), 120, 1);
    EXPECT_NEAR(static_cast<double>(volleys[2] - volleys[1]), 120, 1);
    EXPECT_TRUE(Shots(*idle).empty());
}

// Made at its trap's position, an object first steps along its angle (0 is
// up), then along twice the angle, as its own turn adds to the step; a
// changed speed factor applies from the next frame, also in flight.
TEST_F(StageTrapsTest, AFiredObjectStepsAlongItsAngleThenTwiceItAtTheRunsSpeedFactor) {
    constexpr float PI = 3.14159265f;
    float x = -40;
    for (float angle : {0.0f, 30.0f, 90.0f, -45.0f}) {
        SCOPED_TRACE(angle);
        x += 10;
        auto* trap = MakeTrap<SC_Trap_Fire>(TYPE::TRAP_THORN_FIXED_02, {x, 8});
        trap->fireTrapList = {{engine::data::TemplateRef(FIRE_OBJECT), angle}};
        trap->Fire();
        ASSERT_EQ(Shots(*trap).size(), 1u);
        engine::Transform& shot = Shots(*trap)[0]->transform();
        EXPECT_EQ(shot.position().x, x);
        EXPECT_EQ(shot.position().y, 8);

        std::vector<engine::Vec2> steps;
        engine::Vec3 last = shot.position();
        for (int i = 0; i < 8; ++i) {
            if (i == 5) battleMain->learnSkillRangedObjectSpeed = 2;
            frames(1);
            const engine::Vec3 now = shot.position();
            if (now.x != last.x || now.y != last.y) steps.push_back({now.x - last.x, now.y - last.y});
            last = now;
        }
        battleMain->learnSkillRangedObjectSpeed = 1;
        ASSERT_GE(steps.size(), 6u);
        const float a = angle * PI / 180, a2 = 2 * a;
        EXPECT_NEAR(steps[0].x, -std::sin(a) * 0.1f, 1e-4f);
        EXPECT_NEAR(steps[0].y, std::cos(a) * 0.1f, 1e-4f);
        const size_t fast = steps.size() - 3;  // the frames after the change
        for (size_t i = 1; i < steps.size(); ++i) {
            const float length = i >= fast ? 0.2f : 0.1f;
            EXPECT_NEAR(steps[i].x, -std::sin(a2) * length, 1e-4f) << i;
            EXPECT_NEAR(steps[i].y, std::cos(a2) * length, 1e-4f) << i;
        }
    }
}

// An object with two seconds of life goes on the first frame that finds its
// life at 0 or below.
TEST_F(StageTrapsTest, AFiredObjectIsGoneOnceItsLifeIsOut) {
    auto* trap = MakeTrap<SC_Trap_Fire>(TYPE::TRAP_THORN_FIXED_02, {-10, 8});
    trap->fireTrapList = {{engine::data::TemplateRef(FIRE_OBJECT), 0}};
    trap->Fire();
    Shots(*trap)[0]->objectLifeSec = 2;
    int64_t lived = 0;
    while (!Shots(*trap).empty() && lived < 200) {
        frames(1);
        ++lived;
    }
    EXPECT_GE(lived, 120);
    EXPECT_LE(lived, 122);
}

// dropDelay 4, dropMoveGoalSec 3: the warning falls from 0 s to 2 s; at 1 s
// the sound and the draws (scatter in x and y within 0.5, a start delay in
// [0, 1], a fall-time change in [-0.5, 0.5], a spin time in [2, 4]) for each
// rock; each falls linearly from its scattered start, then goes home; the
// next cycle starts at 4 s, and each rock keeps one spin.
TEST_F(StageTrapsTest, TheRockCycleLastsDropDelayWithItsDrawsInTheirRanges) {
    auto source = std::make_unique<RecordingRandom>();
    RecordingRandom* random = source.get();
    random->values = {0.2f, -0.1f, 0.25f, 0.5f, 3, -0.5f, 0.5f, 1, -0.5f, 2};
    engine::SetGeneralRandom(std::move(source));

    auto* trap = MakeTrap<SC_Trap_Drop>(TYPE::TRAP_ROCK_DROP_01, {-10, 25}, false);
    trap->dropDelay = 4;
    trap->dropMoveGoalSec = 3;
    engine::GameObject* rocks = scene().CreateGameObject("Rocks", &trap->gameObject());
    engine::Transform& rock1 = scene().CreateGameObject("Rock1", rocks)->transform();
    engine::Transform& rock2 = scene().CreateGameObject("Rock2", rocks)->transform();
    trap->dropTargetTransform = rocks;
    trap->dropEffectAnimation = Thorns(trap->gameObject());
    engine::Transform& warning = trap->dropEffectAnimation->transform();
    trap->gameObject().SetActive(true);
    const int64_t start = engine::Time::frameCount();
    // Steps on to `s` seconds after the activation.
    auto at = [&](double s) { seconds(s - static_cast<double>(engine::Time::frameCount() - start) / 60); };

    at(0.5);
    EXPECT_NEAR(warning.localPosition().y, -5, 0.2f);
    EXPECT_TRUE(random->ranges.empty());
    at(1.02);
    EXPECT_EQ(Heard(SOUND::SOUND_BRAMBLEKEEP_TRAP_DROP_ROCK), 1);
    ASSERT_EQ(random->ranges.size(), 10u);
    const RecordingRandom::Range want[] = {{-0.5f, 0.5f}, {-0.5f, 0.5f}, {0, 1}, {-0.5f, 0.5f}, {2, 4}};
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(random->ranges[i].min, want[i % 5].min) << i;
        EXPECT_EQ(random->ranges[i].max, want[i % 5].max) << i;
    }
    EXPECT_FLOAT_EQ(rock1.localPosition().x, 0.2f);
    EXPECT_FLOAT_EQ(rock1.localPosition().y, -0.1f) << "waiting out its start delay";
    EXPECT_FLOAT_EQ(rock2.localPosition().y, 0.5f);
    at(2.05);
    EXPECT_EQ(warning.localPosition().y, 0) << "home after its 2 s fall";
    at(3.0);  // rock 1: 1.75 s into 3.5 s; rock 2: 1 s into 2.5 s
    EXPECT_NEAR(rock1.localPosition().y, -0.1f + (-20 + 0.1f) * 0.5f, 0.2f);
    EXPECT_FLOAT_EQ(rock1.localPosition().x, 0.2f);
    EXPECT_NEAR(rock2.localPosition().y, 0.5f + (-20 - 0.5f) * 0.4f, 0.2f);
    EXPECT_NEAR(rock1.localRotation(), 365.0f * 2 / 3, 3) << "2 s into its 3 s spin";
    at(3.95);
    EXPECT_EQ(random->ranges.size(), 10u);
    at(4.5);
    EXPECT_NEAR(warning.localPosition().y, -5, 0.2f) << "the next cycle's warning falls";
    at(4.85);
    EXPECT_EQ(rock1.localPosition().y, 0) << "home after its fall";
    at(5.1);
    EXPECT_EQ(random->ranges.size(), 20u);
    EXPECT_EQ(Heard(SOUND::SOUND_BRAMBLEKEEP_TRAP_DROP_ROCK), 2);
    const size_t tweens = engine::TweenSystem::of(scene()).activeCount();
    at(9.1);
    EXPECT_EQ(random->ranges.size(), 30u);
    EXPECT_EQ(engine::TweenSystem::of(scene()).activeCount(), tweens) << "no spin piles up";
}

}  // namespace
