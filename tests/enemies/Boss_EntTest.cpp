// The tree boss on a headless floor, each attack forced by the scripted
// skill draw: clips, waits, hits, the timer and the return to idle; the
// stand-still during attacks; the tentacle on the floor under the target; the
// beam it carries.
#include "enemies/Boss_Ent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/data/DataLibrary.h"
#include "support/TempDirectory.h"

namespace {

using namespace boss_test;
using engine::Vec2;
using engine::Vec3;
using testing_support::TestFighter;

// Puts a hero at x 1, within reach of the boss, and keeps it as the shared target. Tests make
// their own boss through Ent, so they can change its records first.
class Boss_EntTest : public BossRoomTest {
  protected:
    void SetUp() override {
        BossRoomTest::SetUp();
        hero = Hero({1, StandingOn(0)});
    }
    // The setup callback runs after the four default records are assigned, so it can replace a
    // whole record or adjust one field of it.
    Boss_Ent* Ent(const std::function<void(Boss_Ent&)>& setup = nullptr) {
        return Boss<Boss_Ent>("Ent", [&](Boss_Ent& e) {
            e.attackSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
            e.tentacleSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02);
            e.downAttackSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03);
            e.beamSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE);
            if (setup) setup(e);
        });
    }
    // Looks at the panel's direct children and skips those without a Bullet, such as the warning
    // marker. The result is a separate list, so a caller may destroy the bullets while walking
    // through it.
    std::vector<Bullet*> BulletsUnderThePanel() const {
        std::vector<Bullet*> found;
        for (const auto& o : effectPanel->children())
            if (Bullet* b = o->GetComponent<Bullet>()) found.push_back(b);
        return found;
    }
    TestFighter* hero = nullptr;
};

// One boss and one hero go through the four attacks in turn, so a row also shows that the attack
// before it left the boss free to start again.
TEST_F(Boss_EntTest, EachAttackPlaysItsClipsDeliversAfterTheHitDelayAndReturnsToIdle) {
    struct Row {
        int number;
        Skill id;
        std::vector<std::string> clips;
        size_t heroHits;
    };
    const Row rows[] = {
        {0, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01, {"attack1", "idle"}, 1},
        // Without marker and tentacle only the clip and the waits remain.
        {1, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02, {"attack2", "idle"}, 0},
        {2, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03, {"down_attack2_1", "down_attack2_2", "idle"}, 1},
        {3, Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE, {"beam_attack1", "idle"}, 0},
    };
    Boss_Ent* ent = Ent();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clips.front());
        // The previous attack set the timer, and a running timer would keep this one from
        // starting.
        ent->skillTimer = 0;
        // Clips and hits pile up over the rows; these counts mark where this row's own begin.
        const size_t clips = ClipCount(ent), hits = hero->hits.size();
        ASSERT_TRUE(Engage(ent, row.number, hero));
        const int64_t start = engine::Time::frameCount();
        EXPECT_EQ(ent->state, row.id);
        EXPECT_EQ(ent->skillTimer, ATTACK_SPEED);

        // At 60 frames a second: 0.3 * 60 = 18 frames to the hit, then 0.6 * 60 = 36 of rest, 54
        // together.
        EXPECT_EQ(FramesUntilFree(ent), 54) << "hit delay 0.3 s, rest 0.6 s";
        EXPECT_EQ(Clips(ent, clips), row.clips);
        // An assertion rather than an expectation, because reading the last hit of an empty list
        // would be undefined.
        ASSERT_EQ(hero->hits.size() - hits, row.heroHits);
        if (row.heroHits) {
            EXPECT_EQ(hero->hits.back().frame - start, 18);
        }
    }
}

TEST_F(Boss_EntTest, InReachWithTheTimerRunningItStopsAndDoesNotAttack) {
    Boss_Ent* ent = Ent();
    ent->MoveRight(2);
    ent->skillTimer = 0.5f;
    draws->pushInt(0);
    // True here means that the target is in reach, not that an attack began; the state tells that,
    // and it stays None while the timer runs.
    EXPECT_TRUE(ent->CanUseSkill(hero, nullptr));
    EXPECT_EQ(ent->state, Skill::None);
    EXPECT_EQ(VelocityX(ent), 0);
    EXPECT_EQ(PictureOf(ent)->name, "idle");
    // Out of reach nothing is stopped or started.
    MoveTo(hero, 6);
    // With the timer at 0, distance is the one thing left that can hold the attack back.
    ent->skillTimer = 0;
    ent->MoveRight(2);
    EXPECT_FALSE(Engage(ent, 0, hero));
    EXPECT_EQ(PictureOf(ent)->name, "walk");
}

