// The monster base: its record by kind, the hard chapter's scaling, the skill
// timer, the enemy extras of a hit (hit effect, instant kill, aggro, boss
// bar), a boss's skill draw and the order of the room's and the monster's
// own set-up.
#include <gtest/gtest.h>

#include <memory>

#include "core/QVConfig.h"
#include "enemies/Desperado_AI_Brain.h"
#include "engine/RandomSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UILabel.h"
#include "run/ChapterController.h"
#include "run/StageController.h"
#include "support/MonsterFixture.h"
#include "support/RunStreamScript.h"

namespace {

using testing_support::RunStreamScript;
using testing_support::TestBoss;
using testing_support::TestFighter;
using testing_support::TestWalker;
using T = Monster::MONSTER_TYPE;

class MonsterTest : public testing_support::MonsterRoomTest {
  protected:
    TestWalker* OfKind(T type) {
        auto* m = Spawn<TestWalker>("Monster", {0, 5});
        m->monsterType = type;
        m->Init(66666);
        return m;
    }
};

TEST_F(MonsterTest, InitCopiesTheKindsRecordAndAnUnlistedKindGetsItsOwnDefault) {
    TestWalker* fairy = OfKind(T::CHAPTER_01_FOREST_FAILRY);
    EXPECT_EQ(fairy->finalStat.damage, QVConfig::CHAPTER_01_FOREST_FAILEY_STAT.damage);
    EXPECT_EQ(fairy->finalStat.maxHP, QVConfig::CHAPTER_01_FOREST_FAILEY_STAT.maxHP);
    EXPECT_EQ(OfKind(T::CHAPTER_02_BOSS_SPECTER)->finalStat.damage,
              QVConfig::CHAPTER_02_BOSS_SPECTER_STAT.damage);

    TestWalker* none = OfKind(static_cast<T>(0));
    TestWalker* other = OfKind(static_cast<T>(999));
    for (TestWalker* m : {none, other}) {
        EXPECT_EQ(m->finalStat.damage, QVConfig::MONSTER_DEFAULT_STAT.damage);
        EXPECT_EQ(m->finalStat.hp, QVConfig::MONSTER_DEFAULT_STAT.maxHP);
        EXPECT_TRUE(m->isLive);
        EXPECT_EQ(m->state, SkillSystem::ActiveSkillSkills::None);
    }
    none->finalStat.hp = 1;
    EXPECT_EQ(other->finalStat.hp, QVConfig::MONSTER_DEFAULT_STAT.maxHP) << "each its own copy";
    EXPECT_EQ(QVConfig::MONSTER_DEFAULT_STAT.hp, QVConfig::MONSTER_DEFAULT_STAT.maxHP)
        << "the table untouched";
}

// The blue slime's record has damage 10 and 2000 hit points.
TEST_F(MonsterTest, OnlyTheFourthChapterScalesAndASecondInitScalesOnce) {
    ASSERT_EQ(QVConfig::CHAPTER_01_BLUE_SLIME_STAT.damage, 10);
    ASSERT_EQ(QVConfig::CHAPTER_01_BLUE_SLIME_STAT.maxHP, 2000);
    struct Case {
        int32_t chapter;
        float damage, maxHP;
    };
    for (const Case c : {Case{3, 20, 3000}, Case{2, 10, 2000}, Case{7, 10, 2000}, Case{0, 10, 2000}}) {
        profile().setSelectedChapter(c.chapter);
        TestWalker* m = OfKind(T::CHAPTER_01_BLUE_SLIME);
        m->finalStat.hp = 5;
        m->Init(77777);
        EXPECT_EQ(m->finalStat.damage, c.damage) << "chapter " << c.chapter;
        EXPECT_EQ(m->finalStat.maxHP, c.maxHP) << "chapter " << c.chapter;
        EXPECT_EQ(m->finalStat.hp, c.maxHP) << "chapter " << c.chapter;
    }
}

TEST_F(MonsterTest, ADeadMonsterStaysDeadThroughALaterInit) {
    TestWalker* m = OfKind(T::CHAPTER_01_BLUE_SLIME);
    m->Dead();
    m->Init(66666);
    EXPECT_FALSE(m->isLive);
    EXPECT_EQ(m->finalStat.hp, 0);
    EXPECT_EQ(PictureOf(m)->name, "dead");
}

// A boss's body stays where it fell, on the floor, but no longer stands in
// the living's way; a common monster's (which fades away) keeps its layer.
TEST_F(MonsterTest, ADeadBossLiesOnTheFloorWhereTheLivingPassThroughIt) {
    Floor("Ground", {0, -0.5f}, {40, 1});
    TestBoss* boss = Spawn<TestBoss>("Boss", {0, StandingOn(0)});
    TestWalker* common = Spawn<TestWalker>("Common", {4, StandingOn(0)});
    seconds(0.5f);
    const engine::PhysicsWorld& world = engine::PhysicsWorld::of(scene());
    const int32_t standing = boss->gameObject().layer();
    ASSERT_TRUE(world.layersCollide(standing, ENEMY_HIT_LAYER));
    boss->Dead();
    common->Dead();
    seconds(1);
    const int32_t lying = boss->gameObject().layer();
    EXPECT_FALSE(world.layersCollide(lying, ENEMY_HIT_LAYER)) << "the monsters pass through it";
    EXPECT_FALSE(world.layersCollide(lying, ALLY_HIT_LAYER)) << "and the hero";
    EXPECT_TRUE(world.layersCollide(lying, Monster::MAP_LAYER));
    EXPECT_NEAR(Y(boss), StandingOn(0), 0.05f) << "the body stays on the floor";
    EXPECT_EQ(common->gameObject().layer(), standing);
}

// Frames of 0.2 s: 0.3 gives 0.1, then exactly 0.
TEST_F(MonsterTest, TheSkillTimerRunsDownToExactlyZero) {
    TestWalker* m = Spawn<TestWalker>("Monster", {0, 5});
    m->skillTimer = 0.3f;
    scene().Step(0.2f);
    EXPECT_FLOAT_EQ(m->skillTimer, 0.1f);
    scene().Step(0.2f);
    EXPECT_EQ(m->skillTimer, 0.0f);
    scene().Step(0.2f);
    EXPECT_EQ(m->skillTimer, 0.0f);
}

TEST_F(MonsterTest, ValidationClampsANegativeTimer) {
    TestWalker* m = Spawn<TestWalker>("Monster", {0, 5});
    m->skillTimer = -1;
    m->resurrection = -2;
    m->OnValidate();
    EXPECT_EQ(m->skillTimer, 0);
    EXPECT_EQ(m->resurrection, 0);
}

// Draws in a hit: the instant-kill test (when it draws), then the pipeline's
// miss and critical rolls. The monster takes the attacker's damage 10 of 100
// hit points unless killed outright.
TEST_F(MonsterTest, InstantKillTable) {
    struct Case {
        const char* name;
        bool learned;
        float hp;
        float addInstantDeath;
        bool leader;
        float draw;  // the instant-kill draw, when one is made
        size_t draws;
        bool killed;
    };
    const Case cases[] = {
        {"learned, unhurt, 0.05 kills", true, 100, 0, false, 0.05f, 3, true},
        {"learned, unhurt, 0.0501 does not", true, 100, 1, false, 0.0501f, 3, false},
        {"at 20 %, a draw at the attacker's rate kills", false, 20, 0.3f, false, 0.3f, 3, true},
        {"at 20 %, a draw above it does not", false, 20, 0.3f, false, 0.31f, 3, false},
        {"at 20.1 %, nothing is drawn", false, 20.1f, 1, false, 0, 2, false},
        {"learned, hurt, the attacker's rate", true, 10, 0.3f, false, 0.2f, 3, true},
        {"a boss is never killed outright", true, 100, 1, true, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battleMain->learnSkill_InstantKill = c.learned;
        TestWalker* m = Spawn<TestWalker>("Monster", {0, 5});
        m->isLeader = c.leader;
        m->finalStat.hp = c.hp;
        Stat attacker = FIGHTER_STAT;
        attacker.addInstantDeath = c.addInstantDeath;

        RunStreamScript stream;
        if (c.draws == 3) stream.Push(c.draw);
        stream.Push(0.5f).Push(0.5f);  // a hit, not critical
        m->Hit(attacker, ObjectBody::DIRECTION::RIGHT, {0, 0}, nullptr, false);

        EXPECT_EQ(stream.draws().size(), c.draws);
        EXPECT_EQ(!m->isLive, c.killed);
        EXPECT_EQ(m->hits.size(), 1u);
        EXPECT_EQ(attacker.damage, 10) << "the attacker's record is left as it was";
        if (!c.killed) {
            EXPECT_FLOAT_EQ(m->finalStat.hp, c.hp - 10);
        }
    }
}

// One area blow, one record for every victim: an outright kill of one uses a
// copy and leaves the others the attacker's own damage.
TEST_F(MonsterTest, AnInstantKillInAnAreaHitLeavesTheSharedRecordAlone) {
    Floor("Ground", {0, -0.5f}, {40, 1});
    TestFighter* hero = Hero({0, StandingOn(0)}, FIGHTER_STAT);
    ActiveSkill blow = testing_support::MeleeSkill();
    blow.TargetType = SkillSystem::SKILL_TARGET_TYPE::TARGETING_ALL_ENEMY;
    blow.skillAreaSize = 6;
    blow.skillOffset = {2, 0};
    hero->direction = ObjectBody::DIRECTION::RIGHT;
    hero->finalStat.addInstantDeath = 0.5f;
    std::vector<TestWalker*> monsters;
    for (int i = 0; i < 3; ++i) {
        monsters.push_back(Spawn<TestWalker>("Monster", {1.0f + static_cast<float>(i), StandingOn(0)}));
        monsters.back()->finalStat.hp = 20;  // at 20 %: the attacker's rate is drawn
    }
    frames(1);

    RunStreamScript stream;
    stream.Push(0.1f).Push(0.5f).Push(0.5f);                              // the first victim: killed outright
    for (int i = 0; i < 2; ++i) stream.Push(1.0f).Push(0.5f).Push(0.5f);  // the others: not
    ASSERT_TRUE(hero->IsHitting(&blow));
    int killed = 0;
    for (TestWalker* m : monsters) {
        ASSERT_EQ(m->hits.size(), 1u);
        EXPECT_EQ(m->hits[0].damage, 10);
        EXPECT_EQ(m->hits[0].stat, monsters[0]->hits[0].stat) << "one record shared";
        if (m->isLive)
            EXPECT_EQ(m->finalStat.hp, 10);
        else
            ++killed;
    }
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(hero->finalStat.damage, 10);
}

TEST_F(MonsterTest, AHitShowsTheEffectAndMakesTheAttackerTheBrainsTarget) {
    TestFighter* hero = Hero({-3, 5});
    TestWalker* m = Spawn<TestWalker>("Monster", {0, 5});
    auto* brain = Brain<Desperado_AI_Brain>(m);
    const int32_t before = battleMain->hitEffectCount;

    m->Hit(FIGHTER_STAT, ObjectBody::DIRECTION::LEFT, {0, 0}, nullptr, false);
    EXPECT_EQ(battleMain->hitEffectCount, before + 1);
    EXPECT_FALSE(brain->target) << "an effect without an attacker aggroes nobody";

    m->Hit(FIGHTER_STAT, ObjectBody::DIRECTION::LEFT, {0, 0}, hero, false);
    EXPECT_EQ(brain->target.get(), hero);
    EXPECT_EQ(battleMain->hitEffectCount, before + 2);

    // Invincible or dead: no effect, no draw, no new target.
    brain->target = nullptr;
    m->invincibleStatus = Character::INVINCIBLE_STATUS::SKILL;
    RunStreamScript stream;
    m->Hit(FIGHTER_STAT, ObjectBody::DIRECTION::LEFT, {0, 0}, hero, false);
    m->invincibleStatus = Character::INVINCIBLE_STATUS::NONE;
    m->Dead();
    m->Hit(FIGHTER_STAT, ObjectBody::DIRECTION::LEFT, {0, 0}, hero, false);
    EXPECT_EQ(battleMain->hitEffectCount, before + 2);
    EXPECT_TRUE(stream.draws().empty());
    EXPECT_FALSE(brain->target);
}

TEST_F(MonsterTest, ABossKeepsItsTargetShowsNoEffectAndItsBarFollowsEachHit) {
    auto* label = scene().CreateGameObject("Label_BossHP")->AddComponent<engine::UILabel>();
    battleMain->Label_BossHP = label;
    TestFighter* hero = Hero({-3, 5});
    TestFighter* other = Hero({3, 5});
    TestBoss* boss = Spawn<TestBoss>("Boss", {0, 5});
    auto* brain = Brain<Desperado_AI_Brain>(boss);
    brain->target = other;
    const int32_t before = battleMain->hitEffectCount;

    RunStreamScript stream;
    stream.Push(0.5f).Push(0.5f);
    boss->Hit(FIGHTER_STAT, ObjectBody::DIRECTION::LEFT, {0, 0}, hero, false);
    EXPECT_EQ(label->text, "90 / 100");
    EXPECT_EQ(brain->target.get(), other);
    EXPECT_EQ(battleMain->hitEffectCount, before);

    boss->Dead();
    boss->Hit(FIGHTER_STAT, ObjectBody::DIRECTION::LEFT, {0, 0}, hero, false);
    EXPECT_EQ(label->text, "0 / 100") << "a boss's bar is refreshed even by a hit it ignores";
}

// The skill number comes from the general source in every frame the timer is
// 0, never from the run's stream; a running timer keeps the last one.
TEST_F(MonsterTest, ABossDrawsItsSkillNumberEveryReadyFrame) {
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    engine::ScriptedRandomSource* general = scripted.get();
    engine::SetGeneralRandom(std::move(scripted));
    TestBoss* boss = Spawn<TestBoss>("Boss", {0, 5});
    TestWalker* common = Spawn<TestWalker>("Monster", {3, 5});
    RunStreamScript stream;

    general->pushInt(2);
    general->pushInt(3);
    frames(1);
    EXPECT_EQ(boss->testSkill, 2);
    frames(1);
    EXPECT_EQ(boss->testSkill, 3);
    boss->skillTimer = 1;
    general->pushInt(1);
    frames(1);
    EXPECT_EQ(boss->testSkill, 3);
    EXPECT_EQ(general->queuedInts(), 1u);
    EXPECT_EQ(common->testSkill, 0);
    EXPECT_TRUE(stream.draws().empty());
    engine::SetGeneralRandom(nullptr);
}

// A monster that sets itself up before its first frame, as the infantry does.
class StartingWalker : public TestWalker {
  public:
    void Start() override {
        TestWalker::Start();
        InitAtStart();
    }
};

// The room sets its monsters up as it starts them (Init 66666) and its
// helmet hit follows at once; the monster's own start comes later, before
// its first frame, and must not heal a hurt monster or revive a counted death.
class MonsterSetUpOrderTest : public MonsterTest {
  protected:
    void SetUp() override {
        MonsterTest::SetUp();
        hero = Fighter<SC_Hero>("Hero", {-5, 5}, Side::Ally, HERO_STAT);
        hero->finalStat = HERO_STAT;
        hero->finalStat.damage = 100;
        battleMain->scHero = hero;

        engine::GameObject* chainObject = scene().CreateGameObject("Chapter");
        chainObject->SetActive(false);  // the chain's own frame is not under test
        chain = chainObject->AddComponent<ChapterController>();
        battleMain->chapterController = chain;

        engine::GameObject* root = scene().CreateGameObject("Room");
        root->SetActive(false);
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* o = scene().CreateGameObject("Monster_" + std::to_string(i), root);
            o->SetActive(false);
            o->setLayer(ENEMY_HIT_LAYER);
            o->transform().setLocalPosition({2.0f * static_cast<float>(i), 5, 0});
            o->AddComponent<engine::Rigidbody2D>();
            o->AddComponent<engine::CapsuleCollider2D>()->size = FIGHTER_SIZE;
            o->AddComponent<testing_support::RecordedAnimation>();
            auto* m = o->AddComponent<StartingWalker>();
            m->monsterType = T::CHAPTER_01_BLUE_SLIME;  // 2000 hit points
            monsters.push_back(m);
        }
        room = root->AddComponent<StageController>();
        root->SetActive(true);
        chain->targetChapterStageList.emplace_back(room);
        chain->nowStage = 0;
        hero->finalStat.addRangeRandomAttackTargetHitCount = 1;  // the first monster only
    }

    SC_Hero* hero = nullptr;
    ChapterController* chain = nullptr;
    StageController* room = nullptr;
    std::vector<StartingWalker*> monsters;
};

TEST_F(MonsterSetUpOrderTest, TheStartAfterTheRoomsSetUpKeepsTheHelmetsDamage) {
    hero->finalStat.addAgrroRangeRandomAttackFireDamage = 5;  // 500 of the hero's damage 100
    room->StartStage(true);
    ASSERT_FLOAT_EQ(monsters[0]->finalStat.hp, 1500);
    frames(1);  // the monsters' own start
    EXPECT_FLOAT_EQ(monsters[0]->finalStat.hp, 1500);
    EXPECT_FLOAT_EQ(monsters[1]->finalStat.hp, 2000);
    EXPECT_TRUE(monsters[1]->isSetUp());
}

TEST_F(MonsterSetUpOrderTest, AMonsterTheHelmetKilledStaysDeadAndCounted) {
    hero->finalStat.addAgrroRangeRandomAttackFireDamage = 50;  // 5000
    room->StartStage(true);
    ASSERT_FALSE(monsters[0]->isLive);
    ASSERT_EQ(room->iEnemyTotalCount, 1);
    frames(1);
    EXPECT_FALSE(monsters[0]->isLive);
    EXPECT_EQ(monsters[0]->finalStat.hp, 0);
    EXPECT_EQ(room->iEnemyTotalCount, 1);
    EXPECT_TRUE(monsters[1]->isLive);
}

// A monster that no room set up (placed on its own) sets itself up at its start.
TEST_F(MonsterTest, AMonsterNoRoomSetUpSetsItselfUpAtItsStart) {
    engine::GameObject* o = scene().CreateGameObject("Lone");
    o->setLayer(ENEMY_HIT_LAYER);
    o->AddComponent<engine::Rigidbody2D>();
    o->AddComponent<engine::CapsuleCollider2D>()->size = FIGHTER_SIZE;
    auto* m = o->AddComponent<StartingWalker>();
    m->monsterType = T::CHAPTER_01_BLUE_SLIME;
    EXPECT_FALSE(m->isSetUp());
    frames(1);
    EXPECT_TRUE(m->isLive);
    EXPECT_EQ(m->finalStat.hp, 2000);
}

}  // namespace
