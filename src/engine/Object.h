#pragma once
// Base of everything the scene owns, and the weak handle to it.
//
// Game code keeps references to objects that may be destroyed at any time (a
// monster a bullet was aimed at, a popup that closed). A Ref<T> answers null
// once its object is gone, so a destroyed object is never dereferenced.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object {
  public:
    Object() : token_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<char>& lifeToken() const { return token_; }

  private:
    std::shared_ptr<char> token_;  // expires with the object
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            token_ = static_cast<const Object*>(p)->lifeToken();
            ptr_ = p;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }

  private:
    std::weak_ptr<char> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
