#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/base/per_run.h"

namespace engine {

/// Something that lives while a `Ref` holds it, and in any case to the end of the present step. So a plain pointer is
/// safe within a step, and for as long as the object stays in the tree; any other field is a `Ref` or a `Weak`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Destroys every object that nothing holds. The runtime calls it when a step ends.
    static void collectUnheld();

protected:
    Object();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void hold() { ++holders_; }
    void letGo();
    std::weak_ptr<void> lifeline();

    int holders_ = 0;
    bool awaitsCollection_ = true;
    std::shared_ptr<void> lifeline_;
};

/// The one way to make an object.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    return new T(std::forward<Arguments>(arguments)...);
}

/// Makes an object and runs its `init()`; null when that fails.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
    T* object = make<T>(std::forward<Arguments>(arguments)...);
    return object->init() ? object : nullptr;
}

/// A pointer that keeps its object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer), object_(pointer) {
        if (object_) object_->hold();
    }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) {
        if (object_) object_->hold();
    }
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->letGo();
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    operator T*() const { return pointer_; }

private:
    T* pointer_ = nullptr;
    Object* object_ = nullptr;  // Kept apart, so that T may be only declared where a Ref is a field.
};

/// A pointer that turns null when its object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : pointer_(pointer) {
        if (pointer) lifeline_ = static_cast<Object*>(pointer)->lifeline();
    }

    T* get() const { return lifeline_.expired() ? nullptr : pointer_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    std::weak_ptr<void> lifeline_;
};

/// The one instance of a shared layer or service, as a static member: made on first use and kept for the run.
template <class T>
class Singleton {
public:
    /// The instance is in place before its `init()` runs, so that may call `get()` too.
    T* get() {
        if (!*instance_) {
            *instance_ = make<T>();
            (*instance_)->init();
        }
        return *instance_;
    }
    /// Null before the first `get()`.
    T* existing() { return *instance_; }

private:
    PerRun<Ref<T>> instance_;
};

}  // namespace engine
