// The same scripted room stepped twice gives bit-identical results, within
// one process (two worlds) and across two runs of this test binary.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <box2d/b2_common.h>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr int kSteps = 600;

uint64_t fnv(uint64_t h, const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// A room of floors and walls with forty mixed bodies that walk, jump and
// collide; every body's pose and velocity after the last step goes into the hash.
uint64_t runScriptedRoom(Scene& scene) {
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;  // [0, 1)
    };
    auto floor = [&](Vec2 at, Vec2 size) {
        GameObject* o = makeObject(scene, "Floor", at);
        addBox(o, size);
    };
    floor({0, 0}, {60, 1});
    floor({-30, 10}, {1, 20});
    floor({30, 10}, {1, 20});
    floor({-8, 4}, {6, 0.5f});
    floor({9, 6}, {5, 0.5f});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 40; ++i) {
        GameObject* o = makeObject(scene, "Body", {next() * 50 - 25, 1.5f + next() * 12});
        auto* rb = addBody(o);
        switch (i % 3) {
            case 0:
                addBox(o, {0.5f + next(), 0.5f + next()});
                break;
            case 1:
                o->AddComponent<CircleCollider2D>()->radius = 0.3f + next() * 0.4f;
                break;
            default:
                o->AddComponent<CapsuleCollider2D>()->size = {0.6f, 1.2f + next()};
                break;
        }
        rb->setVelocity({next() * 8 - 4, next() * 4});
        bodies.push_back(rb);
    }
    GameObject* trap = makeObject(scene, "Trap", {0, 1});
    addBox(trap, {4, 1}, true);
    trap->AddComponent<ContactLog>();

    for (int step = 0; step < kSteps; ++step) {
        if (step % 45 == 0)
            for (size_t i = step / 45 % 4; i < bodies.size(); i += 4)
                bodies[i]->setVelocity({next() * 10 - 5, 6 * next()});
        scene.Step(1.0f / 60.0f);
    }
    uint64_t h = 1469598103934665603ull;
    for (Rigidbody2D* rb : bodies) {
        Vec3 p = rb->transform().position();
        Vec2 v = rb->velocity();
        h = fnv(h, &p.x, sizeof(float));
        h = fnv(h, &p.y, sizeof(float));
        h = fnv(h, &v.x, sizeof(float));
        h = fnv(h, &v.y, sizeof(float));
    }
    auto* log = trap->GetComponent<ContactLog>();
    h = fnv(h, &log->triggerEnter, sizeof(int));
    h = fnv(h, &log->triggerExit, sizeof(int));
    return h;
}

uint64_t freshRoomHash() {
    Scene scene;
    return runScriptedRoom(scene);
}

uint64_t hashFromChildProcess() {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0) return 0;
    exe[n] = 0;
    std::string cmd = std::string("VELLMOOR_PHYSICS_HASH_CHILD=1 '") + exe +
                      "' --gtest_filter=PhysicsDeterminism.ChildPrintsRoomHash 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return 0;
    char line[512];
    uint64_t hash = 0;
    while (fgets(line, sizeof(line), pipe))
        if (std::strncmp(line, "room-hash=", 10) == 0) hash = std::strtoull(line + 10, nullptr, 16);
    pclose(pipe);
    return hash;
}

TEST(PhysicsDeterminism, TwoWorldsInOneProcessAgreeBitForBit) {
    uint64_t a = freshRoomHash();
    uint64_t b = freshRoomHash();
    EXPECT_EQ(a, b);
    // Changing one input changes the hash, so the hash does see the room.
    Scene other;
    PhysicsWorld::of(other).setGravity({0, -9.0f});
    EXPECT_NE(runScriptedRoom(other), a);
}

TEST(PhysicsDeterminism, TwoProcessesAgreeBitForBit) {
    uint64_t here = freshRoomHash();
    uint64_t first = hashFromChildProcess();
    uint64_t second = hashFromChildProcess();
    ASSERT_NE(first, 0u) << "the child run printed no hash";
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, here);
}

// The hash recorded from a release build: a debug or sanitizer build must give
// the same bits. Any deliberate change to how the room steps changes it too;
// record the new value then.
TEST(PhysicsDeterminism, EveryBuildTypeGivesTheRecordedHash) {
    if (b2_version.major != 2 || b2_version.minor != 4) GTEST_SKIP() << "recorded with Box2D 2.4";
    EXPECT_EQ(freshRoomHash(), 0xfa60085cf72b51abull);
}

// Run by TwoProcessesAgreeBitForBit in a child process.
TEST(PhysicsDeterminism, ChildPrintsRoomHash) {
    if (!std::getenv("VELLMOOR_PHYSICS_HASH_CHILD"))
        GTEST_SKIP() << "runs only as a child of TwoProcessesAgree";
    std::printf("room-hash=%016llx\n", static_cast<unsigned long long>(freshRoomHash()));
}

}  // namespace
