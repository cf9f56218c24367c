#pragma once
// A held value that announces every assignment, also of an equal value, so views that follow it
// refresh even when a save or a reset writes the same number again.
#include "engine/events/Event.h"

namespace lawn {

template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : value(initial) {}
    virtual ~ReactiveProperty() = default;

    // Copies start without subscribers (engine::Event copies carry none).
    ReactiveProperty(const ReactiveProperty&) = default;
    ReactiveProperty& operator=(const ReactiveProperty&) = default;
    ReactiveProperty(ReactiveProperty&&) = default;
    ReactiveProperty& operator=(ReactiveProperty&&) = default;

    T Value() const { return value; }
    // Stores first, then raises, so a handler reading Value() sees the new value.
    void SetValue(T newValue) {
        value = newValue;
        OnChanged.Invoke(value);
    }
    void SetSilent(T newValue) { value = newValue; }

    engine::Event<T> OnChanged;

protected:
    T value{};
};

}  // namespace lawn
