#pragma once
// Weak handle to an engine Object: answers "is it still alive?" and never dangles.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Errors.h"

namespace engine {

class Object;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) token_ = object_->AliveToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : object_(other.Get()) {
        if (object_) token_ = object_->AliveToken();
    }

    // The object, or nullptr once it has been destroyed.
    T* Get() const { return token_ && *token_ ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Throws InvalidOperationError on a destroyed or empty handle rather than handing out a
    // dangling pointer.
    T* operator->() const {
        T* object = Get();
        if (!object) throw InvalidOperationError("The object behind this handle has been destroyed");
        return object;
    }
    T& operator*() const { return *operator->(); }

    void Reset() {
        object_ = nullptr;
        token_.reset();
    }
    // Same target, alive or not (a later object at the same address is a different target).
    friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_ && a.token_ == b.token_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> token_;
};

}  // namespace engine
