#pragma once
// Step-wise tasks: C++20 coroutines owned by a component.
//
//   engine::Task Blink(SC_Lamp* self) {
//       while (true) {
//           self->toggle();
//           co_await engine::WaitForSeconds(0.5f);
//       }
//   }
//   component->StartCoroutine(Blink(this));
//
// A started task runs at once up to its first wait, then resumes after the
// frame's Update pass. It stops when its owner's object is deactivated or
// destroyed; stopping destroys the coroutine frame, so its locals' destructors
// run. Awaiting a Task runs it inline as a sub-step; awaiting a TaskHandle waits
// for a separately started task to end.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Task {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the awaiting parent, when run inline
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it inline; the parent resumes when it finishes.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() const {
                if (child && child.promise().error) std::rethrow_exception(child.promise().error);
            }
        };
        return Awaiter{handle_};
    }

  private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started task; 0 is "none".
struct TaskHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

// What a suspended task waits for. Filled in by the awaitables below.
struct TaskWait {
    enum class Kind { NextFrame, GameTime, RealTime, Until, While, TaskDone };
    Kind kind = Kind::NextFrame;
    double wakeAt = 0;                // GameTime / RealTime
    std::function<bool()> condition;  // Until / While
    uint64_t otherTask = 0;           // TaskDone
};

namespace detail {
// Records the wait of the task that is running now; the scheduler owns it.
// The wait is taken by reference, not by value: a by-value argument is a
// temporary on the stack of the coroutine's resume call, and clang 14 at -O2
// keeps that temporary's addresses in the coroutine frame across the
// suspension, so the next resume (on another stack) writes through them into
// whatever lives there now.
void suspendCurrent(std::coroutine_handle<> h, TaskWait&& wait);
}  // namespace detail

struct WaitAwaitable {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { detail::suspendCurrent(h, std::move(wait)); }
    void await_resume() const noexcept {}
};

// One frame. A wait of 0 s also yields one frame.
WaitAwaitable NextFrame();
// Seconds of game time (time scale applies).
WaitAwaitable WaitForSeconds(float seconds);
// Seconds of real time (time scale does not apply).
WaitAwaitable WaitForSecondsRealtime(float seconds);
namespace detail {
WaitAwaitable MakeConditionWait(TaskWait::Kind kind, std::function<bool()> condition);

// GCC 12 destroys a temporary written inside a co_await expression twice. For a
// lambda whose captures own something (a shared_ptr, a string) that frees the
// capture twice, so such a condition must be named before the co_await.
template <class F>
constexpr bool kSafeConditionArgument =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}  // namespace detail

// Resumes on the first frame on which the condition holds (tested from the next frame on).
template <class F>
WaitAwaitable WaitUntil(F&& condition) {
    static_assert(detail::kSafeConditionArgument<F>,
                  "name a condition whose captures own memory before co_await WaitUntil(name)");
    return detail::MakeConditionWait(TaskWait::Kind::Until,
                                     std::function<bool()>(std::forward<F>(condition)));
}
// Resumes on the first frame on which the condition no longer holds.
template <class F>
WaitAwaitable WaitWhile(F&& condition) {
    static_assert(detail::kSafeConditionArgument<F>,
                  "name a condition whose captures own memory before co_await WaitWhile(name)");
    return detail::MakeConditionWait(TaskWait::Kind::While,
                                     std::function<bool()>(std::forward<F>(condition)));
}
// Resumes once the task started separately has ended (at once if it already has).
WaitAwaitable WaitForTask(TaskHandle task);

}  // namespace engine