TEST_F(Boss_EntTest, DuringAnAttackItNeitherWalksNorTurnsNorStops) {
    Boss_Ent* ent = Ent([](Boss_Ent& e) { e.attackSkill.skillAreaSize = 10; });  // reaches behind it too
    ASSERT_TRUE(Engage(ent, 0, hero));
    // Outside an attack these two calls would turn the boss and put it back to idle; here
    // direction, speed and clip must stay as the attack set them.
    ent->MoveLeft(3);
    ent->MoveStop();
    EXPECT_EQ(ent->direction, ObjectBody::DIRECTION::RIGHT);
    EXPECT_EQ(VelocityX(ent), 0);
    EXPECT_EQ(PictureOf(ent)->name, "attack1");
    // The gate's turn to a target behind it is ignored as well.
    MoveTo(hero, -1);
    // The timer is cleared so that it can't be what blocks a second attack: the running one has
    // to.
    ent->skillTimer = 0;
    EXPECT_TRUE(ent->CanUseSkill(hero, nullptr));
    EXPECT_EQ(ent->direction, ObjectBody::DIRECTION::RIGHT);
    EXPECT_EQ(ent->state, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
}

TEST_F(Boss_EntTest, DeathMidAttackEndsTheTaskAtItsNextCheck) {
    Boss_Ent* ent = Ent();
    ASSERT_TRUE(Engage(ent, 2, hero));
    // Five frames is well before the hit at frame 18, and the 1.5 s after the death outlast the
    // whole 0.9 s attack, so a task that ran on would have shown its hit.
    frames(5);
    ent->Dead();
    seconds(1.5);
    // The last two clips played: neither the second half of the down attack nor the closing idle
    // may come between or after them.
    EXPECT_EQ(Clips(ent, ClipCount(ent) - 2), (std::vector<std::string>{"down_attack2_1", "dead"}));
    EXPECT_TRUE(hero->hits.empty());
    EXPECT_EQ(ent->state, Skill::None);
}

// Adds a tentacle template loaded from a file, a warning marker and a target hanging in the air,
// which leaves room to put pieces of floor between it and the ground.
class Boss_EntTentacleTest : public Boss_EntTest {
  protected:
    static constexpr float HIT_DELAY = 0.3f, REST_DELAY = 0.6f;
    static constexpr Vec2 MARKER_OFFSET{0.5f, 0.25f};

    void SetUp() override {
        Boss_EntTest::SetUp();
        std::filesystem::create_directories(assets / "templates/Test");
        // A tentacle 2 units wide.
        std::ofstream(assets / "templates/Test/Tentacle.json") << R"({"version": 1, "root": {
            "name": "Tentacle", "components": [
              {"class": "Rigidbody2D"},
              {"class": "BoxCollider2D", "size": [2, 3]},
              {"class": "Bullet", "transportType": "RETURNING", "explosionType": "THORN", "duration": 2}]}})";
        library.emplace(assets.path().string());
        library->install(scene());
        // The target hangs above the ground (top 0, 80 wide) at x 3.
        hero->getThisRigidbody2D()->constraints = engine::RigidbodyConstraints2D::FreezeAll;
        hero->getThisTransform()->setPosition({3, 4, 0});
        ent = Ent([&](Boss_Ent& e) {
            // Replaces the default record, so the delays the tests compare against are the ones
            // named in this fixture.
            e.tentacleSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02, HIT_DELAY, REST_DELAY);
            e.tentacleSkill.skillAreaSize = 200;  // reaches the target anywhere
            e.tentacleSkill.skillOffset = MARKER_OFFSET;
            e.tentacle = engine::data::TemplateRef("Test/Tentacle");
            e.warning = scene().CreateGameObject("Warning", &e.gameObject());
        });
        marker = ent->warning.get();
    }
    testing_support::TempDirectory assets;
    // Built in SetUp, once the template file exists. Declared after the directory, so it is
    // destroyed before the directory it was opened on.
    std::optional<engine::data::DataLibrary> library;
    Boss_Ent* ent = nullptr;
    engine::GameObject* marker = nullptr;
};

