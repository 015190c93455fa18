/*
 * Tests coroutines that are started on a component and resumed by the scene as frames pass. Tasks
 * report through pointers to the test's local variables, and the tests advance time by hand with
 * frames(), seconds() or Step(), so the outcome does not depend on the machine's speed. The cases
 * cover when a wait ends, the order of resumption, nesting, and the ways a task can stop early.
 * For early stops the concern is that the coroutine's frame is destroyed and that the code after
 * the wait does not run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Time.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// An empty component, there only to own the tasks.
struct Host : Component {};

// Placed inside a coroutine, it sets the flag when the coroutine's locals are destroyed, whether
// it finishes, throws or is stopped while waiting.
struct Probe {
    bool* destroyed;
    ~Probe() { *destroyed = true; }
};

Task WaitGame(float s, bool* done) {
    co_await WaitForSeconds(s);
    *done = true;
}

Task WaitReal(float s, bool* done) {
    co_await WaitForSecondsRealtime(s);
    *done = true;
}

// The name is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once the starting statement has ended.
Task Sleeper(std::vector<std::string>* log, float s, std::string name) {
    co_await WaitForSeconds(s);
    log->push_back(name);
}

Task ThrowsAfter(float s, bool* destroyed) {
    Probe probe{destroyed};
    co_await WaitForSeconds(s);
    throw std::runtime_error("stored level out of range");
}

class TaskTest : public testing_support::SceneTest {
  protected:
    Host* host(const char* name = "Host") { return scene().CreateGameObject(name)->AddComponent<Host>(); }
};

TEST_F(TaskTest, RealTimeWaitEndsOnTimeWhilePausedButGameTimeWaitDoesNot) {
    Host* h = host();
    bool game = false, real = false;
    h->StartCoroutine(WaitGame(1.0f, &game));
    h->StartCoroutine(WaitReal(1.0f, &real));
    // Slows game time almost to a halt: the roughly 11 real seconds that follow add only about
    // 0.0001 seconds to it.
    Time::setTimeScale(0.00001f);
    // At 60 frames a second, 59 frames stop just short of the one-second wait and two more pass
    // it.
    frames(59);
    EXPECT_FALSE(real);
    frames(2);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    seconds(10);
    EXPECT_FALSE(game);
    Time::setTimeScale(1.0f);
    seconds(1.1);
    EXPECT_TRUE(game);
}

TEST_F(TaskTest, ZeroWaitStillYieldsOneFrame) {
    Host* h = host();
    int steps = 0;
    // State comes in as arguments, not captures. Arguments are copied into the coroutine's frame,
    // while captures would stay in the lambda object, which is gone after this statement.
    h->StartCoroutine([](int* s) -> Task {
        ++*s;
        co_await WaitForSeconds(0);
        ++*s;
    }(&steps));
    EXPECT_EQ(steps, 1) << "a started task runs at once up to its first wait";
    frames(1);
    EXPECT_EQ(steps, 2);
}

TEST_F(TaskTest, StopsWithItsObjectAndRunsDestructors) {
    for (bool destroyInsteadOfDeactivate : {false, true}) {
        Host* h = host();
        bool destroyed = false, finished = false;
        h->StartCoroutine([](bool* d, bool* f) -> Task {
            Probe p{d};
            co_await WaitForSeconds(1.0f);
            *f = true;
        }(&destroyed, &finished));
        frames(10);
        if (destroyInsteadOfDeactivate)
            scene().Destroy(&h->gameObject());
        else
            h->gameObject().SetActive(false);
        frames(1);
        EXPECT_TRUE(destroyed);
        // Switching the object on again must not bring the stopped task back, even after the wait
        // would have ended.
        if (!destroyInsteadOfDeactivate) h->gameObject().SetActive(true);
        seconds(2);
        EXPECT_FALSE(finished);
        EXPECT_EQ(scene().tasks().count(), 0u);
    }
}

TEST_F(TaskTest, DeactivatingAParentStopsTasksOfChildren) {
    GameObject* parent = scene().CreateGameObject("Parent");
    Host* child = scene().CreateGameObject("Child", parent)->AddComponent<Host>();
    bool done = false;
    child->StartCoroutine(WaitGame(0.5f, &done));
    parent->SetActive(false);
    // Checked with no frame in between: the tasks have to be gone by the time SetActive returns.
    EXPECT_EQ(scene().tasks().count(), 0u);
    EXPECT_FALSE(child->StartCoroutine(WaitGame(0.1f, &done))) << "an inactive owner runs no task";
    parent->SetActive(true);
    seconds(1);
    EXPECT_FALSE(done);
}

TEST_F(TaskTest, ResumeOrderIsWakeTimeThenStartOrder) {
    Host* h = host();
    std::vector<std::string> log;
    h->StartCoroutine(Sleeper(&log, 0.5f, "late"));
    h->StartCoroutine(Sleeper(&log, 0.1f, "early-a"));
    h->StartCoroutine(Sleeper(&log, 0.1f, "early-b"));
    scene().Step(1.0f);  // one long frame: all three are due at once
    // "late" was started first but is due at 0.5, after the two due at 0.1; those two keep the
    // order in which they were started.
    EXPECT_EQ(log, (std::vector<std::string>{"early-a", "early-b", "late"}));
}

TEST_F(TaskTest, WaitUntilTestsFromTheNextFrameAndWhileEndsWhenFalse) {
    Host* h = host();
    bool flag = true, untilDone = false, whileDone = false;
    // The flag is true from the start, so this wait could end at once if it were tested early,
    // while the one below has to hold until the flag turns false.
    h->StartCoroutine([](bool* f, bool* d) -> Task {
        co_await WaitUntil([f] { return *f; });
        *d = true;
    }(&flag, &untilDone));
    h->StartCoroutine([](bool* f, bool* d) -> Task {
        co_await WaitWhile([f] { return *f; });
        *d = true;
    }(&flag, &whileDone));
    EXPECT_FALSE(untilDone) << "the condition is not tested when the wait is created";
    frames(1);
    EXPECT_TRUE(untilDone);
    EXPECT_FALSE(whileDone);
    flag = false;
    frames(1);
    EXPECT_TRUE(whileDone);
}

Task Inner(std::vector<int>* l) {
    l->push_back(1);
    co_await NextFrame();
    l->push_back(2);
}

Task Outer(std::vector<int>* l) {
    co_await Inner(l);
    l->push_back(3);
}

TEST_F(TaskTest, AwaitingATaskRunsItInlineAndWaitForTaskWaitsForTheOther) {
    Host* h = host();
    std::vector<int> log;
    h->StartCoroutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<int>{1}));
    // A single frame resumes Inner, lets it finish and carries on in Outer, so awaiting a task
    // costs no extra frame.
    frames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));

    bool otherDone = false, waiterDone = false;
    TaskHandle other = h->StartCoroutine(WaitGame(0.5f, &otherDone));
    h->StartCoroutine([](TaskHandle t, bool* d) -> Task {
        co_await WaitForTask(t);
        *d = true;
    }(other, &waiterDone));
    // At 0.4 seconds the other task still waits for its 0.5; at 0.7 both it and the task waiting
    // for it have finished.
    seconds(0.4);
    EXPECT_FALSE(waiterDone);
    seconds(0.3);
    EXPECT_TRUE(otherDone);
    EXPECT_TRUE(waiterDone);
}

TEST_F(TaskTest, StoppingAnOuterTaskDestroysTheInlineSubTask) {
    Host* h = host();
    bool innerDestroyed = false;
    auto inner = [](bool* d) -> Task {
        Probe p{d};
        co_await WaitForSeconds(5);
    };
    TaskHandle t = h->StartCoroutine(
        [](bool* d, decltype(inner) in) -> Task { co_await in(d); }(&innerDestroyed, inner));
    // Inner is suspended inside the outer task here, so its locals can go only if destroying the
    // outer frame destroys the inner one too.
    h->StopCoroutine(t);
    EXPECT_TRUE(innerDestroyed);
}

TEST_F(TaskTest, ATaskThatDeactivatesItsOwnObjectStopsSafely) {
    Host* h = host();
    bool destroyed = false, after = false;
    h->StartCoroutine([](Host* self, bool* d, bool* a) -> Task {
        Probe p{d};
        co_await NextFrame();
        // The task is running while it switches off its own object. A coroutine may be destroyed
        // only while suspended, so its frame has to last until the next wait.
        self->gameObject().SetActive(false);
        co_await NextFrame();
        *a = true;
    }(h, &destroyed, &after));
    frames(3);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(after);
}

TEST_F(TaskTest, StopCoroutineIsIdempotent) {
    Host* h = host();
    bool done = false;
    TaskHandle t = h->StartCoroutine(WaitGame(0.2f, &done));
    h->StopCoroutine(t);
    // The handle now refers to a task that is already gone, and stopping it again must do no harm.
    h->StopCoroutine(t);
    seconds(1);
    EXPECT_FALSE(done);
}

}  // namespace

TEST_F(TaskTest, ATaskEndedByAnExceptionIsReportedInTheLogAndTheOthersRunOn) {
    testing_support::LogCapture log;
    Host* h = host();
    bool destroyed = false, other = false;
    h->StartCoroutine(ThrowsAfter(0.1f, &destroyed));
    h->StartCoroutine(WaitGame(0.5f, &other));
    // Ten frames are about 0.17 seconds, past the throw at 0.1 but before the other task's 0.5;
    // the 30 frames further down take it past that.
    frames(10);
    EXPECT_TRUE(destroyed) << "its frame is destroyed with it";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "[ Task ] -> run - task ended by an exception: stored level out of range");
    frames(30);
    EXPECT_TRUE(other);
}
