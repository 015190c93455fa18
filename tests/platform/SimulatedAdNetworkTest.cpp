// The simulated ad network: its script, its delays on the manual clock, the
// thread it raises events on, and the presenter's reports.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/SimulatedAdNetwork.h"

namespace {

using Clock = SimulatedAdNetwork::Clock;

// Handlers that note each event and the thread it came on.
struct Recorder {
    // The callbacks keep a raw pointer to this recorder, so it must stay alive and in place while
    // the network can still raise events to it.
    RewardedVideoAd::Handlers handlers() {
        RewardedVideoAd::Handlers h;
        h.loaded = [this] { note("loaded"); };
        h.failedToLoad = [this](const std::string& message) { note("failed to load: " + message); };
        h.opened = [this] { note("opened"); };
        h.started = [this] { note("started"); };
        h.rewarded = [this](const AdReward& r) { note("rewarded " + r.type); };
        h.closed = [this] { note("closed"); };
        h.leftApplication = [this] { note("left application"); };
        return h;
    }
    // Runs on the network's thread while the test reads from its own, hence the lock. The event
    // and its thread id go in under one lock, so the same index in both lists means the same
    // event.
    void note(std::string event) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
        threads.push_back(std::this_thread::get_id());
    }
    // Hands over what came since the last call and empties both lists, so each expectation sees
    // only the newer events. The thread ids are lost here: a test that needs them must read them
    // first.
    std::vector<std::string> take() {
        std::lock_guard lock(mutex);
        threads.clear();
        return std::exchange(events, {});
    }

    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

TEST(SimulatedAdNetwork, RaisesTheScriptsEventsOnItsOwnThreadWhenTheirDelayHasPassed) {
    SimulatedAdNetwork network({.reward = {"coins", 5}, .loadSeconds = 2, .videoSeconds = 10}, Clock::Manual);
    Recorder recorder;
    RewardedVideoAd& video = network.RewardedVideo();
    video.SetHandlers(recorder.handlers());

    video.Show();
    EXPECT_EQ(network.shows(), 0) << "nothing is loaded";
    video.LoadAd({}, "unit");
    // 1.9 s is just short of the 2 s load time, and the further 0.1 s reaches it. Events come from
    // another thread, so waitIdle must run before each check: without it the emptiness below could
    // pass merely because the event was still on its way.
    network.advanceTime(1.9);
    network.waitIdle();
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_FALSE(video.IsLoaded());
    network.advanceTime(0.1);
    network.waitIdle();
    {
        // The inner scope frees the mutex before take() locks it again. std::mutex is not
        // recursive, so holding it on would deadlock.
        std::lock_guard lock(recorder.mutex);
        ASSERT_EQ(recorder.threads.size(), 1u);
        EXPECT_NE(recorder.threads[0], std::this_thread::get_id());
    }
    EXPECT_EQ(recorder.take(), std::vector<std::string>{"loaded"});
    EXPECT_TRUE(video.IsLoaded());

    video.Show();
    EXPECT_FALSE(video.IsLoaded()) << "a shown video is used up";
    network.waitIdle();
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"opened", "started"}));
    network.advanceTime(10);
    network.waitIdle();
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"rewarded coins", "closed"}));

    struct Case {
        SimulatedAdNetwork::Script script;
        std::vector<std::string> events;
    };
    // A script sets only what its case is about. The loop never advances the clock, so these cases
    // rely on the default delays being due at once.
    const Case cases[] = {
        {{.watchedToEnd = false}, {"loaded", "opened", "started", "closed"}},
        {{.leavesApplication = true},
         {"loaded", "opened", "started", "left application", "rewarded reward", "closed"}},
        {{.videoReady = false}, {"loaded"}},
        {{.loads = false, .failureMessage = "timeout"}, {"failed to load: timeout"}},
    };
    for (const Case& c : cases) {
        network.setScript(c.script);
        video.LoadAd({}, "unit");
        network.waitIdle();
        video.Show();
        network.waitIdle();
        EXPECT_EQ(recorder.take(), c.events);
    }
    // One show from the first video and one each from the first two cases. The video that was not
    // ready and the one that failed to load add none.
    EXPECT_EQ(network.shows(), 3);
}

TEST(SimulatedAdNetwork, APresenterReportsEachEndingOnceAndNothingAfterTheClose) {
    // The recorder and the controls are declared outside the block because they are used after the
    // network's destruction.
    Recorder recorder;
    SimulatedAdNetwork::VideoControls controls;
    {
        SimulatedAdNetwork network({.videoSeconds = 3}, Clock::Manual);
        network.RewardedVideo().SetHandlers(recorder.handlers());
        network.setPresenter([&](SimulatedAdNetwork::VideoControls c) { controls = std::move(c); });
        network.RewardedVideo().LoadAd({}, "unit");
        network.waitIdle();
        network.RewardedVideo().Show();
        // Read with no waitIdle before it: the presenter has to receive the controls inside Show
        // itself.
        EXPECT_DOUBLE_EQ(controls.seconds, 3);
        network.advanceTime(60);
        network.waitIdle();
        EXPECT_EQ(recorder.take(), (std::vector<std::string>{"loaded", "opened", "started"}))
            << "the presenter, not the script, ends the video";

        // Five calls give two events: the second watchedToEnd, the second closed and the
        // watchedToEnd after the close add nothing.
        controls.watchedToEnd();
        controls.watchedToEnd();
        controls.closed();
        controls.closed();
        controls.watchedToEnd();
        network.waitIdle();
        EXPECT_EQ(recorder.take(), (std::vector<std::string>{"rewarded reward", "closed"}));
    }
    controls.closed();  // the network is gone: nothing happens
    EXPECT_TRUE(recorder.take().empty());
}

}  // namespace
