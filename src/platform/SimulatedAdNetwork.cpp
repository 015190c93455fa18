/*
 * Plays ad events from a time-ordered queue that one worker thread drains, with all state in a
 * shared Core. Requests on the video or a banner are recorded, read the script and schedule named
 * events; the worker takes each one when the clock reaches it and calls the handler registered at
 * that moment. A shown video either runs from the script alone or goes to a presenter, whose two
 * callbacks feed the same queue. Destroying the network stops and joins the worker; banners still
 * holding Core can be called afterwards but schedule nothing.
 */
#include "platform/SimulatedAdNetwork.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

#include "engine/device/Device.h"
#include "platform/SimulatedAdVideo.h"

namespace {

// One dp is one pixel at this density, so at 320 dpi each dp covers two pixels.
constexpr float kDpPerInch = 160;

}  // namespace

// What the worker thread, the video's controls and the banners share. Every
// member is guarded by `mutex`; handlers are copied out and called unlocked.
struct SimulatedAdNetwork::Core {
    using Event = std::function<void()>;

    explicit Core(Script s, Clock c) : script(std::move(s)), clock(c) {}

    // The caller holds `mutex`, since advanceTime changes manualNow. Real time counts from
    // construction, so both clocks begin near zero.
    double nowLocked() const {
        if (clock == Clock::Manual) return manualNow;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Raises `event` on the worker after `delay` seconds of the network's clock;
    // events due at the same time keep the order they were scheduled in.
    void schedule(double delay, std::string name, Event event) {
        {
            std::lock_guard lock(mutex);
            // Once stopping is set no worker may start: the destructor has already taken the
            // thread it will join.
            if (stopping) return;
            // The key is the due time, then a running number. At manual time 2, delays of 5 and 0
            // give (7, 0) and (2, 1), so the second is raised first.
            queue.emplace(std::make_pair(nowLocked() + delay, nextSeq++),
                          Pending{std::move(name), std::move(event)});
            // The thread starts with the first event, and waits on `mutex` until this scope ends.
            if (!worker.joinable()) worker = std::thread([this] { run(); });
        }
        // Needed even if the worker is already sleeping towards another event, as the new one may
        // be due sooner.
        wake.notify_all();
    }

    // Each pass looks at the front of the queue afresh, since a wake may be spurious or an earlier
    // event may have arrived. Events still queued when stopping is set are dropped.
    void run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (queue.empty()) {
                wake.wait(lock);
                continue;
            }
            const double due = queue.begin()->first.first;
            const double now = nowLocked();
            if (due > now) {
                // Manual time does not pass by itself, so a timed wait would serve nothing; the
                // worker sleeps until notified.
                if (clock == Clock::Manual)
                    wake.wait(lock);
                else
                    wake.wait_for(lock, std::chrono::duration<double>(due - now));
                continue;
            }
            // The event leaves the queue before it runs, because its handler may schedule more and
            // change the front.
            Pending next = std::move(queue.begin()->second);
            queue.erase(queue.begin());
            raisedNames.push_back(next.name);
            eventThread = std::this_thread::get_id();
            // Covers the unlocked call: the queue can be empty while the handler still runs, and
            // waitIdle must not return then.
            raising = true;
            lock.unlock();
            next.event();
            lock.lock();
            raising = false;
            idle.notify_all();
        }
    }

    // Future events do not count as work: at manual time 1, an event due at 3 leaves the network
    // idle.
    bool idleLocked() const {
        return !raising && (queue.empty() || queue.begin()->first.first > nowLocked());
    }

    struct Pending {
        std::string name;
        Event event;
    };

    mutable std::mutex mutex;
    std::condition_variable wake;  // the worker: new work, time moved, stop
    std::condition_variable idle;  // waitIdle: an event was raised
    Script script;
    Presenter presenter;
    const Clock clock;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double manualNow = 0;
    std::map<std::pair<double, uint64_t>, Pending> queue;
    uint64_t nextSeq = 0;
    bool raising = false;
    bool stopping = false;
    std::thread worker;

    // The rewarded video.
    RewardedVideoAd::Handlers videoHandlers;
    // Set when a load's outcome is raised, not when the load is requested.
    bool videoLoaded = false;

    // Records.
    std::vector<std::string> initializations;
    std::vector<Load> loads;
    int shows = 0;
    // Only ever appended to, so the index a SimulatedBanner keeps stays valid.
    std::vector<Banner> banners;
    std::vector<std::string> raisedNames;
    std::thread::id eventThread;
};

