// The cost of one whole frame of a busy room on the monster frame: 1 hero,
// 40 walking monsters whose desperado brains trace it (every one in sight),
// 100 bullets in flight over their heads and 20 floors. A frame is the physics
// step with its contacts and triggers, the brains' circle queries and tasks,
// the attack tasks and the late passes (skill timers, bullet windows).
// Prints the median over repetitions and its share of a 16.7 ms frame; the
// run fails above 4 %. Measured about 0.47 ms (2.8 %) on a desktop core. The
// brains make one or two circle queries each a frame; a query syncs only the
// bodies and colliders that moved since the last one, so the sync is watched
// here too.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "core/DB_PlayerGameData.h"
#include "core/UNIT.h"
#include "enemies/Bullet.h"
#include "enemies/Desperado_AI_Brain.h"
#include "enemies/Walking_Monster.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/OS_Support.h"

namespace {

using Skill = SkillSystem::ActiveSkillSkills;
namespace RC = engine::RigidbodyConstraints2D;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kMaxShare = 0.04;
constexpr float kLeft = -60, kRight = 60;
// Nobody dies in the room: every blow and bullet keeps landing.
constexpr Stat kTough{10, 1e9f, 0, 0, 0, 1, 2, 0, 0};

class BenchHero : public Character {
  public:
    void Idle() override {}
    void MoveStop() override {}
};

// A common walker: one blow in front on the common rest.
class BenchWalker : public Walking_Monster {
  public:
    ActiveSkill attackSkill;
    bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) override {
        return GateFrame(target, target ? &attackSkill : activeSkill);
    }

  protected:
    engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) override {
        AttackPlan plan;
        plan.animation = "attack";
        plan.areaHit = true;
        plan.rest = CommonRest(*activeSkill);
        return RunAttack(std::move(activeSkill), target, std::move(plan));
    }
};

struct Room {
    engine::MemoryPreferencesStore store, plain;
    std::vector<engine::GameObject*> bullets;

    engine::GameObject* Object(const char* name, engine::Vec2 at, int layer) {
        engine::GameObject* o = engine::Scene::current().CreateGameObject(name);
        o->setLayer(layer);
        o->transform().setLocalPosition({at.x, at.y, 0});
        return o;
    }
    template <class F>
    F* Fighter(const char* name, engine::Vec2 at, int layer) {
        engine::GameObject* o = Object(name, at, layer);
        o->AddComponent<engine::Rigidbody2D>()->constraints = RC::FreezeRotation;
        auto* capsule = o->AddComponent<engine::CapsuleCollider2D>();
        capsule->size = {0.8f, 1.8f};
        capsule->friction = 0;
        F* f = o->AddComponent<F>();
        f->finalStat = kTough;
        f->Character::Init(0);
        return f;
    }

    Room() {
        OS_Support::UID = "BENCH";
        DB_PlayerGameData::UseStores(&store, &plain);
        engine::Scene::reset();
        DB_PlayerGameData::Ins().setPlayRandomSeed(12345);
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* f = Object("Floor", {kLeft + 3 + 6.0f * static_cast<float>(i), -0.5f}, 10);
            f->setTag(std::string(UNIT::TAG_MAP_FIELD_FLOOR));
            f->AddComponent<engine::BoxCollider2D>()->size = {6, 1};
        }
        auto* hero = Fighter<BenchHero>("Hero", {0, 0.9f}, 30);
        hero->isAlly = true;

        ActiveSkill blow;
        blow.skill_ID = static_cast<int32_t>(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
        blow.TargetType = SkillSystem::SKILL_TARGET_TYPE::TARGETING_ALLY;
        blow.skillAreaSize = 1.6f;
        blow.skillOffset = {0.9f, 0};
        blow.hitDelay = 0.3f;
        blow.restDelay = 0.2f;
        for (int i = 0; i < 40; ++i) {
            const float x = kLeft + 1.5f + 3.0f * static_cast<float>(i);
            auto* m = Fighter<BenchWalker>("Monster", {x, 0.9f}, 31);
            m->attackSkill = blow;
            m->direction = x < 0 ? ObjectBody::DIRECTION::RIGHT : ObjectBody::DIRECTION::LEFT;
            auto* brain = m->gameObject().AddComponent<Desperado_AI_Brain>();
            brain->sightRange = 2 * (kRight - kLeft);
        }

        auto shot = std::make_shared<ActiveSkill>();
        shot->TargetType = SkillSystem::SKILL_TARGET_TYPE::TARGETING_ALL_ENEMY;
        for (int i = 0; i < 100; ++i) {
            engine::GameObject* b = Object("Bullet", {0, 0}, 12);
            b->AddComponent<engine::Rigidbody2D>()->constraints = RC::FreezeAll;
            auto* box = b->AddComponent<engine::BoxCollider2D>();
            box->size = {0.6f, 0.6f};
            box->isTrigger = true;
            auto* bullet = b->AddComponent<Bullet>();
            bullet->transportType = Bullet::BULLET_TRANSPORT_TYPE::LAUNCHING;
            bullet->explosionType = Bullet::BULLET_EXPLOSION_TYPE::THORN;
            bullet->speed = 9;
            bullet->duration = 1e9f;
            bullet->Init(hero, shot, nullptr);
            // Over the fighters' heads: in flight, collecting nobody.
            const float y = 2.5f + static_cast<float>(i % 5) * 0.3f;
            b->transform().setPosition({kLeft + 1.2f * static_cast<float>(i), y, 0});
            bullets.push_back(b);
        }
        for (int i = 0; i < 180; ++i) Frame();  // everyone lands and closes in
    }
    ~Room() {
        engine::Scene::reset();
        DB_PlayerGameData::UseStores(nullptr, nullptr);
    }

    void Frame() {
        for (engine::GameObject* b : bullets) {
            engine::Vec3 p = b->transform().position();
            if (p.x > kRight) b->transform().setPosition({kLeft, p.y, 0});
        }
        engine::Scene::current().Step(kFrame);
    }
};

void MonsterFrame(benchmark::State& state) {
    Room room;
    for (auto _ : state) room.Frame();
}
BENCHMARK(MonsterFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runAll(argc, argv, reporter)) return 1;
    const std::optional<double> median = reporter.median("MonsterFrame");
    if (!median) {
        std::printf("monster frame: not measured (filtered out or failed)\n");
        return 0;
    }
    const double share = *median / (1.0 / 60.0);
    std::printf("monster frame: median %.3f ms, %.1f %% of a 16.7 ms frame (limit %.0f %%)\n", *median * 1e3,
                share * 100, kMaxShare * 100);
    if (share > kMaxShare) {
        std::printf("monster frame: FAILED, above the limit\n");
        return 1;
    }
    return 0;
}
