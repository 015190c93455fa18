#pragma once
// Headless rooms for the bosses' tests: a floor, the general random source
// scripted so that each test forces the attack it wants (the index it
// queues), and the records, effects and bullet templates a boss's template
// would give it. The first chapter's bosses fight in BossRoomTest, the
// chapter-two bosses in ChapterTwoBossTest (a wider floor, records that
// reach across the room, bullets that stay put and never open their window).
//
//   auto* ent = Boss<Boss_Ent>("Ent");
//   EXPECT_TRUE(Engage(ent, 2, hero));  // draws skill number 2, then the gate
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/SkillSkills.h"
#include "enemies/ActionEffect.h"
#include "enemies/Bullet.h"
#include "engine/RandomSource.h"
#include "engine/templates/ObjectTemplate.h"
#include "support/MonsterFixture.h"

namespace boss_test {

using Skill = SkillSystem::ActiveSkillSkills;
using testing_support::RecordedAnimation;
using testing_support::TestFighter;

// An attack effect that keeps every show it was asked for.
class RecordedEffect : public ActionEffect {
  public:
    struct Show {
        int64_t order;             // counts the shows of every recorded effect
        const ActiveSkill* skill;  // null: shown without a record
    };
    std::vector<Show> shows;
    void Init(Character* by, std::shared_ptr<const ActiveSkill> forSkill, Character* aimedAt) override {
        shows.push_back({++showCount, forSkill.get()});
        ActionEffect::Init(by, std::move(forSkill), aimedAt);
    }
    static inline int64_t showCount = 0;
};

// What both rooms share: the scripted general source and the clip readers.
class ScriptedBossTest : public testing_support::MonsterRoomTest {
  protected:
    void SetUp() override {
        MonsterRoomTest::SetUp();
        auto source = std::make_unique<engine::ScriptedRandomSource>();
        draws = source.get();
        engine::SetGeneralRandom(std::move(source));
    }
    void TearDown() override {
        engine::SetGeneralRandom(nullptr);
        MonsterRoomTest::TearDown();
    }

    // The clips the fighter was asked for, in order, from the `from`-th on.
    static std::vector<std::string> Clips(Character* c, size_t from = 0) {
        std::vector<std::string> names;
        const auto& plays = PictureOf(c)->plays;
        for (size_t i = from; i < plays.size(); ++i) names.push_back(plays[i].name);
        return names;
    }
    static size_t ClipCount(Character* c) { return PictureOf(c)->plays.size(); }
    // The frame in which the clip was last started; -1 when never.
    static int64_t ClipFrame(Character* c, const std::string& clip) {
        int64_t at = -1;
        for (const auto& p : PictureOf(c)->plays)
            if (p.name == clip) at = p.frame;
        return at;
    }
    // Frames in which the clip was started.
    static std::vector<int64_t> Plays(Character* c, const std::string& clip) {
        std::vector<int64_t> at;
        for (const RecordedAnimation::Play& p : PictureOf(c)->plays)
            if (p.name == clip) at.push_back(p.frame);
        return at;
    }

    engine::ScriptedRandomSource* draws = nullptr;
};

class BossRoomTest : public ScriptedBossTest {
  protected:
    // The boss's stats: attacks 1 s apart, a jump holds the next attack 2 s.
    static constexpr float ATTACK_SPEED = 1;
    static constexpr float MOVE_SPEED = 2;

    void SetUp() override {
        ScriptedBossTest::SetUp();
        Floor("Ground", {0, -0.5f}, {80, 1});  // top at y 0
        // Fighters pass through each other: a leap lands where it is aimed.
        world().ignoreLayerCollision(ALLY_HIT_LAYER, ENEMY_HIT_LAYER);
    }

    // A leader facing right on the ground at x 0, given its template's
    // values by `setup`, then settled (its start has run, it stands).
    template <class B>
    B* Boss(const std::string& name, const std::function<void(B&)>& setup = nullptr) {
        B* b = Spawn<B>(name, {0, StandingOn(0)});
        b->isLeader = true;
        if (setup) setup(*b);
        frames(3);
        return b;
    }
    // The late pass of the next frame draws `number`; then the brain's call.
    bool Engage(Monster* boss, int32_t number, Character* target) {
        draws->pushInt(number);
        frames(1);
        return boss->CanUseSkill(target, nullptr);
    }