// ---- The rewarded video ------------------------------------------------------------

class SimulatedAdNetwork::Video final : public RewardedVideoAd {
  public:
    explicit Video(std::shared_ptr<Core> core) : core_(std::move(core)) {}

    // Handlers are looked up as an event is raised, so a replacement also applies to events
    // already queued.
    void SetHandlers(Handlers handlers) override {
        std::lock_guard lock(core_->mutex);
        core_->videoHandlers = std::move(handlers);
    }

    void LoadAd(const AdRequest& request, std::string_view adUnitId) override {
        Script script;
        {
            std::lock_guard lock(core_->mutex);
            core_->loads.push_back({std::string(adUnitId), request.testDevices});
            // Copied at the request, so a later setScript does not change the outcome of a load
            // under way.
            script = core_->script;
        }
        // Events capture a plain pointer, because a shared_ptr stored in Core's own queue would
        // keep Core alive through itself. The pointer holds: events run only on the worker, which
        // is joined before the network gives up its Core.
        Core* core = core_.get();
        if (script.loads) {
            core_->schedule(script.loadSeconds, "loaded", [core, ready = script.videoReady] {
                std::unique_lock lock(core->mutex);
                // With videoReady false the loaded event is still raised, but IsLoaded stays false
                // and Show does nothing.
                core->videoLoaded = ready;
                auto handler = core->videoHandlers.loaded;
                // Unlocked before the call, since a handler may ask for another load, which locks
                // `mutex` again.
                lock.unlock();
                if (handler) handler();
            });
        } else {
            core_->schedule(script.loadSeconds, "failed to load", [core, message = script.failureMessage] {
                std::unique_lock lock(core->mutex);
                // A failed load also discards a video that an earlier load made ready.
                core->videoLoaded = false;
                auto handler = core->videoHandlers.failedToLoad;
                lock.unlock();
                if (handler) handler(message);
            });
        }
    }

    bool IsLoaded() override {
        std::lock_guard lock(core_->mutex);
        return core_->videoLoaded;
    }

    void Show() override {
        Script script;
        Presenter presenter;
        {
            std::lock_guard lock(core_->mutex);
            // One load pays for one show: a second Show before another load succeeds ends here,
            // uncounted and raising nothing.
            if (!core_->videoLoaded) return;
            core_->videoLoaded = false;
            ++core_->shows;
            script = core_->script;
            presenter = core_->presenter;
        }
        // Queued before the presenter runs, so even one that closes at once has its closed event
        // raised after these.
        raise(0, "opened", &Handlers::opened);
        raise(0, "started", &Handlers::started);
        if (script.leavesApplication) raise(0, "left application", &Handlers::leftApplication);
        if (!presenter) {
            // With videoSeconds 5, both events are due 5 seconds on and the order of scheduling
            // puts the reward first. If the video is not watched to the end, closed comes alone,
            // still after the 5 seconds.
            if (script.watchedToEnd) rewarded(script.videoSeconds, script.reward);
            raise(script.videoSeconds, "closed", &Handlers::closed);
            return;
        }
        // Called without the lock, as the presenter may report straight away and scheduling takes
        // `mutex`. The script's watchedToEnd plays no part on this path.
        presenter(Controls(script));
    }

  private:
    // The presenter's two reports for one video: each at most once, and nothing
    // after the close. They outlive the network harmlessly.
    VideoControls Controls(const Script& script) {
        struct Ending {
            bool watched = false;
            bool closed = false;
        };
        // Shared by both callbacks and by copies of them, so a copied VideoControls cannot report
        // a second time.
        auto ending = std::make_shared<Ending>();
        // Weak, so controls kept by a presenter do not hold Core alive.
        std::weak_ptr<Core> weak = core_;
        VideoControls controls;
        controls.seconds = script.videoSeconds;
        controls.watchedToEnd = [weak, ending, reward = script.reward] {
            auto core = weak.lock();
            if (!core || ending->watched || ending->closed) return;
            ending->watched = true;
            Video::Rewarded(*core, 0, reward);
        };
        controls.closed = [weak, ending] {
            auto core = weak.lock();
            if (!core || ending->closed) return;
            ending->closed = true;
            Video::Raise(*core, 0, "closed", &Handlers::closed);
        };
        return controls;
    }

