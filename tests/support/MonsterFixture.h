#pragma once
// Small monster classes on the monster frame, and a room to fight them in,
// for tests of the frame and of the monsters and bosses built on it.
//
//   class MyTest : public testing_support::MonsterRoomTest {};
//   TEST_F(MyTest, ...) {
//       Floor("Ground", {0, -0.5f}, {60, 1});               // top at y 0
//       auto* hero = Hero({3, StandingOn(0)});              // a TestFighter
//       auto* m = Spawn<TestWalker>("Walker", {0, StandingOn(0)});
//       auto* brain = Brain<Desperado_AI_Brain>(m);
//       seconds(1);
//   }
//
// A spawned monster stands on the enemies' hit layer (31) with a dynamic body
// (rotation frozen), a frictionless capsule and a RecordedAnimation picture;
// it is set up by Init (its kind's record) and then given the test's record
// at full health, facing right unless told otherwise. The test monsters:
//   TestWalker  a Walking_Monster with one area attack (attackSkill, id
//               BASE_ATTACK_01) on the common rest; a hit it survives frees it
//               (`state` None), as a common monster's does;
//   TestJumper  the same on a Jumping_Monster, answering a call without a
//               target with its jumpSkill;
//   TestFlier   a Flying_Monster with the same attack;
//   TestPlanted a Planting_Monster whose moves only turn it ("turn" clip);
//   TestBoss    a leader walker that draws testSkill from 4 skills.
// MeleeSkill() and JumpSkill() are records that suit them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/SkillSkills.h"
#include "enemies/AI_Brain.h"
#include "enemies/Flying_Monster.h"
#include "enemies/Jumping_Monster.h"
#include "enemies/Planting_Monster.h"
#include "enemies/Walking_Monster.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/PhysicsRoomFixture.h"
#include "support/TestFighter.h"

