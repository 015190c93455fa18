// The game's templates of the common monsters and the stage traps, loaded
// the way a room loads them: each class with its records and parts wired,
// every clip a monster plays present in its clip table, and the trap parts
// each kind's code looks for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "enemies/AI_Brain.h"
#include "enemies/Monster_Bird.h"
#include "enemies/Monster_Infantry.h"
#include "enemies/Monster_Lurker.h"
#include "enemies/Monster_Officer.h"
#include "enemies/SC_Fixed_Trap.h"
#include "enemies/SC_SpriteRenderer_Animation.h"
#include "enemies/SC_Trap_Drop.h"
#include "enemies/SC_Trap_Fire.h"
#include "enemies/SC_Trap_Fire_Object.h"
#include "enemies/SC_Trap_Hidden.h"
#include "enemies/SC_Trap_LegHold.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "support/PhysicsRoomFixture.h"

namespace {

using Skill = SkillSystem::ActiveSkillSkills;
using TYPE = SC_Trap::TRAP_TYPE;

// Loads each template through the scene and inspects the object that comes out. Both tests walk a
// table whose rows pair a template name with a check of its own: the loop makes the tests common
// to the whole table, the row's function those that need the concrete class. A monster's check
// also returns the clip names held in its fields, which the loop then looks up in the skeleton
// data of the same object. A trap's check runs after its type and colliders have been tested.
const std::string MONSTERS = "Bramblekeep/Prefabs/InGame/Monster/";
const std::string TRAPS = "Bramblekeep/Prefabs/InGame/Trap/";

class EnemyTemplatesTest : public testing_support::PhysicsRoomTest {
  protected:
    // A failed load is recorded here with its path but doesn't stop the test, so callers must
    // still assert on the pointer before using it.
    engine::GameObject* Load(const std::string& path) {
        engine::GameObject* o = scene().Instantiate(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // skill_ID is a plain integer; the cast lets the rows compare it with the enum's names.
    static Skill Id(const ActiveSkill& s) { return static_cast<Skill>(s.skill_ID); }
    // The clips of `names` the monster's clip table lacks.
    static std::vector<std::string> Missing(engine::GameObject& o, const std::vector<std::string>& names) {
        std::vector<std::string> missing;
        // Without a SkeletonAnimation or its data every name counts as missing, so a monster with
        // no picture fails with its full clip list instead of crashing here.
        auto* player = o.GetComponent<engine::SkeletonAnimation>();
        const engine::SkeletonData* data = player ? player->skeleton().data() : nullptr;
        for (const std::string& n : names)
            if (!data || !data->clips.contains(n)) missing.push_back(n);
        return missing;
    }
};

TEST_F(EnemyTemplatesTest, EachCommonMonsterHasItsAttacksPartsAndClips) {
    using Names = std::vector<std::string>;
    // The name is both the last part of the template's path and the trace shown on a failure. The
    // checks return a value, so they can use only the EXPECT macros: a gtest ASSERT needs a
    // function returning void.
    struct Row {
        const char* name;
        std::function<Names(engine::GameObject&)> check;  // the clips the class plays
    } rows[] = {
        {"Monster_Bird",
         [](engine::GameObject& o) {
             auto* m = o.GetComponent<Monster_Bird>();
             EXPECT_EQ(Id(m->attackSkill), Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
             EXPECT_TRUE(m->missile);
             // The names are read from the component's fields, not spelled out here, so a field
             // and a clip table that disagree show up in the loop below.
             return Names{m->idle_Animation, m->dead_Animation, m->attack_Animation, m->beshot_Animation};
         }},
        {"Monster_Infantry",
         [](engine::GameObject& o) {
             auto* m = o.GetComponent<Monster_Infantry>();
             EXPECT_EQ(Id(m->attackSkill), Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
             EXPECT_EQ(Id(m->jumpSkill), Skill::HERO_ARMING_SWORD_SKILL_JUMP);
             // The reverse of the bird and the lurker: a missile set on this template is a
             // failure, and the swing must be there instead.
             EXPECT_FALSE(m->missile) << "it hits by area";
             EXPECT_TRUE(m->swing);
             return Names{m->idle_Animation,     m->dead_Animation,        m->walk_Animation,
                          m->jump_Animation,     m->base_attack_Animation, m->beshot_Animation,
                          m->airborne_Animation, m->falling_Animation};
         }},
        {"Monster_Officer",
         [](engine::GameObject& o) {
             auto* m = o.GetComponent<Monster_Officer>();
             EXPECT_EQ(Id(m->attackSkill), Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
             // The officer carries two attacks with different ids; giving both skills the same id
             // in the template would fail one of these two lines.
             EXPECT_EQ(Id(m->throwSkill), Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02);
             EXPECT_TRUE(m->magic);
             return Names{m->idle_Animation,           m->walk_Animation,     m->base_attack_Animation,
                          m->special_attack_Animation, m->airborne_Animation, m->falling_Animation};
         }},
        {"Monster_Lurker",
         [](engine::GameObject& o) {
             auto* m = o.GetComponent<Monster_Lurker>();
             EXPECT_EQ(Id(m->attackSkill), Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
             EXPECT_TRUE(m->missile);
             return Names{m->idle_Animation,  m->dead_Animation,          m->out_Animation,
                          m->look_Animation,  m->before_attack_Animation, m->after_attack_Animation,
                          m->beshot_Animation};
         }},
    };
    // An ASSERT in this loop leaves the whole test, so a monster that fails to load also keeps the
    // rows after it from running.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::GameObject* o = Load(MONSTERS + r.name);
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o->GetComponent<Monster>(), nullptr);
        EXPECT_NE(o->GetComponent<AI_Brain>(), nullptr);
        // Hitter searches this layer for TARGETING_ENEMY, so a monster on another layer would not
        // be found by such an area.
        EXPECT_EQ(o->layer(), ENEMY_HIT_LAYER);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the names of the missing clips.
        EXPECT_EQ(Missing(*o, r.check(*o)), std::vector<std::string>{});
    }
}

TEST_F(EnemyTemplatesTest, EachTrapKindHasItsTypeAndThePartsItsCodeLooksFor) {
    // These checks return void, so they may use ASSERT. It leaves only the check, and the loop
    // goes on to the next trap.
    struct Row {
        const char* name;
        TYPE type;
        std::function<void(SC_Trap&)> check;
    } rows[] = {
        {"SC_Trap", TYPE::TRAP_SICKLE_ROTATE_01,
         [](SC_Trap& t) { EXPECT_NE(t.getBoxCollider2d(), nullptr); }},
        {"SC_Fixed_Trap", TYPE::TRAP_THORN_FIXED_01,
         [](SC_Trap& t) { EXPECT_TRUE(dynamic_cast<SC_Fixed_Trap&>(t).targetSprite); }},
        {"SC_Trap_Hidden", TYPE::TRAP_HIDDEN_THORN,
         [](SC_Trap& t) {
             ASSERT_NE(t.getTrapSpriteAnimation(), nullptr);
             EXPECT_FALSE(t.getTrapSpriteAnimation()->isPlaying) << "hidden until touched";
         }},
        {"SC_Trap_LegHold", TYPE::TRAP_LEGHOLD_FIXED_01,
         [](SC_Trap& t) {
             ASSERT_NE(t.getTrapSpriteAnimation(), nullptr);
             EXPECT_FALSE(t.getTrapSpriteAnimation()->isPlaying) << "closed until touched";
         }},
        {"SC_Trap_Fire", TYPE::TRAP_THORN_FIREING_01,
         [](SC_Trap& t) {
             // A reference cast throws when the trap is not of this class, which gtest reports as
             // a failure of the test.
             auto& fire = dynamic_cast<SC_Trap_Fire&>(t);
             // An empty list would let the loop below pass without testing a single shot.
             ASSERT_FALSE(fire.fireTrapList.empty());
             for (const Trap_Fire& f : fire.fireTrapList) {
                 // The entry refers to a template of its own, so each one is instantiated to see
                 // what the trap would really fire.
                 engine::GameObject* shot = f._fireObject.Instantiate(t.scene(), nullptr);
                 ASSERT_NE(shot, nullptr);
                 EXPECT_NE(shot->GetComponent<SC_Trap_Fire_Object>(), nullptr);
                 // The collider loop has already run by the time this shot exists, so its tag has
                 // to be tested here.
                 EXPECT_TRUE(shot->CompareTag(UNIT::TAG_TRAP));
             }
         }},
        {"SC_Trap_Drop", TYPE::TRAP_ROCK_DROP_01,
         [](SC_Trap& t) {
             auto& drop = dynamic_cast<SC_Trap_Drop&>(t);
             // Strictly greater: a delay of exactly 1 fails too.
             EXPECT_GT(drop.dropDelay, 1) << "a cycle longer than the warning's head start";
             EXPECT_TRUE(drop.dropEffectAnimation);
             ASSERT_TRUE(drop.dropTargetTransform);
             // The target's children matter, not just the target: one that is set but has no child
             // fails.
             EXPECT_GT(drop.dropTargetTransform->childCount(), 0u);
         }},
        {"SC_Trap_Drop_Sickle", TYPE::TRAP_SICKLE_DROP_01,
         [](SC_Trap& t) {
             // The template has its own name and type but must still hold an SC_Trap_Drop. Unlike
             // the rock's row, this one asks nothing of the delay or the warning animation.
             auto& drop = dynamic_cast<SC_Trap_Drop&>(t);
             ASSERT_TRUE(drop.dropTargetTransform);
             EXPECT_GT(drop.dropTargetTransform->childCount(), 0u);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::GameObject* o = Load(TRAPS + r.name);
        ASSERT_NE(o, nullptr);
        // Looked up by the base type, so one loop serves the plain SC_Trap and the classes derived
        // from it.
        SC_Trap* trap = o->GetComponent<SC_Trap>();
        ASSERT_NE(trap, nullptr);
        EXPECT_EQ(trap->trapType, r.type);
        // Every collider of the trap is a trigger tagged "Trap", so the hero's check finds it.
        for (engine::Collider2D* c : o->GetComponentsInChildren<engine::Collider2D>(true)) {
            EXPECT_TRUE(c->isTrigger) << c->gameObject().name();
            EXPECT_TRUE(c->gameObject().CompareTag(UNIT::TAG_TRAP)) << c->gameObject().name();
        }
        r.check(*trap);
    }
}

}  // namespace
