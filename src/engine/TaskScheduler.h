#pragma once
// Runs the step-wise tasks of one scene.
//
// Resume order each frame: tasks waiting for a frame or a condition first, in
// start order; then sleepers by (wake time, start order). A task started or
// suspended during this frame's pass is not resumed again in the same pass.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {

class Component;
struct TimeState;

class TaskScheduler {
  public:
    explicit TaskScheduler(const TimeState& time) : time_(time) {}
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    TaskHandle start(Component* owner, Task task);
    void stop(TaskHandle task);
    void stopAllOf(const Component* owner);
    bool isRunning(TaskHandle task) const { return entries_.count(task.id) != 0; }
    size_t count() const { return entries_.size(); }

    // Resumes every task whose wait is over; called once per frame.
    void resumeReady();
    void clear();

  private:
    struct Entry {
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        Task::Handle root;
        std::coroutine_handle<> resumePoint;
        TaskWait wait;
        int64_t suspendedOnFrame = 0;
        bool running = false;
        bool cancelled = false;
    };
    friend void detail::suspendCurrent(std::coroutine_handle<>, TaskWait&&);

    bool ready(const Entry& e) const;
    bool ownerAlive(const Entry& e) const;
    void run(uint64_t id, std::coroutine_handle<> point);
    void destroy(uint64_t id);

    struct Candidate {
        double key;
        uint64_t id;
    };

    const TimeState& time_;
    std::map<uint64_t, Entry> entries_;  // keyed by start order
    std::vector<Candidate> order_;       // resumeReady's, kept to spare a list a frame
    uint64_t nextId_ = 1;
};

}  // namespace engine
