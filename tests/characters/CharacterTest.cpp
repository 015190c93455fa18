// The fighter apart from its pipeline: the area hit of a skill, set-up and
// death, the floating number's place, and the template fields.
#include <gtest/gtest.h>

#include <fstream>

#include "characters/CharacterData.h"
#include "engine/data/DataLibrary.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "platform/QVManagerSound.h"
#include "support/PhysicsRoomFixture.h"
#include "support/RunStreamScript.h"
#include "support/ShownNumbers.h"
#include "support/SoundRecord.h"
#include "support/TempDirectory.h"

using namespace engine;
using testing_support::RunStreamScript;
using testing_support::TestFighter;
using DIRECTION = ObjectBody::DIRECTION;
using TARGET = SkillSystem::SKILL_TARGET_TYPE;
using AREA = ActiveSkill::SKILL_AREA_TYPE;
using SOUND = QVManagerSound::SOUND_ID;

namespace {

// The test fighter as a template would make it.
const auto kTestFighterData = CharacterFields<TestFighter>("TestFighter");

// Fixture for fighters on a floor: an area hit is fired by calling IsHitting directly, then judged
// by the hits each fighter recorded, the clips heard and the draws made. Hits still run the real
// pipeline, so each victim needs two scripted draws to have a fixed result.
class CharacterTest : public testing_support::PhysicsRoomTest {
  protected:
    void SetUp() override {
        PhysicsRoomTest::SetUp();
        // Clears the record so that Played lists only the clips of the current test.
        engine::useNullAudio().clearRecord();
        // One unit thick around y 0, so its top lies at 0.5, the height Standing places the
        // fighters on.
        Floor("Ground", {0, 0}, {60, 1});
    }
    TestFighter* Standing(const std::string& name, float x, Side side, const Stat& stat = FIGHTER_STAT) {
        return Fighter(name, {x, StandingOn(0.5f)}, side, stat);
    }
    // A swing that hits enemies in a circle of radius 1 centred 1 unit ahead.
    static ActiveSkill Swing() {
        // The size is the full width, so 2 gives the radius of 1. The offset is written for a
        // fighter facing right and is mirrored when he faces left.
        ActiveSkill s;
        s.TargetType = TARGET::TARGETING_ENEMY;
        s.skillAreaType = AREA::CIRCLE_ALL;
        s.skillAreaSize = 2;
        s.skillOffset = {1, 0};
        // Added to 1 before multiplying, so this skill deals one and a half times the attacker's
        // damage.
        s.damageFactor = 0.5f;
        // Always written as a push to the right; the side is handed to the victim separately as a
        // direction.
        s.knockbackVelocity = {3, 1};
        s.playSkillEffectSound = SOUND::BATTLE_WEAPON_ONEHANDSWORD_EFFECT_SOUND_01;         // swing
        s.playSkillHitEffectSound = SOUND::BATTLE_WEAPON_ONEHANDSWORD_HIT_EFFECT_SOUND_01;  // hit
        return s;
    }
    // The clips heard, by resource path.
    static std::vector<std::string> Played() { return testing_support::SoundsHeard(); }
    static std::string Path(SOUND id) { return testing_support::SoundPath(id); }

