// The hero's dormant extras keep their data and behaviour though nothing in a
// run calls them: the play data's damage and evasion, the joystick's colours
// and the ranged skill object's flight, life and hit.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/DB_Talent.h"
#include "characters/Figure.h"
#include "characters/JoystickController.h"
#include "characters/SC_PlayData.h"
#include "characters/SC_Ranged_Skill_Obejct.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"
#include "platform/OS_Support.h"
#include "support/LogCapture.h"
#include "support/PhysicsRoomFixture.h"

namespace {

using Damage = SC_PlayData::HeroDamageType;
using engine::Color;
using testing_support::TestFighter;

// Fixture for code that must be driven by hand: the tests create the objects themselves, fill in
// their fields and call the methods directly.
class DormantHeroExtrasTest : public testing_support::PhysicsRoomTest {
  protected:
    // Only prepares the object. The caller still has to run Init, after changing any field that
    // Init reads, such as the direction.
    SC_Ranged_Skill_Obejct* RangedObject(SC_Ranged_Skill_Obejct::ObjectMoveType move, engine::Vec2 at) {
        engine::GameObject* o = scene().CreateGameObject("RangedObject");
        o->transform().setPosition({at.x, at.y, 0});
        o->AddComponent<engine::SpriteRenderer>();
        auto* ranged = o->AddComponent<SC_Ranged_Skill_Obejct>();
        ranged->m_Atlas = "Effects";
        ranged->targetAnimaiontName = {"spark_0", "spark_1", "spark_2"};
        ranged->objectMoveType = move;
        ranged->objectSpeed = 6;
        return ranged;
    }
};

// Goes through the play data's calls on one object, so the values carry over from one check to the
// next.
TEST_F(DormantHeroExtrasTest, PlayDataKeepsAThirdOfABallsBulletAndNeverANegativeDamage) {
    auto* data = scene().CreateGameObject("PlayData")->AddComponent<SC_PlayData>();
    EXPECT_EQ(SC_PlayData::Ins(), data);
    EXPECT_FLOAT_EQ(data->needExp, 50);
    data->fDamageThisTime = 100;
    // GetDamage writes its result back to fDamageThisTime, so the order of these three calls
    // matters: 100 x 0.3 gives 30, the boss call makes 30 x 0.3 = 9, and the orb leaves that 9 as
    // it is.
    EXPECT_EQ(data->GetDamage(Damage::WEAPON_TYPE_HERO_BALL_BULLET, DB_Enemy::EnemyType::Enemy), 30);
    EXPECT_EQ(data->GetDamage(Damage::WEAPON_TYPE_HERO_BALL_BULLET, DB_Enemy::EnemyType::Boss), 9);
    EXPECT_EQ(data->GetDamage(Damage::WEAPON_TYPE_HERO_ORB, DB_Enemy::EnemyType::Boss), 9)
        << "other kinds keep it";

    // A negative damage: 0, and the error once, only while the play log is asked for.
    for (const bool on : {false, true}) {
        // A new capture for each pass, so the line count covers one call only.
        testing_support::LogCapture log;
        OS_Support::LOG_PLAY_PLAYER = on;
        // Set again in each pass, because the call before has already replaced the negative value
        // with 0.
        data->fDamageThisTime = -20;
        EXPECT_EQ(data->GetDamage(Damage::WEAPON_TYPE_HERO_BULLET, DB_Enemy::EnemyType::Enemy), 0);
        EXPECT_FLOAT_EQ(data->fDamageThisTime, 0);
        EXPECT_EQ(log.lines.size(), on ? 1u : 0u) << testing::PrintToString(log.lines);
        if (on) {
            EXPECT_EQ(log.lines[0], SC_PlayData::WRONG_DAMAGE);
        }
    }

    profile().setUserTalentEvasion(4);
    // The profile's basic avoid rate plus one talent step for each of the four levels.
    EXPECT_FLOAT_EQ(data->GetEvasionRate(),
                    profile().Base_Stat.avoidRate + DB_Talent::USER_TALENT_BASE_AVOID * 4.0f);
    EXPECT_FALSE(data->isCritical());
    // Any value other than 0 will do; it shows that ending the skill-up resets the timer.
    data->expTimer = 3;
    data->EndSkillUp(ActiveSkill());
    EXPECT_FLOAT_EQ(data->expTimer, 0);

    // Four different numbers, so that swapping the position and the size would be noticed.
    const Figure figure(ActiveSkill::SKILL_AREA_TYPE::CIRCLE_FRONT, {1, 2}, {3, 4});
    EXPECT_EQ(figure.skillDirection, ActiveSkill::SKILL_AREA_TYPE::CIRCLE_FRONT);
    EXPECT_FLOAT_EQ(figure.size.y, 4);
}

TEST_F(DormantHeroExtrasTest, TheJoystickLightsTheSideItLeansTo) {
    engine::GameObject* o = scene().CreateGameObject(JoystickController::OBJECT_NAME);
    auto* joystick = o->AddComponent<JoystickController>();
    joystick->spriteHorizentalLeft = scene().CreateGameObject("Left", o)->AddComponent<engine::UISprite>();
    joystick->spriteHorizentalRight = scene().CreateGameObject("Right", o)->AddComponent<engine::UISprite>();
    EXPECT_EQ(JoystickController::ins(), joystick);
    const Color gray{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        bool left;
        float value, stored;
        Color leftColor, rightColor;
    };
    // The order counts: the left side is still lit when the third case leans right, so its gray
    // there shows that it was reset. A value of 2 is stored as 1 and gives 1.5, a colour above 1
    // that is kept, and -3 is stored as 0.
    const Case cases[] = {
        {true, 2, 1, {1.5f, 1.5f, 1.5f, 1}, gray},
        {true, 0.25f, 0.25f, {0.75f, 0.75f, 0.75f, 1}, gray},
        {false, 0.25f, 0.25f, gray, {0.75f, 0.75f, 0.75f, 1}},
        {true, 0, 0, gray, gray},
        {false, -3, 0, gray, gray},
    };
    for (const Case& c : cases) {
        joystick->setHorizentalJoystick(c.left, c.value);
        EXPECT_FLOAT_EQ(joystick->horizentalJoystickValue, c.stored) << c.value;
        EXPECT_EQ(joystick->spriteHorizentalLeft->color, c.leftColor) << c.left << " " << c.value;
        EXPECT_EQ(joystick->spriteHorizentalRight->color, c.rightColor) << c.left << " " << c.value;
    }
}

// Two objects start in the same frame and differ in how they move, so one run compares their
// flight and their common lifetime.
TEST_F(DormantHeroExtrasTest, ARangedObjectFliesStraightOrStaysAndGoesAfterASecond) {
    TestFighter* caster = Fighter("Caster", {0, 5}, Side::Ally);
    SC_Ranged_Skill_Obejct* parabola = RangedObject(SC_Ranged_Skill_Obejct::ObjectMoveType::PARABOLA, {2, 3});
    SC_Ranged_Skill_Obejct* straight = RangedObject(SC_Ranged_Skill_Obejct::ObjectMoveType::STRAIGHT, {2, 6});
    // Set before Init, which turns the direction into the vector checked below, -1 on x for left.
    straight->objectDirection = ObjectBody::DIRECTION::LEFT;
    const Stat stat{7, 50, 0, 0, 0, 0, 0, 0, 0};
    parabola->Init(stat, nullptr, &caster->transform());
    straight->Init(stat, nullptr, &caster->transform());
    EXPECT_FLOAT_EQ(parabola->objectLifeSec, 1);
    EXPECT_EQ(straight->objectVector2.x, -1);
    EXPECT_TRUE(parabola->isPlaying) << "its animation plays";
    // These references turn false once their object is destroyed, so they can be tested after the
    // end of its life, when the plain pointers can no longer be used.
    engine::Ref<engine::GameObject> stays = &parabola->gameObject(), flies = &straight->gameObject();

    // Half a second at 60 frames a second, hence the factor 0.5 in the distance: speed 6 times the
    // battle's multiplier takes the object 3 times that multiplier to the left of 2.
    frames(30);
    EXPECT_FLOAT_EQ(stays->transform().position().x, 2) << "a parabola does not move";
    EXPECT_NEAR(flies->transform().position().x, 2 - 6 * battleMain->learnSkillRangedObjectSpeed * 0.5f,
                1e-3);
    // With the 30 frames already run this allows 70 in all, a little more than the second of life;
    // the frame count checked next rules out an early end.
    ASSERT_TRUE(framesUntil([&] { return !stays; }, 40)) << "gone about a second after Init";
    EXPECT_GE(scene().time().frameCount, 60);
    EXPECT_FALSE(flies);
}

// Calls the trigger handler directly and runs no frames in between, so each change in hit points
// belongs to exactly one call.
TEST_F(DormantHeroExtrasTest, ARangedObjectHitsAnEnemyHitBoxForItsCaster) {
    TestFighter* caster = Fighter("Caster", {0, 5}, Side::Ally);
    TestFighter* slime = Fighter("Slime", {4, 5}, Side::Enemy);
    SC_Ranged_Skill_Obejct* ranged = RangedObject(SC_Ranged_Skill_Obejct::ObjectMoveType::STRAIGHT, {4, 5});
    ranged->Init({7, 50, 0, 0, 0, 0, 0, 0, 0}, nullptr, &caster->transform());
    engine::Collider2D* box = slime->gameObject().GetComponent<engine::Collider2D>();
    const float before = slime->finalStat.hp;
    // Tried first, while the slime is untouched; the same box is then entered again with only the
    // target type changed.
    ranged->skillObjectTargetType = SC_Ranged_Skill_Obejct::SkillObjectTargetType::TARGETING;
    ranged->OnTriggerEnter2D(*box);
    EXPECT_FLOAT_EQ(slime->finalStat.hp, before) << "a targeting object does not hit on entry";
    ranged->skillObjectTargetType = SC_Ranged_Skill_Obejct::SkillObjectTargetType::NON_TARGET;
    ranged->OnTriggerEnter2D(*box);
    // Asks only for a loss and no exact amount, since this test scripts no rolls.
    EXPECT_LT(slime->finalStat.hp, before);
    // An ally's box is no target.
    const float casterHp = caster->finalStat.hp;
    // The caster's own box stands for his whole side here: the same call that hurt the slime must
    // leave it alone.
    ranged->OnTriggerEnter2D(*caster->gameObject().GetComponent<engine::Collider2D>());
    EXPECT_FLOAT_EQ(caster->finalStat.hp, casterHp);
}

}  // namespace
