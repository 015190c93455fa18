// The four common monsters on Box2D against the fixture's hero: the bird's
// fall under a lifting blow, the soldier's knock-up and landing, the
// soldier's and officer's deliveries, the lurker's way out of hiding, and the
// hit that cancels any of their attacks before it lands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/Bullet.h"
#include "enemies/Monster_Bird.h"
#include "support/MonsterFixture.h"

namespace {

using Skill = SkillSystem::ActiveSkillSkills;
using DIRECTION = ObjectBody::DIRECTION;
using testing_support::MeleeSkill;
using testing_support::RecordedAnimation;
using testing_support::TestFighter;

constexpr const char* MISSILE = "Test/Missile";

class CommonMonstersTest : public testing_support::MonsterRoomTest {
  protected:
    void SetUp() override {
        MonsterRoomTest::SetUp();
        Floor("Ground", {0, -0.5f}, {80, 1});  // top at y 0
        // A bullet that waits long before it does anything, so a test sees whom it was aimed at.
        scene().registerTemplate(MISSILE, [](engine::Scene& s, engine::GameObject* parent) {
            engine::GameObject* o = s.CreateGameObject("Missile", parent);
            o->AddComponent<engine::Rigidbody2D>();
            o->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
            o->AddComponent<Bullet>()->waiting = 10;
            return o;
        });
    }

    // A blow that reaches 3 units around the monster.
    static ActiveSkill WideSkill(Skill id = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01) {
        ActiveSkill s = MeleeSkill(0.3f, 0.2f);
        s.skill_ID = static_cast<int32_t>(id);
        s.skillOffset = {0, 0};
        s.skillAreaSize = 6;
        return s;
    }
    std::vector<Bullet*> Bullets() { return effectPanel->GetComponentsInChildren<Bullet>(true); }
    static RecordedAnimation* Pic(Monster* m) { return PictureOf(m); }
};

// A bird hovering at 3 is thrown up by a lifting blow and falls under gravity
// for as long as its hit clip plays; at the clip's end it hovers where it
// is. Invincible, the same blow neither lifts it nor makes it flinch.
TEST_F(CommonMonstersTest, ABirdHitUpwardFallsUntilItsHitClipEndsAndHoversThere) {
    TestFighter* hero = Hero({6, StandingOn(0)});
    auto* bird = Spawn<Monster_Bird>("Bird", {0, 3});
    frames(5);
    const float hovering = Y(bird);
    frames(30);
    ASSERT_NEAR(Y(bird), hovering, 1e-4f) << "it hovers";

    bird->Hit(FIGHTER_STAT, DIRECTION::RIGHT, {0, 4}, hero, false);
    EXPECT_EQ(Pic(bird)->name, "beshot");
    seconds(0.3f);
    EXPECT_GT(Y(bird), hovering + 0.2f) << "thrown up";
    ASSERT_TRUE(framesUntil([&] { return bird->getThisRigidbody2D()->velocity().y < -1; }, 120));
    const float falling = Y(bird);
    frames(3);
    EXPECT_LT(Y(bird), falling) << "and falling";

    Pic(bird)->complete = true;
    frames(1);
    const float stopped = Y(bird);
    EXPECT_EQ(Pic(bird)->name, "idle");
    seconds(1);
    EXPECT_NEAR(Y(bird), stopped, 1e-3f) << "it hovers on where it stopped";

    Pic(bird)->complete = false;
    bird->invincibleStatus = Character::INVINCIBLE_STATUS::HIT;
    bird->Hit(FIGHTER_STAT, DIRECTION::RIGHT, {0, 4}, hero, false);
    seconds(0.5f);
    EXPECT_NEAR(Y(bird), stopped, 1e-3f) << "invincible, it does not fall";
    EXPECT_EQ(Pic(bird)->name, "idle");
}

}  // namespace
