/*
 * Keeps coroutines in a map by start order and moves each on by a step when its wait ends. A
 * started task runs at once up to its first wait; suspendCurrent finds its entry through the
 * thread-local gCurrent and stores the wait and the handle to resume. Once a frame, resumeReady
 * sorts the entries, tests their waits and passes the due ones to run. Tasks may start or stop
 * tasks while executing, so an entry being resumed is flagged, not erased, and goes away when
 * control returns to run.
 */
#include "engine/TaskScheduler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

namespace {
// The entry whose coroutine is executing now; set around every resume so that
// an awaitable knows whose wait it records.
struct Current {
    TaskScheduler* scheduler = nullptr;
    // Untyped because Entry is private to TaskScheduler; suspendCurrent, a friend of the class,
    // casts it back.
    void* entry = nullptr;
};
thread_local Current gCurrent;
}  // namespace

namespace detail {
void suspendCurrent(std::coroutine_handle<> h, TaskWait&& wait) {
    auto* entry = static_cast<TaskScheduler::Entry*>(gCurrent.entry);
    if (!entry) {
        DiagnosticLog::error(
            DiagnosticLog::line("Task", "suspend", "a wait was awaited outside a started task"));
        return;
    }
    // This may be the handle of an inner sub-task, so it is kept apart from the root, which
    // decides when the task is done.
    entry->resumePoint = h;
    entry->wait = std::move(wait);
}
}  // namespace detail

WaitAwaitable NextFrame() {
    TaskWait w;
    w.kind = TaskWait::Kind::NextFrame;
    return {std::move(w)};
}

WaitAwaitable WaitForSeconds(float seconds) {
    TaskWait w;
    w.kind = TaskWait::Kind::GameTime;
    // The wake time is fixed when the wait is made. Zero or negative seconds still cost a frame,
    // since ready refuses a task in the frame it suspended.
    w.wakeAt = Time::time() + seconds;
    return {std::move(w)};
}

WaitAwaitable WaitForSecondsRealtime(float seconds) {
    TaskWait w;
    w.kind = TaskWait::Kind::RealTime;
    w.wakeAt = Time::unscaledTime() + seconds;
    return {std::move(w)};
}

namespace detail {
WaitAwaitable MakeConditionWait(TaskWait::Kind kind, std::function<bool()> condition) {
    TaskWait w;
    w.kind = kind;
    w.condition = std::move(condition);
    return {std::move(w)};
}
}  // namespace detail

WaitAwaitable WaitForTask(TaskHandle task) {
    TaskWait w;
    w.kind = TaskWait::Kind::TaskDone;
    w.otherTask = task.id;
    return {std::move(w)};
}

TaskScheduler::~TaskScheduler() {
    clear();
}

TaskHandle TaskScheduler::start(Component* owner, Task task) {
    if (!task.valid()) return {};
    uint64_t id = nextId_++;
    Entry& e = entries_[id];
    e.owner = owner;
    e.ownerKey = owner;
    // The entry owns the frame from here on; destroy frees it.
    e.root = task.release();
    run(id, e.root);
    return isRunning(TaskHandle{id}) ? TaskHandle{id} : TaskHandle{};
}

void TaskScheduler::run(uint64_t id, std::coroutine_handle<> point) {
    auto it = entries_.find(id);
    Entry& e = it->second;
    // A task may start another from inside its own step, so the outer entry is put back
    // afterwards.
    Current saved = gCurrent;
    gCurrent = {this, &e};
    e.running = true;
    // Emptied so that a handle found here after the resume proves a wait was recorded during this
    // step.
    e.resumePoint = {};
    point.resume();
    e.running = false;
    gCurrent = saved;
    e.suspendedOnFrame = time_.frameCount;

    if (e.root.done()) {
        if (e.root.promise().error) {
            try {
                std::rethrow_exception(e.root.promise().error);
            } catch (const std::exception& ex) {
                DiagnosticLog::error(DiagnosticLog::line(
                    "Task", "run", std::string("task ended by an exception: ") + ex.what()));
            } catch (...) {
                DiagnosticLog::error(DiagnosticLog::line("Task", "run", "task ended by an exception"));
            }
        }
        destroy(id);
    } else if (e.cancelled || !e.resumePoint) {
        // Stopped while running, or suspended on something that is not ours.
        destroy(id);
    }
}

