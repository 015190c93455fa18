// The cost of one fixed physics step of a busy room: 1 hero, 40 monsters
// (each a body and a hit box), 100 bullets flying as frozen triggers and 20
// static floors, with every contact and trigger callback dispatched to a
// component. Prints the median over repetitions and its share of a 16.7 ms
// frame; the run fails when the median takes more than a quarter of a frame
// (measured about 0.2 ms, near 1 %, on a desktop core).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "BenchSupport.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;
namespace RC = RigidbodyConstraints2D;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kMaxShare = 0.25;

struct Counter : Component {
    long events = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++events; }
    void OnCollisionStay2D(const Collision2D& c) override { events += c.contactCount(); }
    void OnCollisionExit2D(const Collision2D&) override { ++events; }
    void OnTriggerEnter2D(Collider2D&) override { ++events; }
    void OnTriggerStay2D(Collider2D&) override { ++events; }
    void OnTriggerExit2D(Collider2D&) override { ++events; }
};

struct Room {
    Scene scene;
    std::vector<Rigidbody2D*> monsters;
    std::vector<GameObject*> bullets;
    Rigidbody2D* hero = nullptr;

    GameObject* object(const char* name, Vec2 at, int layer) {
        GameObject* o = scene.CreateGameObject(name);
        o->setLayer(layer);
        o->transform().setLocalPosition({at.x, at.y, 0});
        return o;
    }
    Rigidbody2D* fighter(const char* name, Vec2 at, int hitLayer) {
        GameObject* o = object(name, at, 8);
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->constraints = RC::FreezeRotation;
        o->AddComponent<CapsuleCollider2D>()->size = {0.8f, 1.6f};
        o->AddComponent<Counter>();
        GameObject* hit = scene.CreateGameObject("HitBox", o);
        hit->setLayer(hitLayer);
        auto* box = hit->AddComponent<BoxCollider2D>();
        box->size = {0.9f, 1.7f};
        box->isTrigger = true;
        return rb;
    }

    Room() {
        PhysicsWorld& w = PhysicsWorld::of(scene);
        w.ignoreLayerCollision(8, 8);  // fighters pass through each other
        for (int i = 0; i < 20; ++i) {
            GameObject* f = object("Floor", {i * 6.0f - 60, (i % 4) * 2.5f}, 10);
            f->AddComponent<BoxCollider2D>()->size = {6, 0.5f};
        }
        hero = fighter("Hero", {0, 2}, 30);
        for (int i = 0; i < 40; ++i) monsters.push_back(fighter("Monster", {i * 3.0f - 60, 3}, 31));
        for (int i = 0; i < 100; ++i) {
            GameObject* b = object("Bullet", {i * 1.2f - 60, 1.0f + static_cast<float>(i % 5)}, 12);
            auto* rb = b->AddComponent<Rigidbody2D>();
            rb->constraints = RC::FreezeAll;
            auto* box = b->AddComponent<BoxCollider2D>();
            box->size = {0.6f, 0.6f};
            box->isTrigger = true;
            b->AddComponent<Counter>();
            bullets.push_back(b);
        }
        for (int i = 0; i < 120; ++i) step(0);  // everyone lands
    }

    void step(long n) {
        // Monsters walk to and fro, bullets fly along and wrap around.
        for (size_t i = 0; i < monsters.size(); ++i) {
            float dir = ((n / 90 + static_cast<long>(i)) % 2) ? 2.0f : -2.0f;
            monsters[i]->setVelocity({dir, monsters[i]->velocity().y});
        }
        for (GameObject* b : bullets) {
            Vec3 p = b->transform().position();
            p.x = p.x > 60 ? -60 : p.x + 0.15f;
            b->transform().setPosition(p);
        }
        PhysicsWorld::of(scene).onFixedStep(1.0f / 60.0f);
    }
};

void PhysicsStep(benchmark::State& state) {
    Room room;
    long n = 0;
    for (auto _ : state) room.step(n++);
    state.counters["pairs"] = static_cast<double>(PhysicsWorld::of(room.scene).touchingPairCount());
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->UseRealTime();

// An area hit in the same room: queries sync what moved first; with nothing
// moved between them each still checks every collider's settings (measured
// about 3.5 us, 11 us while it synced every pose).
void AreaQuery(benchmark::State& state) {
    Room room;
    PhysicsWorld& w = PhysicsWorld::of(room.scene);
    size_t found = 0;
    for (auto _ : state) {
        found += w.overlapCircle(room.hero->position(), 3.0f, layerBit(31)).size();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(AreaQuery)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runAll(argc, argv, reporter)) return 1;
    const std::optional<double> median = reporter.median("PhysicsStep");
    if (!median) {
        std::printf("physics step: not measured (filtered out or failed)\n");
        return 0;
    }
    double share = *median / kFrameSeconds;
    std::printf("physics step: median %.3f ms, %.1f %% of a 16.7 ms frame (limit %.0f %%)\n", *median * 1e3,
                share * 100, kMaxShare * 100);
    if (share > kMaxShare) {
        std::printf("physics step: FAILED, above the limit\n");
        return 1;
    }
    return 0;
}