    // A blow in front (MeleeSkill) answering to `id`.
    static ActiveSkill Record(Skill id, float hitDelay = 0.3f, float restDelay = 0.6f) {
        ActiveSkill s = testing_support::MeleeSkill(hitDelay, restDelay);
        s.skill_ID = static_cast<int32_t>(id);
        return s;
    }
    // A leap at the target: up at 8 units a second; it reaches and, on
    // landing, hurts whoever is within 5 units.
    static ActiveSkill Leap(Skill id, float hitDelay = 0.1f, float restDelay = 0.3f) {
        ActiveSkill s = Record(id, hitDelay, restDelay);
        s.skillOffset = {0, 0};
        s.skillAreaSize = 10;
        s.momentumVelocity = {1, 8};
        return s;
    }

    // An effect on a child of the boss, shown briefly; kept in `effects`.
    RecordedEffect* Effect(Monster* boss, const std::string& name) {
        engine::GameObject* o = scene().CreateGameObject(name, &boss->gameObject());
        auto* e = o->AddComponent<RecordedEffect>();
        e->duration = 0.1f;
        effects.push_back(e);
        return e;
    }
    std::vector<RecordedEffect*> effects;
    // The shows of `effects` in the order they came: "name" without a record, "name+" with it.
    std::vector<std::string> Shows() const {
        std::vector<std::pair<int64_t, std::string>> all;
        for (RecordedEffect* e : effects)
            for (const RecordedEffect::Show& s : e->shows)
                all.emplace_back(s.order, e->gameObject().name() + (s.skill ? "+" : ""));
        std::sort(all.begin(), all.end());
        std::vector<std::string> names;
        for (auto& [order, name] : all) names.push_back(name);
        return names;
    }

    struct Shot {
        int64_t frame;
        std::string path;
        engine::Ref<Bullet> bullet;
    };
    std::vector<Shot> shots;  // every bullet made from BulletTemplate's templates
    std::vector<std::string> Shots() const {
        std::vector<std::string> paths;
        for (const Shot& s : shots) paths.push_back(s.path);
        return paths;
    }
    // A bullet that stays where it is put and lasts, under `path`; each copy made is kept in `shots`.
    void BulletTemplate(const std::string& path) {
        engine::TemplateFactory make = engine::ObjectTemplate(path)
                                           .add<engine::Rigidbody2D>()
                                           .add<engine::BoxCollider2D>()
                                           .add<Bullet>([](Bullet& b) {
                                               b.transportType = Bullet::BULLET_TRANSPORT_TYPE::RETURNING;
                                               b.explosionType = Bullet::BULLET_EXPLOSION_TYPE::THORN;
                                               b.duration = 5;
                                           })
                                           .factory();
        scene().registerTemplate(path, [this, make, path](engine::Scene& s, engine::GameObject* parent) {
            engine::GameObject* o = make(s, parent);
            shots.push_back({engine::Time::frameCount(), path, o->GetComponent<Bullet>()});
            return o;
        });
    }

    // Puts a fighter at x on the ground, at once (a standing fighter would stay with its floor).
    static void MoveTo(Character* f, float x) {
        f->getThisTransform()->setPosition({x, StandingOn(0), 0});
        f->isContactMoveObject = false;
    }
    static float VelocityX(Character* c) { return c->getThisRigidbody2D()->velocity().x; }
    // Frames until the boss is free again.
    int64_t FramesUntilFree(Monster* boss, int64_t limit = 600) {
        const int64_t start = engine::Time::frameCount();
        framesUntil([&] { return boss->state == Skill::None; }, limit);
        return engine::Time::frameCount() - start;
    }