    // `member` picks one of the handlers that take no argument; the reward and the failure message
    // travel in events of their own.
    template <class Member>
    static void Raise(Core& core, double delay, const char* name, Member member) {
        Core* c = &core;
        core.schedule(delay, name, [c, member] {
            std::unique_lock lock(c->mutex);
            auto handler = c->videoHandlers.*member;
            lock.unlock();
            if (handler) handler();
        });
    }
    static void Rewarded(Core& core, double delay, AdReward reward) {
        Core* c = &core;
        core.schedule(delay, "rewarded", [c, reward = std::move(reward)] {
            std::unique_lock lock(c->mutex);
            auto handler = c->videoHandlers.rewarded;
            lock.unlock();
            if (handler) handler(reward);
        });
    }
    template <class Member>
    void raise(double delay, const char* name, Member member) {
        Raise(*core_, delay, name, member);
    }
    void rewarded(double delay, AdReward reward) { Rewarded(*core_, delay, std::move(reward)); }

    std::shared_ptr<Core> core_;
};

// ---- Banners -----------------------------------------------------------------------

class SimulatedAdNetwork::SimulatedBanner final : public BannerView {
  public:
    SimulatedBanner(std::shared_ptr<Core> core, size_t index)
        : core_(std::move(core)), index_(index), handlers_(std::make_shared<Handlers>()) {}

    void SetHandlers(Handlers handlers) override {
        std::lock_guard lock(core_->mutex);
        *handlers_ = std::move(handlers);
    }

    void LoadAd(const AdRequest& request) override {
        bool loads = true;
        std::string message;
        {
            std::lock_guard lock(core_->mutex);
            Banner& record = core_->banners[index_];
            ++record.loads;
            record.testDevices = request.testDevices;
            loads = core_->script.loads;
            message = core_->script.failureMessage;
        }
        // The handlers are shared with the event, so a banner destroyed before
        // its load ends is never reached through a dangling pointer.
        Core* core = core_.get();
        // A delay of 0 still goes through the worker, so the handler does not run inside LoadAd.
        // The script's loadSeconds applies to the video only.
        core_->schedule(0, loads ? "banner loaded" : "banner failed to load",
                        [core, handlers = handlers_, loads, message] {
                            std::unique_lock lock(core->mutex);
                            auto loaded = handlers->loaded;
                            auto failed = handlers->failedToLoad;
                            lock.unlock();
                            if (loads && loaded) loaded();
                            if (!loads && failed) failed(message);
                        });
    }

    float GetWidthInPixels() override { return Pixels(300, &Script::bannerWidthPixels); }
    float GetHeightInPixels() override { return Pixels(250, &Script::bannerHeightPixels); }

    void SetPosition(int x, int y) override {
        std::lock_guard lock(core_->mutex);
        core_->banners[index_].positions.emplace_back(x, y);
    }

    void Hide() override {
        std::lock_guard lock(core_->mutex);
        core_->banners[index_].hidden = true;
    }

  private:
    // A scripted size, else the size in dp at the screen's density, as the
    // network would measure it.
    float Pixels(float dp, std::optional<float> Script::*scripted) {
        {
            std::lock_guard lock(core_->mutex);
            if (const auto& px = core_->script.*scripted) return *px;
        }
        // At 320 dpi the 300 by 250 dp banner measures 600 by 500 pixels. A scripted size is
        // returned above without rounding.
        return std::round(dp * engine::device().screenDpi() / kDpPerInch);
    }

    std::shared_ptr<Core> core_;
    size_t index_;
    std::shared_ptr<Handlers> handlers_;
};

// ---- The network -------------------------------------------------------------------

SimulatedAdNetwork::SimulatedAdNetwork() : SimulatedAdNetwork(Script{}) {}

