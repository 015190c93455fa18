#pragma once
// Bullets and attack effects built in code in a physics room on wide ground
// (top at y 0.5), fired by the hero-side fighter `owner` at enemy-side
// targets that write every hit they take into one list, so a test reads who
// was hit, in which frame and in which order. The ground carries no floor
// tag: a fighter standing on a tagged floor is held at its floor marker, and
// the tests move fighters by placing them.
#include <memory>
#include <string>
#include <vector>

#include "characters/ActiveSkill.h"
#include "enemies/ActionEffect.h"
#include "enemies/Bullet.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/PhysicsRoomFixture.h"

namespace combat_test {

using EXPLOSION = Bullet::BULLET_EXPLOSION_TYPE;
using TRANSPORT = Bullet::BULLET_TRANSPORT_TYPE;
using DIRECTION = ObjectBody::DIRECTION;
using SkillSystem::SKILL_TARGET_TYPE;

struct LoggedHit {
    std::string name;
    int64_t frame = 0;
    bool operator==(const LoggedHit&) const = default;
};

class LoggedFighter : public testing_support::TestFighter {
  public:
    std::vector<LoggedHit>* log = nullptr;
    void Hit(const Stat& stat, DIRECTION pushDirection, engine::Vec2 velocity, Character* attacker,
             bool isInstantKill) override {
        if (log) log->push_back({gameObject().name(), engine::Time::frameCount()});
        TestFighter::Hit(stat, pushDirection, velocity, attacker, isInstantKill);
    }
};

class CombatObjectsTest : public testing_support::PhysicsRoomTest {
  protected:
    static constexpr float GROUND_TOP = 0.5f;
    static constexpr int BULLET_LAYER = 9;

    void SetUp() override {
        PhysicsRoomTest::SetUp();
        Wall("Ground", {0, 0}, {200, 1});
        owner = Fighter("Owner", {-10, StandingOn(GROUND_TOP)}, Side::Ally);
    }

    // A record aimed at the enemies' side, with its offset and knockback.
    static std::shared_ptr<ActiveSkill> Skill(engine::Vec2 offset = {}, engine::Vec2 knockback = {},
                                              SKILL_TARGET_TYPE side = SKILL_TARGET_TYPE::TARGETING_ENEMY) {
        auto s = std::make_shared<ActiveSkill>();
        s->TargetType = side;
        s->skillOffset = offset;
        s->knockbackVelocity = knockback;
        return s;
    }

    // A bullet under `parent` (the effect panel unless given), not yet fired:
    // a body, a box collider of `size`, a recording picture and `hitEffects`
    // free hit effects (children "Hit_0", ...; they stay where they are shown).
    Bullet* MakeBullet(EXPLOSION explosion, TRANSPORT transport = TRANSPORT::RETURNING,
                       engine::Vec2 size = {4, 1}, int hitEffects = 0, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = scene().CreateGameObject("Bullet", parent ? parent : effectPanel);
        o->setLayer(BULLET_LAYER);
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::BoxCollider2D>()->size = size;
        o->AddComponent<testing_support::RecordedAnimation>();
        for (int i = 0; i < hitEffects; ++i) MakeEffect(o, "Hit_" + std::to_string(i))->tracking = false;
        auto* b = o->AddComponent<Bullet>();
        for (int i = 0; i < hitEffects; ++i)
            b->hits.emplace_back(o->child(static_cast<size_t>(i))->GetComponent<ActionEffect>());
        b->explosionType = explosion;
        b->transportType = transport;
        return b;
    }

    // A free effect under `parent`: hidden, with a recording picture whose
    // current clip is "clip", and a box collider of `collider` when given.
    ActionEffect* MakeEffect(engine::GameObject* parent, const std::string& name,
                             engine::Vec2 collider = {}) {
        engine::GameObject* o = scene().CreateGameObject(name, parent);
        o->SetActive(false);
        o->AddComponent<testing_support::RecordedAnimation>()->name = "clip";
        if (collider.x > 0) o->AddComponent<engine::BoxCollider2D>()->size = collider;
        return o->AddComponent<ActionEffect>();
    }

    // An enemy standing on the floor at x, logging its hits.
    LoggedFighter* Target(const std::string& name, float x) {
        auto* f = Fighter<LoggedFighter>(name, {x, StandingOn(GROUND_TOP)}, Side::Enemy);
        f->log = &hitLog;
        return f;
    }
    static void MoveTo(Character* f, float x) {
        const engine::Vec3 p = f->getThisTransform()->position();
        f->getThisTransform()->setPosition({x, p.y, p.z});
    }
    static testing_support::RecordedAnimation* PictureOf(const engine::Component* c) {
        return c->gameObject().GetComponent<testing_support::RecordedAnimation>();
    }
    // Frames until the frame counter reads `frame`.
    void framesTo(int64_t frame) { frames(frame - engine::Time::frameCount()); }

    testing_support::TestFighter* owner = nullptr;
    std::vector<LoggedHit> hitLog;
};

}  // namespace combat_test