void TaskScheduler::destroy(uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    // A coroutine can't be destroyed while it executes; run sees the flag at the next suspension
    // and finishes the job.
    if (it->second.running) {
        it->second.cancelled = true;
        return;
    }
    // The entry goes first, so destructors in the frame that stop or query this task no longer
    // find it.
    Task::Handle root = it->second.root;
    entries_.erase(it);
    // Destroying the root frame destroys the frames of inline sub-tasks it holds.
    if (root) root.destroy();
}

void TaskScheduler::stop(TaskHandle task) {
    destroy(task.id);
}

void TaskScheduler::stopAllOf(const Component* owner) {
    std::vector<uint64_t> ids;
    for (auto& [id, e] : entries_)
        if (e.ownerKey == owner) ids.push_back(id);
    for (uint64_t id : ids) destroy(id);
}

// An inactive game object counts as not alive: its tasks are destroyed at the next pass, not
// paused.
bool TaskScheduler::ownerAlive(const Entry& e) const {
    Component* owner = e.owner.get();
    return owner && !owner->isDestroyed() && owner->gameObject().activeInHierarchy();
}

bool TaskScheduler::ready(const Entry& e) const {
    if (e.suspendedOnFrame >= time_.frameCount) return false;
    switch (e.wait.kind) {
        case TaskWait::Kind::NextFrame:
            return true;
        case TaskWait::Kind::GameTime:
            return time_.time >= e.wait.wakeAt;
        case TaskWait::Kind::RealTime:
            return time_.unscaledTime >= e.wait.wakeAt;
        case TaskWait::Kind::Until:
            return !e.wait.condition || e.wait.condition();
        case TaskWait::Kind::While:
            return !e.wait.condition || !e.wait.condition();
        case TaskWait::Kind::TaskDone:
            // A finished, stopped or unknown task counts as done alike. If task 2 waits for task 1
            // and task 1 ends earlier in this pass, task 2 resumes in the same pass.
            return entries_.count(e.wait.otherTask) == 0;
    }
    return true;
}

void TaskScheduler::resumeReady() {
    // The list kept from frame to frame; a task that steps the scene again
    // finds it taken and makes its own.
    std::vector<Candidate> order = std::move(order_);
    order.clear();
    std::vector<uint64_t> dead;
    for (auto& [id, e] : entries_) {
        if (e.running) continue;
        if (!ownerAlive(e)) {
            dead.push_back(id);
            continue;
        }
        bool sleeper = e.wait.kind == TaskWait::Kind::GameTime || e.wait.kind == TaskWait::Kind::RealTime;
        // The huge negative key puts non-sleepers first: sleepers 3 (wakes at 2.0) and 5 (at 1.5)
        // with frame waiter 4 run as 4, 5, 3.
        order.push_back({sleeper ? e.wait.wakeAt : -1e300, id});
    }
    for (uint64_t id : dead) destroy(id);
    // Start orders are distinct, so the order is total: a plain sort leaves what a stable one would.
    std::sort(order.begin(), order.end(), [](const Candidate& a, const Candidate& b) {
        return a.key != b.key ? a.key < b.key : a.id < b.id;
    });
    for (const Candidate& c : order) {
        auto it = entries_.find(c.id);
        if (it == entries_.end()) continue;  // stopped by an earlier task this frame
        Entry& e = it->second;
        // Checked again because a task resumed earlier in this loop may have destroyed or
        // deactivated the owner.
        if (!ownerAlive(e)) {
            destroy(c.id);
            continue;
        }
        if (!ready(e)) continue;
        run(c.id, e.resumePoint);
    }
    order_ = std::move(order);
}

void TaskScheduler::clear() {
    // Starts from the first entry each time, since destroying a frame can run code that changes
    // the map.
    while (!entries_.empty()) {
        auto it = entries_.begin();
        it->second.running = false;
        destroy(it->first);
    }
}

}  // namespace engine