SimulatedAdNetwork::SimulatedAdNetwork(Script script, Clock clock)
    : core_(std::make_shared<Core>(std::move(script), clock)), video_(std::make_unique<Video>(core_)) {}

// The thread is moved out under the lock and joined outside it, because the worker needs `mutex`
// to see stopping and leave. The join also waits for a handler in progress, so the network must
// not be destroyed from one of its own handlers.
SimulatedAdNetwork::~SimulatedAdNetwork() {
    std::thread worker;
    {
        std::lock_guard lock(core_->mutex);
        core_->stopping = true;
        worker = std::move(core_->worker);
    }
    core_->wake.notify_all();
    if (worker.joinable()) worker.join();
}

void SimulatedAdNetwork::setScript(Script script) {
    std::lock_guard lock(core_->mutex);
    core_->script = std::move(script);
}

void SimulatedAdNetwork::setPresenter(Presenter presenter) {
    std::lock_guard lock(core_->mutex);
    core_->presenter = std::move(presenter);
}

// With the first event due at 0.5, a step of 0.25 returns early and a second one wakes the worker.
void SimulatedAdNetwork::advanceTime(double seconds) {
    {
        std::lock_guard lock(core_->mutex);
        if (core_->clock != Clock::Manual) return;
        core_->manualNow += seconds;
        // The worker sleeps until the first event is due: waking it on every
        // move (a harness moves the clock every frame) would cost a thread
        // switch a frame for nothing.
        if (core_->queue.empty() || core_->queue.begin()->first.first > core_->manualNow) return;
    }
    core_->wake.notify_all();
}

// Not for use inside a handler: `raising` stays true until that handler returns, so the wait would
// not end.
void SimulatedAdNetwork::waitIdle() {
    std::unique_lock lock(core_->mutex);
    core_->idle.wait(lock, [this] { return core_->stopping || core_->idleLocked(); });
}

// Like the other record getters, returns a copy taken under the lock, which later events do not
// change.
std::vector<std::string> SimulatedAdNetwork::initializations() const {
    std::lock_guard lock(core_->mutex);
    return core_->initializations;
}

std::vector<SimulatedAdNetwork::Load> SimulatedAdNetwork::loads() const {
    std::lock_guard lock(core_->mutex);
    return core_->loads;
}

int SimulatedAdNetwork::shows() const {
    std::lock_guard lock(core_->mutex);
    return core_->shows;
}

std::vector<SimulatedAdNetwork::Banner> SimulatedAdNetwork::banners() const {
    std::lock_guard lock(core_->mutex);
    return core_->banners;
}

std::vector<std::string> SimulatedAdNetwork::raised() const {
    std::lock_guard lock(core_->mutex);
    return core_->raisedNames;
}

std::thread::id SimulatedAdNetwork::eventThread() const {
    std::lock_guard lock(core_->mutex);
    return core_->eventThread;
}

void SimulatedAdNetwork::Initialize(std::string_view applicationId) {
    std::lock_guard lock(core_->mutex);
    core_->initializations.emplace_back(applicationId);
}

RewardedVideoAd& SimulatedAdNetwork::RewardedVideo() {
    return *video_;
}

std::unique_ptr<BannerView> SimulatedAdNetwork::CreateBanner(std::string_view adUnitId, AdSize size,
                                                             AdPosition position) {
    // The record goes in first so that its index can be handed to the banner. It stays after the
    // banner is destroyed, so its history can still be read.
    size_t index = 0;
    {
        std::lock_guard lock(core_->mutex);
        index = core_->banners.size();
        Banner record;
        record.adUnitId = adUnitId;
        record.size = size;
        record.position = position;
        core_->banners.push_back(std::move(record));
    }
    return std::make_unique<SimulatedBanner>(core_, index);
}

// Runs on the real clock, the constructor's default. As a presenter is set, videoSeconds becomes
// the length of the overlay's countdown instead of a scripted delay.
std::unique_ptr<SimulatedAdNetwork> SimulatedAdNetwork::MakeDefault() {
    Script script;
    script.loadSeconds = 0.5;
    script.videoSeconds = 5;
    auto network = std::make_unique<SimulatedAdNetwork>(script);
    network->setPresenter(SimulatedAdVideo::Present);
    return network;
}
