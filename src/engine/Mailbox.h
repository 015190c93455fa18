#pragma once
// Hands values from any thread to the main loop: a service's callbacks post on
// the service's thread, and the component that owns the mailbox takes what has
// come once a frame, in the order it came. Held by std::shared_ptr and shared
// with the callbacks, which may outlive the component.
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class Mailbox {
  public:
    void post(T value) {
        std::lock_guard lock(mutex_);
        values_.push_back(std::move(value));
    }
    std::vector<T> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(values_, {});
    }

  private:
    std::mutex mutex_;
    std::vector<T> values_;
};

}  // namespace engine