    RunStreamScript stream;
};

// The circle reaches from x 0 to 2, so A at 0.9 and B at 1.6 are in it and the fighter at 4 is
// not.
TEST_F(CharacterTest, IsHittingGivesOneCopyWithTheSkillsDamageToEveryLiveFighterInTheArea) {
    Stat heroStat = FIGHTER_STAT;
    heroStat.damage = 40;
    // Takes chance out of the miss roll, so both victims are certain to be hit.
    heroStat.avoidRate = 0;
    TestFighter* hero = Standing("Hero", 0, Side::Ally, heroStat);
    TestFighter* a = Standing("A", 0.9f, Side::Enemy);
    TestFighter* b = Standing("B", 1.6f, Side::Enemy);
    TestFighter* out = Standing("Out", 4, Side::Enemy);
    hero->direction = DIRECTION::RIGHT;
    // Lets the fighters settle on the floor before the area is searched for their colliders.
    frames(2);
    const ActiveSkill swing = Swing();
    // Two draws for each of the two victims; a 1 is the highest roll.
    for (int i = 0; i < 4; ++i) stream.Push(1);

    EXPECT_TRUE(hero->IsHitting(&swing));

    ASSERT_EQ(a->hits.size(), 1u);
    ASSERT_EQ(b->hits.size(), 1u);
    // Compares addresses, not contents: the victims share one record, so a change made to it while
    // handling the first would reach the second.
    EXPECT_EQ(a->hits[0].stat, b->hits[0].stat);  // the very same record
    EXPECT_NE(a->hits[0].stat, &hero->finalStat);
    EXPECT_EQ(a->hits[0].damage, 60);  // 40 x (1 + 0.5)
    // The skill's factor went into the copy; scaling the hero's own stats would make each further
    // swing stronger.
    EXPECT_EQ(hero->finalStat.damage, 40);
    EXPECT_EQ(a->hits[0].attacker, hero);
    EXPECT_EQ(a->hits[0].velocity, Vec2(3, 1));
    EXPECT_FALSE(a->hits[0].isInstantKill);
    // Pushed away from the attack point at x 1: A lies before it, B beyond.
    EXPECT_EQ(a->hits[0].direction, DIRECTION::LEFT);
    EXPECT_EQ(b->hits[0].direction, DIRECTION::RIGHT);
    // All 60 come off the 100 hit points the fighter started with.
    EXPECT_EQ(a->finalStat.hp, 40);
    EXPECT_TRUE(out->hits.empty());
    const std::string hit = Path(SOUND::BATTLE_WEAPON_ONEHANDSWORD_HIT_EFFECT_SOUND_01);
    EXPECT_EQ(Played(), (std::vector<std::string>{hit, hit}));  // once per victim, no swing
}

// Three things lie in the area and none may count as a victim: two dead fighters and a box with no
// fighter behind it. The return value tells the caller whether anybody was hit, and it also
// decides which sound is heard.
TEST_F(CharacterTest, IsHittingSkipsTheDeadAndPlaysTheSwingOnlyWhenItHitsNobody) {
    TestFighter* hero = Standing("Hero", 0, Side::Ally);
    TestFighter* a = Standing("A", 1, Side::Enemy);
    TestFighter* b = Standing("B", 1.9f, Side::Enemy);
    GameObject* crate = Wall("Crate", {1, 1.4f}, {0.5f, 0.5f});
    crate->setLayer(ENEMY_HIT_LAYER);  // a hit box without a fighter
    // As a trigger it is found by the search but does not shove the fighter standing in the same
    // spot out of the area.
    crate->GetComponent<Collider2D>()->isTrigger = true;
    hero->direction = DIRECTION::RIGHT;
    frames(2);
    a->Dead();
    b->Dead();
    const ActiveSkill swing = Swing();
    EXPECT_FALSE(hero->IsHitting(&swing));
    EXPECT_TRUE(a->hits.empty());
    EXPECT_EQ(Played(), std::vector<std::string>{Path(SOUND::BATTLE_WEAPON_ONEHANDSWORD_EFFECT_SOUND_01)});
    // The dead are passed over before the pipeline starts, so an empty swing leaves the run stream
    // where it was.
    EXPECT_TRUE(stream.draws().empty());

    // No sound for a skill that names none.
    engine::useNullAudio().clearRecord();
    // Nobody is hit here either, so only the missing sound id can explain the silence.
    ActiveSkill quiet = Swing();
    quiet.playSkillEffectSound = SOUND::NONE;
    EXPECT_FALSE(hero->IsHitting(&quiet));
    EXPECT_TRUE(Played().empty());
    // A null skill is accepted and counts as hitting nobody.
    EXPECT_FALSE(hero->IsHitting(nullptr));
}

// Facing left puts the attack point at 0 - 1 = -1, exactly where the victim stands, so its
// position gives no side to push it to.
TEST_F(CharacterTest, AVictimLevelWithTheAttackPointIsPushedTheWayTheAttackerFaces) {
    TestFighter* hero = Standing("Hero", 0, Side::Ally);
    TestFighter* a = Standing("A", -1, Side::Enemy);  // at the attack point when facing left
    hero->direction = DIRECTION::RIGHT;
    frames(2);
    // Turns the hero after the set-up, so the test follows his current facing and not the first
    // one. No frame runs before the hit, which keeps him at x 0 and the point level with the
    // victim.
    hero->MoveLeft();
    const ActiveSkill swing = Swing();
    stream.Push(1).Push(1);
    EXPECT_TRUE(hero->IsHitting(&swing));
    ASSERT_EQ(a->hits.size(), 1u);
    EXPECT_EQ(a->hits[0].direction, DIRECTION::LEFT);
}

// Hits go by collider, not by fighter: a fighter with two boxes in the area takes the damage twice
// and uses four draws.
TEST_F(CharacterTest, AFighterIsHitOncePerColliderOfItsInTheArea) {
    TestFighter* hero = Standing("Hero", 0, Side::Ally);
    TestFighter* a = Standing("A", 1.2f, Side::Enemy);
    // A child without a fighter of its own; it starts at its parent's place, so the small box lies
    // within the body and inside the area.
    GameObject* shield = scene().CreateGameObject("Shield", &a->gameObject());
    shield->setLayer(ENEMY_HIT_LAYER);
    auto* box = shield->AddComponent<BoxCollider2D>();
    box->size = {0.3f, 0.3f};
    box->isTrigger = true;
    hero->direction = DIRECTION::RIGHT;
    frames(2);
    const ActiveSkill swing = Swing();
    for (int i = 0; i < 4; ++i) stream.Push(1);
    EXPECT_TRUE(hero->IsHitting(&swing));
    ASSERT_EQ(a->hits.size(), 2u);  // its body and the child found through its parent
    // Even the repeated hit uses the one shared record.
    EXPECT_EQ(a->hits[0].stat, a->hits[1].stat);
}

// Init is run on a fighter left in a used state, so each field it resets starts from a wrong
// value. The flash is checked on a second fighter, whose picture was there in time.
TEST_F(CharacterTest, InitRevivesWithFullHitPointsAndAOneFrameFlashAndDeadClearsIt) {
    Stat s = FIGHTER_STAT;
    // Below the maximum of 100 on purpose, to tell filling up to the maximum from copying the
    // given hit points.
    s.hp = 3;
    TestFighter* f = BareFighter("Slime", {0, 5}, Side::Enemy, s);
    f->isLive = false;
    f->state = SkillSystem::ActiveSkillSkills::HERO_ARMING_SWORD_SKILL_JUMP;
    f->finalStat.hp = 3;
    testing_support::RecordedAnimation* anim =
        f->gameObject().AddComponent<testing_support::RecordedAnimation>();
    // A fighter whose lookup already ran keeps the answer; a fresh one finds the picture.
    TestFighter* g = Fighter("Hero", {3, 5}, Side::Ally);
    auto* picture = PictureOf(g);
    // One entry now and a second with opacity 0 a frame later: the flash is switched on by Init
    // and ended by a task on the next frame.
    ASSERT_EQ(picture->shaders.size(), 1u);
    EXPECT_EQ(picture->shaders[0].color, Character::HIT_FLASH_COLOR);
    EXPECT_EQ(picture->shaders[0].opacity, 0.7f);
    frames(1);
    ASSERT_EQ(picture->shaders.size(), 2u);
    EXPECT_EQ(picture->shaders[1].opacity, 0);

    f->Init(12345);
    EXPECT_TRUE(f->isLive);
    EXPECT_EQ(f->finalStat.hp, 100);
    EXPECT_EQ(f->state, SkillSystem::ActiveSkillSkills::None);
    // This picture was added too late to be found, so Init gives it no flash and still completes.
    EXPECT_TRUE(anim->shaders.empty());
    f->Dead();
    EXPECT_FALSE(f->isLive);
    EXPECT_EQ(f->finalStat.hp, 0);

    // An inactive fighter comes alive without a flash task.
    g->gameObject().SetActive(false);
    // Counted after the object was switched off, so the comparison covers only what Init itself
    // starts.
    size_t tasks = scene().tasks().count();
    g->Init(0);
    EXPECT_TRUE(g->isLive);
    EXPECT_EQ(scene().tasks().count(), tasks);
}

// The place is worked out in two steps: from the battle's world to the screen by the main camera,
// then from the screen into the UI's world by its root.
TEST_F(CharacterTest, TheNumberStandsOverTheHeadAsTheMainCameraShowsItOnTheUI) {
    TestFighter* f = Fighter("Hero", {4, 5}, Side::Ally);  // hit box 1.8 high: head at y 5.9
    // Keeps the fighter at y 5, half his height of 1.8 below the expected 5.9.
    f->FreezeGravity();
    // Without cameras the number stands at the anchor itself.
    testing_support::ShownNumbers numbers(*battleMain);
    f->Show_HP_Label(12, true, true, false);
    ASSERT_EQ(numbers.Count(), 1);
    EXPECT_NEAR(numbers.Last().point.x, 4, 1e-4f);
    EXPECT_NEAR(numbers.Last().point.y, 5.9f, 1e-4f);
    EXPECT_EQ(numbers.Last().value, 12);
    EXPECT_TRUE(numbers.Last().critical);

    // The main camera is the one tagged so; the UI is the root on the UI layer.
    GameObject* decoy = scene().CreateGameObject("Decoy Camera");
    // Created first and given another depth, so a lookup that went by order or depth instead of
    // the tag could pick it.
    decoy->AddComponent<Camera>()->depth = -5;
    GameObject* main = scene().CreateGameObject("Main Camera");
    main->setTag("MainCamera");
    main->transform().setLocalPosition({2, 3, -10});
    auto* cam = main->AddComponent<Camera>();
    cam->orthographicSize = 4;
    GameObject* otherUI = scene().CreateGameObject("Other UI");
    // Made before the real root but left off the UI layer, to catch a lookup that takes the first
    // root it finds.
    otherUI->AddComponent<UIRoot>();
    GameObject* ui = scene().CreateGameObject("UI Root");
    ui->setLayer(UNIT::LAYER_UI);
    ui->transform().setLocalPosition({100, 0, 0});
    // The shift by 100 and the small scale keep the UI's world far from the battle's, so a number
    // left unconverted at x 4 could not pass.
    ui->transform().setLocalScale({0.01f, 0.01f, 1});
    auto* root = ui->AddComponent<UIRoot>();
    // Confirms both lookups first; otherwise a wrong camera or root would show up below only as an
    // odd position.
    ASSERT_EQ(Camera::main(), cam);
    ASSERT_EQ(UIRoot::forLayer(UNIT::LAYER_UI), root);

    f->Show_HP_Label(7, false, false, false);
    const Vec3 expected = root->ScreenToWorldPoint(cam->WorldToScreenPoint({4, 5.9f, 0}));
    const Vec3 got = numbers.Last().point;
    EXPECT_NEAR(got.x, expected.x, 1e-4f);
    EXPECT_NEAR(got.y, expected.y, 1e-4f);
    EXPECT_GT(got.x, 95);  // in the UI's world, not the battle's
}

// Builds a fighter from a file on disk, which checks that enum values are read by name and that
// the resurrection count cannot go below zero: -3 becomes 0.
TEST_F(CharacterTest, ATemplateSetsTheFightersFieldsAndANegativeResurrectionBecomesZero) {
    testing_support::TempDirectory assets;
    std::filesystem::create_directories(assets / "templates/Test");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the library reads it.
    std::ofstream(assets / "templates/Test/Slime.json") << R"({
      "version": 1,
      "root": {"name": "Slime", "layer": 31, "components": [
        {"class": "Rigidbody2D", "constraints": ["FreezeRotation"]},
        {"class": "CapsuleCollider2D", "size": [0.8, 1.8]},
        {"class": "TestFighter", "direction": "RIGHT", "knockback": false, "isAlly": false,
         "resurrection": -3, "invincibleStatus": "SKILL"}]}
    })";
    data::DataLibrary library(assets.path().string());
    // The name is the path below the templates folder without its extension.
    GameObject* o = library.instantiate("Test/Slime", scene());
    auto* f = o->GetComponent<TestFighter>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->direction, DIRECTION::RIGHT);
    EXPECT_FALSE(f->knockback);
    EXPECT_EQ(f->resurrection, 0);
    EXPECT_EQ(f->invincibleStatus, Character::INVINCIBLE_STATUS::SKILL);
    // Turned against the template's RIGHT on purpose: an object that was never turned would pass
    // the check below even if the set-up did nothing.
    o->transform().setLocalTurned(true);
    frames(1);
    EXPECT_FALSE(o->transform().turned());  // the set-up applied the facing
}

}  // namespace