TEST_F(Boss_EntTentacleTest, TheMarkerWaitsHiddenUnderTheEffectPanel) {
    // The marker was created as a child of the boss, so this shows that the boss has moved it to
    // the panel.
    EXPECT_EQ(marker->parent(), effectPanel);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(Boss_EntTentacleTest, TheTentacleComesOutOfTheNearestFloorUnderTheTargetThatHoldsIt) {
    struct Piece {
        Vec2 center, size;
        bool floor;
    };
    struct Row {
        const char* what;
        std::vector<Piece> pieces;  // tops at y 2; the ground's top is at 0
        float targetX;
        std::optional<Vec2> spot;  // where on the floor; none: no tentacle
    };
    // The tentacle is 2 wide, so at x 3 a floor must cover 2 to 4. The piece near its edge covers
    // -6.5 to 3.5 and loses to the ground; the one 2 wide covers exactly 2 to 4 and wins with its
    // top at 2. A target at x 45 is past the end of the ground.
    const Row rows[] = {
        {"an untagged piece nearest", {{{3, 1.5f}, {10, 1}, false}}, 3, Vec2{3, 0}},
        {"a piece narrower than the tentacle", {{{3, 1.5f}, {1.5f, 1}, true}}, 3, Vec2{3, 0}},
        {"the target near the piece's edge", {{{-1.5f, 1.5f}, {10, 1}, true}}, 3, Vec2{3, 0}},
        {"a piece that holds it above a wider one", {{{3, 1.5f}, {2, 1}, true}}, 3, Vec2{3, 2}},
        {"nothing below", {}, 45, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<engine::GameObject*> made;
        for (const Piece& p : row.pieces)
            made.push_back(p.floor ? Floor("Piece", p.center, p.size) : Wall("Piece", p.center, p.size));
        hero->getThisTransform()->setPosition({row.targetX, 4, 0});
        // A tentacle of an earlier row may still be alive and would spoil the count below. The
        // frame after this lets Destroy take effect.
        for (Bullet* b : BulletsUnderThePanel()) scene().Destroy(&b->gameObject());
        frames(1);
        ent->skillTimer = 0;

        ASSERT_TRUE(Engage(ent, 1, hero));
        EXPECT_EQ(PictureOf(ent)->name, "attack2");
        // The result is left unchecked because in the row without a floor the marker never shows.
        // Either way the hit delay of 18 frames has passed afterwards, which the rest count below
        // relies on.
        framesUntil([&] { return marker->activeSelf(); }, 18);
        const std::vector<Bullet*> tentacles = BulletsUnderThePanel();
        if (row.spot) {
            ASSERT_TRUE(marker->activeSelf());
            const Vec3 at{row.spot->x + MARKER_OFFSET.x, row.spot->y + MARKER_OFFSET.y, 0};
            EXPECT_NEAR(marker->transform().position().x, at.x, 1e-4f);
            EXPECT_NEAR(marker->transform().position().y, at.y, 1e-4f);
            ASSERT_EQ(tentacles.size(), 1u);
            EXPECT_EQ(tentacles[0]->transform().position(), marker->transform().position());
            EXPECT_EQ(tentacles[0]->waiting, REST_DELAY) << "harmless while the marker shows";
            EXPECT_EQ(tentacles[0]->owner.get(), ent);
            EXPECT_EQ(tentacles[0]->target.get(), hero);
        } else {
            EXPECT_FALSE(marker->activeSelf());
            EXPECT_TRUE(tentacles.empty());
        }
        // 0.6 * 60 = 36 frames, also when no floor was found: a missing tentacle doesn't shorten
        // the attack.
        EXPECT_EQ(FramesUntilFree(ent), 36) << "the whole rest delay";
        EXPECT_FALSE(marker->activeSelf());
        for (engine::GameObject* o : made) scene().DestroyImmediate(o);
    }
}

TEST_F(Boss_EntTentacleTest, ItsDeathHidesTheMarkerAtTheNextLatePassAndTheTentacleRunsOn) {
    ASSERT_TRUE(Engage(ent, 1, hero));
    ASSERT_TRUE(framesUntil([&] { return marker->activeSelf(); }, 30));
    ent->Dead();
    // Dead itself doesn't touch the marker; it goes in the frame that follows.
    EXPECT_TRUE(marker->activeSelf());
    frames(1);
    EXPECT_FALSE(marker->activeSelf());
    seconds(1);
    // The tentacle lasts 2 s, so after about one second it must still be there unless the death
    // had ended it.
    EXPECT_EQ(BulletsUnderThePanel().size(), 1u);
}

TEST_F(Boss_EntTest, TheBeamIsCarriedByTheBossAndFollowsItsTurns) {
    BulletTemplate("Test/Beam");
    Boss_Ent* ent = Ent([](Boss_Ent& e) {
        e.beamSkill.skillOffset = {1.5f, 0.5f};
        e.PhotosynthesisBeam = engine::data::TemplateRef("Test/Beam");
    });
    ASSERT_TRUE(Engage(ent, 3, hero));
    // 0.35 s is 21 frames, past the hit delay of 18 and well before the attack ends at 54, so the
    // beam is out and the boss still attacking.
    seconds(0.35);
    ASSERT_EQ(shots.size(), 1u);
    Bullet* beam = shots[0].bullet.get();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->gameObject().parent(), &ent->gameObject());
    EXPECT_EQ(beam->duration, 0.6f) << "it lasts the rest delay";
    EXPECT_EQ(beam->owner.get(), ent);
    // The beam gets no target, although the attack was started against the hero.
    EXPECT_EQ(beam->target.get(), nullptr);

    // Taken relative to the boss, so it can be compared again after the move without knowing how
    // high the boss stands.
    const float above = Y(beam) - Y(ent);
    EXPECT_NEAR(X(beam) - X(ent), 1.5f, 1e-4f);
    MoveTo(ent, -2);
    ent->MoveLeft();  // a turn that is not its own walking
    frames(1);
    // The offset is mirrored by the turn: with the boss at -2 the beam goes from 1.5 on its right
    // to -2 - 1.5 = -3.5, at the same height.
    EXPECT_NEAR(X(beam), X(ent) - 1.5f, 1e-4f);
    EXPECT_NEAR(Y(beam) - Y(ent), above, 1e-4f);
    EXPECT_TRUE(beam->transform().turned());
}

}  // namespace