namespace testing_support {

// A blow in front of the monster: a circle of 1.6 centred 0.9 ahead, on the hero's side.
inline ActiveSkill MeleeSkill(float hitDelay = 0.3f, float restDelay = 0.2f) {
    ActiveSkill s;
    s.skill_ID = static_cast<int32_t>(SkillSystem::ActiveSkillSkills::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
    s.TargetType = SkillSystem::SKILL_TARGET_TYPE::TARGETING_ALLY;
    s.skillAreaType = ActiveSkill::SKILL_AREA_TYPE::CIRCLE_ALL;
    s.skillAreaSize = 1.6f;
    s.skillOffset = {0.9f, 0};
    s.hitDelay = hitDelay;
    s.restDelay = restDelay;
    return s;
}

// A target-less jump: take-off after 0.1 s at (2, 8), a pause of 0.1 s after landing.
inline ActiveSkill JumpSkill() {
    ActiveSkill s;
    s.skill_ID = static_cast<int32_t>(SkillSystem::ActiveSkillSkills::HERO_ARMING_SWORD_SKILL_JUMP);
    s.TargetType = SkillSystem::SKILL_TARGET_TYPE::NONE_TARGET;
    s.hitDelay = 0.1f;
    s.restDelay = 0.1f;
    s.momentumVelocity = {2, 8};
    return s;
}

// The attack the test monsters share: the skill record, its clip, and a
// common monster's freeing on a hit it survives.
template <class Kind>
class TestAttacker : public Kind {
  public:
    using Skill = SkillSystem::ActiveSkillSkills;
    ActiveSkill attackSkill = MeleeSkill();
    std::string attack_Animation = "attack";
    std::string beshot_Animation = "beshot";
    int gateCalls = 0;
    struct HitCall {
        const Stat* stat = nullptr;  // the very record passed in
        float damage = 0;            // its damage at the time
        Character* attacker = nullptr;
        int64_t frame = 0;
    };
    std::vector<HitCall> hits;  // every hit given, before the frame's own work

    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override {
        ++gateCalls;
        return this->GateFrame(target, Choose(target, activeSkill));
    }
    void Hit(const Stat& stat, ObjectBody::DIRECTION direction, engine::Vec2 velocity, Character* attacker,
             bool isInstantKill) override {
        hits.push_back({&stat, stat.damage, attacker, engine::Time::frameCount()});
        Kind::Hit(stat, direction, velocity, attacker, isInstantKill);
        if (this->isLive) this->state = Skill::None;
    }

  protected:
    virtual const ActiveSkill* Choose(Character* target, const ActiveSkill* passed) {
        return target ? &attackSkill : passed;
    }
    bool CanStartAttack() override { return this->GetAnimationName() != beshot_Animation; }
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override {
        if (static_cast<Skill>(activeSkill->skill_ID) != Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01)
            return Kind::MakeAttackTask(std::move(activeSkill), target);
        typename Kind::AttackPlan plan;
        plan.animation = attack_Animation;
        plan.areaHit = true;
        plan.rest = this->CommonRest(*activeSkill);
        return this->RunAttack(std::move(activeSkill), target, std::move(plan));
    }
};

class TestWalker : public TestAttacker<Walking_Monster> {};

class TestJumper : public TestAttacker<Jumping_Monster> {
  protected:
    const ActiveSkill* Choose(Character* target, const ActiveSkill*) override {
        return target ? &attackSkill : &jumpSkill;
    }
};

class TestFlier : public TestAttacker<Flying_Monster> {};

class TestPlanted : public TestAttacker<Planting_Monster> {
  public:
    std::string turn_Animation = "turn";
    void MoveLeft(float) override { Turn(DIRECTION::LEFT); }
    void MoveRight(float) override { Turn(DIRECTION::RIGHT); }
    void MoveStop() override {
        if (isLive && state == Skill::None) Idle();
    }

  private:
    void Turn(DIRECTION side) {
        if (!isLive) return;
        if (side == DIRECTION::LEFT)
            Planting_Monster::MoveLeft();
        else
            Planting_Monster::MoveRight();
        SetAnimation(turn_Animation, true);
    }
};

class TestBoss : public TestWalker {
  public:
    TestBoss() { isLeader = true; }

  protected:
    int32_t TestSkillCount() const override { return 4; }
};

class MonsterRoomTest : public PhysicsRoomTest {
  protected:
    // damage 10, 100 hit points, attacks 1 s apart, walks 2 units a second.
    static constexpr Stat MONSTER_STAT{10, 100, 0, 0, 0, 1, 2, 0, 0};
    static constexpr Stat HERO_STAT{20, 300, 0, 0, 0, 0, 0, 0, 0};

    // The hero's side: a TestFighter on layer 30.
    TestFighter* Hero(engine::Vec2 position, const Stat& stat = HERO_STAT) {
        return Fighter<TestFighter>("Hero", position, Side::Ally, stat);
    }

    template <class M>
    M* Spawn(const std::string& name, engine::Vec2 position, const Stat& stat = MONSTER_STAT,
             ObjectBody::DIRECTION facing = ObjectBody::DIRECTION::RIGHT) {
        engine::GameObject* o = scene().CreateGameObject(name);
        o->setLayer(ENEMY_HIT_LAYER);
        o->setTag(std::string(UNIT::TAG_ENEMY_HITBOX));
        o->transform().setLocalPosition({position.x, position.y, 0});
        o->AddComponent<engine::Rigidbody2D>()->constraints = engine::RigidbodyConstraints2D::FreezeRotation;
        auto* hitBox = o->AddComponent<engine::CapsuleCollider2D>();
        hitBox->size = FIGHTER_SIZE;
        hitBox->friction = 0;
        o->AddComponent<RecordedAnimation>();
        M* m = o->AddComponent<M>();
        m->Init(0);
        m->finalStat = stat;
        m->finalStat.hp = m->finalStat.maxHP;
        m->direction = facing;
        return m;
    }
    // A brain on the monster's object, with the test's ranges.
    template <class B>
    B* Brain(Monster* m, float sightRange = 10, float attackRange = 2) {
        B* b = m->gameObject().template AddComponent<B>();
        b->sightRange = sightRange;
        b->attackRange = attackRange;
        return b;
    }
    static float X(engine::Component* c) { return c->transform().position().x; }
    static float Y(engine::Component* c) { return c->transform().position().y; }
};

}  // namespace testing_support
