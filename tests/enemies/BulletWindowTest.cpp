// The attack window of each explosion type and the late pass that hits the
// victims: who is hit, how often, in which order and with what.
#include <gtest/gtest.h>

#include <vector>

#include "CombatObjectsFixture.h"

using namespace combat_test;

namespace {

class BulletWindowTest : public CombatObjectsTest {
  protected:
    // A bullet 4 wide (x -2 .. 2) at the floor fighters' height, fired now
    // by the owner at x -10 through an offset of 10.
    Bullet* Fire(EXPLOSION type, float waiting, float duration, int hitEffects = 0) {
        Bullet* b = MakeBullet(type, TRANSPORT::RETURNING, {4, 1}, hitEffects);
        b->waiting = waiting;
        b->duration = duration;
        owner->MoveRight();
        b->Init(owner, skill, nullptr);
        return b;
    }
    std::vector<int64_t> FramesOf(const LoggedFighter* f) const {
        std::vector<int64_t> out;
        for (const auto& h : f->hits) out.push_back(h.frame);
        return out;
    }

    std::shared_ptr<ActiveSkill> skill = Skill({10, 0}, {3, 1});
};

struct WindowRow {
    EXPLOSION type;
    std::vector<std::string> openingFrame;  // hit on the frame the window opens, in order
    std::vector<int64_t> bFrames;           // B's hits, in frames after the window opened
    size_t aHits, cHits;
};

class ExplosionWindows : public BulletWindowTest, public testing::WithParamInterface<WindowRow> {};

// B enters first and A second, both before the window opens (0.5 s after
// Init); C, created before both, enters 15 frames into a window of 1 s and
// stays. The pulse frames are float32 sums of 1/60 (12 of them reach 0.2,
// 6 reach 0.1; the first pulse counts from the frame after the opening one),
// and a pulse that falls on the window's last frame is shut at once.
TEST_P(ExplosionWindows, WhoIsHitHowOftenAndInWhichOrder) {
    const WindowRow& row = GetParam();
    LoggedFighter* c = Target("C", 20);
    LoggedFighter* a = Target("A", 24);
    LoggedFighter* b = Target("B", 28);
    for (LoggedFighter* f : {a, b, c}) f->knockback = false;  // no push out of the area
    frames(1);
    engine::Ref<Bullet> bullet = Fire(row.type, 0.5f, 1);
    const int64_t opens = engine::Time::frameCount() + 30;
    frames(5);
    MoveTo(b, 1.2f);
    frames(5);
    MoveTo(a, -1.2f);
    framesTo(opens + 14);
    MoveTo(c, 0);
    frames(80);

    std::vector<std::string> first;
    for (const LoggedHit& h : hitLog)
        if (h.frame == opens) first.push_back(h.name);
    EXPECT_EQ(first, row.openingFrame);
    std::vector<int64_t> bFrames;
    for (int64_t f : FramesOf(b)) bFrames.push_back(f - opens);
    EXPECT_EQ(bFrames, row.bFrames);
    EXPECT_EQ(a->hits.size(), row.aHits);
    EXPECT_EQ(c->hits.size(), row.cHits);
    if (row.cHits > 0) {
        EXPECT_GE(c->hits.front().frame, opens + 15);
    }
    EXPECT_FALSE(bullet) << "destroyed when the window ended";
}

const WindowRow kWindowRows[] = {
    {EXPLOSION::MOMENT, {"B"}, {0}, 0, 0},
    {EXPLOSION::MULTIPLE, {"B", "A"}, {0}, 1, 0},
    {EXPLOSION::TRAP, {"B"}, {0}, 0, 0},
    {EXPLOSION::BOMB, {"B", "A"}, {0}, 1, 1},
    {EXPLOSION::THORN, {"B", "A"}, {0}, 1, 1},
    {EXPLOSION::BLAZE, {"B", "A"}, {0, 13, 25, 37, 49}, 5, 3},
    {EXPLOSION::GAS, {"B", "A"}, {0, 7, 13, 19, 25, 31, 37, 43, 49, 55}, 10, 7},
};

std::string TypeName(const testing::TestParamInfo<WindowRow>& info) {
    const char* names[] = {"MOMENT", "MULTIPLE", "TRAP", "BOMB", "THORN", "BLAZE", "GAS"};
    return names[static_cast<int>(info.param.type)];
}

INSTANTIATE_TEST_SUITE_P(EveryType, ExplosionWindows, testing::ValuesIn(kWindowRows), TypeName);

// The task phase opens the window before the late pass of the same frame,
// and the next frame's task phase shuts it: one late pass sees it.
TEST_F(BulletWindowTest, AOneFrameWindowIsSeenByExactlyOneLatePass) {
    LoggedFighter* f = Target("F", 0);
    Bullet* bullet = Fire(EXPLOSION::MULTIPLE, 0, 1);
    EXPECT_FALSE(bullet->attack);
    frames(1);  // the fighter is listed by the physics step, the window opens, the late pass hits
    ASSERT_EQ(f->hits.size(), 1u);
    EXPECT_EQ(f->hits[0].frame, engine::Time::frameCount());
    EXPECT_TRUE(bullet->attack);
    frames(1);
    EXPECT_FALSE(bullet->attack);
    frames(70);
    EXPECT_EQ(f->hits.size(), 1u);
}

TEST_F(BulletWindowTest, ATrapWaitsForItsFirstVictimThenCloses) {
    LoggedFighter* first = Target("First", 20);
    LoggedFighter* second = Target("Second", 24);
    frames(1);
    engine::Ref<Bullet> bullet = Fire(EXPLOSION::TRAP, 0, 2);
    seconds(1);
    EXPECT_TRUE(bullet->attack) << "open with nobody inside";
    MoveTo(first, 0);
    frames(2);
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_FALSE(bullet->attack);
    MoveTo(second, 1.2f);
    frames(10);
    EXPECT_TRUE(second->hits.empty());
    EXPECT_TRUE(bullet) << "lives out its 2 s";
    seconds(1);
    EXPECT_FALSE(bullet);
}

TEST_F(BulletWindowTest, AThornHitsOncePerEntry) {
    LoggedFighter* stays = Target("Stays", 1.2f);
    LoggedFighter* steps = Target("Steps", -1.2f);
    frames(1);
    Fire(EXPLOSION::THORN, 0, 2);
    seconds(0.5);
    MoveTo(steps, -6);
    frames(3);
    MoveTo(steps, -1.2f);
    seconds(1);
    EXPECT_EQ(stays->hits.size(), 1u);
    EXPECT_EQ(steps->hits.size(), 2u);
}

TEST_F(BulletWindowTest, EachVictimIsHitWithTheBulletsOwnCopyOfItsOwnersStats) {
    LoggedFighter* a = Target("A", -1.2f);
    LoggedFighter* b = Target("B", 1.2f);
    LoggedFighter* c = Target("C", 0);
    for (LoggedFighter* v : {a, b, c}) v->FreezeGravity();  // they stay where the effects went
    owner->finalStat.damage = 40;
    owner->finalStat.moveSpeed = 5;
    frames(1);
    Bullet* bullet = Fire(EXPLOSION::MULTIPLE, 0.1f, 1, 2);
    owner->finalStat.damage = 99;  // copied at Init
    owner->MoveLeft();             // the bullet keeps its own facing
    seconds(0.2);

    for (LoggedFighter* v : {a, b, c}) {
        ASSERT_EQ(v->hits.size(), 1u) << v->gameObject().name();
        const auto& hit = v->hits[0];
        EXPECT_EQ(hit.stat, &bullet->stat);
        EXPECT_EQ(hit.damage, 40);
        EXPECT_EQ(hit.direction, DIRECTION::RIGHT);
        EXPECT_EQ(hit.velocity, (engine::Vec2{3, 1}));
        EXPECT_EQ(hit.attacker, owner);
        EXPECT_FALSE(hit.isInstantKill);
    }
    // Two hit effects for three victims: the first two victims get one each,
    // started for them and moved to the centre of their hit boxes.
    for (int i = 0; i < 2; ++i) {
        ActionEffect* e = bullet->hits[static_cast<size_t>(i)].get();
        Character* victim = i == 0 ? a : b;  // entered in one step: in the order of their hit boxes
        EXPECT_FALSE(e->IsCompleteAction());
        EXPECT_EQ(e->owner.get(), owner);
        EXPECT_EQ(e->target.get(), victim);
        EXPECT_EQ(e->skill, skill);
        const engine::Vec2 centre = victim->getHitCollider()->bounds().center();
        EXPECT_EQ(e->getThisTransform()->position(), (engine::Vec3{centre.x, centre.y, 0}));
        EXPECT_EQ(e->gameObject().parent(), effectPanel) << "a detached effect outlives its bullet";
    }
}

TEST_F(BulletWindowTest, ABulletWhoseOwnerHasGoneHitsNobody) {
    LoggedFighter* f = Target("F", 0);
    frames(1);
    engine::Ref<Bullet> bullet = Fire(EXPLOSION::BOMB, 0.2f, 0.5f, 1);
    frames(1);
    ASSERT_EQ(bullet->victims.size(), 1u);
    scene().Destroy(&owner->gameObject());
    seconds(1);
    EXPECT_TRUE(f->hits.empty());
    EXPECT_FALSE(bullet) << "its window still ends it";
}

TEST_F(BulletWindowTest, VictimsAreTheTargetSidesFightersListedOnceUntilTheyLeave) {
    struct Row {
        SKILL_TARGET_TYPE side;
        size_t listed;
    };
    // A two-layer mask never equals the one layer of a hit box: nobody.
    for (Row row : {Row{SKILL_TARGET_TYPE::TARGETING_ENEMY, 1}, Row{SKILL_TARGET_TYPE::TARGETING_ALLY, 0},
                    Row{SKILL_TARGET_TYPE::TARGETING_ALL, 0}, Row{SKILL_TARGET_TYPE::NONE_TARGET, 0}}) {
        SCOPED_TRACE(static_cast<int>(row.side));
        LoggedFighter* f = Target("F", 0);
        // A second hit box on the fighter: still listed once.
        f->gameObject().AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
        Bullet* b = MakeBullet(EXPLOSION::THORN);
        b->waiting = 5;
        owner->MoveRight();
        b->Init(owner, Skill({10, 0}, {}, row.side), nullptr);
        frames(2);
        EXPECT_EQ(b->victims.size(), row.listed);
        MoveTo(f, 8);
        frames(2);
        EXPECT_TRUE(b->victims.empty());
        scene().Destroy(&b->gameObject());
        scene().Destroy(&f->gameObject());
        frames(1);
    }
}

}  // namespace