    // One attack of a boss's skill table and what it must do.
    struct AttackRow {
        int32_t number;                  // the skill number drawn
        Skill id;                        // `state` while it runs
        float timer;                     // skillTimer as it starts
        std::vector<std::string> clips;  // the last clips, up to the return to idle
        size_t heroHits;
        std::vector<std::string> shows;  // as Shows() gives them
        std::vector<std::string> shots;  // as Shots() gives them
    };
    // The row's attack forced on a boss fresh from `make`, run to its end.
    void CheckAttack(const AttackRow& row, const std::function<Monster*()>& make,
                     testing_support::TestFighter* hero) {
        SCOPED_TRACE(row.clips.front());
        effects.clear();
        shots.clear();
        Monster* boss = make();
        const size_t hits = hero->hits.size();
        ASSERT_TRUE(Engage(boss, row.number, hero));
        EXPECT_EQ(boss->state, row.id);
        EXPECT_EQ(boss->skillTimer, row.timer);
        FramesUntilFree(boss);
        EXPECT_EQ(Clips(boss, ClipCount(boss) - row.clips.size()), row.clips);
        EXPECT_EQ(hero->hits.size() - hits, row.heroHits);
        EXPECT_EQ(Shows(), row.shows);
        EXPECT_EQ(Shots(), row.shots);
        scene().DestroyImmediate(&boss->gameObject());
    }
};

// The chapter-two bosses' room: a wide floor with its top at y 0, a hero-side
// fighter to aim at, records that reach anyone in the room, bullet templates
// registered in code and free attack effects.
class ChapterTwoBossTest : public ScriptedBossTest {
  protected:
    // damage 30, 6000 hit points, attacks 1 s apart, moves 2 units a second.
    static constexpr Stat BOSS_STAT{30, 6000, 0, 0, 0, 1, 2, 0, 0};

    void SetUp() override {
        ScriptedBossTest::SetUp();
        Floor("Ground", {0, -0.5f}, {200, 1});
    }

    // A fresh room, for a test that runs its cases one after another.
    void Restart() {
        TearDown();
        SetUp();
    }

    // A record of `id` whose area (a circle of 60 on the hero's side) reaches across the room.
    static ActiveSkill Record(Skill id, float hitDelay = 0.2f, float restDelay = 0.5f) {
        ActiveSkill s;
        s.skill_ID = static_cast<int32_t>(id);
        s.TargetType = SkillSystem::SKILL_TARGET_TYPE::TARGETING_ALLY;
        s.skillAreaType = ActiveSkill::SKILL_AREA_TYPE::CIRCLE_ALL;
        s.skillAreaSize = 60;
        s.hitDelay = hitDelay;
        s.restDelay = restDelay;
        return s;
    }

    // A bullet template at `path` that stays where it is fired and never opens
    // its window; the copies are named after the path.
    engine::data::TemplateRef BulletTemplate(const std::string& path, engine::Vec2 collider = {1, 1}) {
        scene().registerTemplate(path, [path, collider](engine::Scene& s, engine::GameObject* parent) {
            engine::GameObject* o = s.CreateGameObject(path, parent);
            o->AddComponent<engine::Rigidbody2D>();
            o->AddComponent<engine::BoxCollider2D>()->size = collider;
            auto* b = o->AddComponent<Bullet>();
            b->transportType = Bullet::BULLET_TRANSPORT_TYPE::RETURNING;
            b->waiting = 100;
            return o;
        });
        return engine::data::TemplateRef(path);
    }
    // The copies of a bullet template under the effect panel, in the order they were fired.
    std::vector<Bullet*> Fired(const std::string& path) const {
        std::vector<Bullet*> out;
        for (Bullet* b : effectPanel->GetComponentsInChildren<Bullet>(true))
            if (b->gameObject().name() == path) out.push_back(b);
        return out;
    }

    // A free, hidden attack effect under `parent`, with a trigger box of `collider` when given.
    ActionEffect* Effect(engine::GameObject& parent, const std::string& name, engine::Vec2 collider = {},
                         engine::Vec2 offset = {}) {
        engine::GameObject* o = scene().CreateGameObject(name, &parent);
        o->SetActive(false);
        if (collider.x > 0) o->AddComponent<engine::BoxCollider2D>()->size = collider;
        auto* e = o->AddComponent<ActionEffect>();
        e->offset = offset;
        e->duration = 5;  // still shown when a test looks after the attack
        return e;
    }

    // Queues the index the boss's next draw returns and lets one frame draw it.
    void Force(int32_t index) {
        draws->pushInt(index);
        frames(1);
    }
};

}  // namespace boss_test
