#pragma once
// Single-precision reactive number.
#include <cstddef>
#include <string>

#include "game/core/reactive/ReactiveProperty.h"

namespace lawn {

class ReactiveFloat : public ReactiveProperty<float> {
public:
    ReactiveFloat() = default;
    explicit ReactiveFloat(float initial) : ReactiveProperty(initial) {}

    operator float() const { return value; }

    friend ReactiveFloat operator+(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.value + b.value); }
    friend ReactiveFloat operator-(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.value - b.value); }
    friend ReactiveFloat operator*(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.value * b.value); }
    friend ReactiveFloat operator/(const ReactiveFloat& a, const ReactiveFloat& b) { return ReactiveFloat(a.value / b.value); }

    friend bool operator>(const ReactiveFloat& a, const ReactiveFloat& b) { return a.value > b.value; }
    friend bool operator>=(const ReactiveFloat& a, const ReactiveFloat& b) { return a.value >= b.value; }
    friend bool operator<(const ReactiveFloat& a, const ReactiveFloat& b) { return a.value < b.value; }
    friend bool operator<=(const ReactiveFloat& a, const ReactiveFloat& b) { return a.value <= b.value; }
    // The same object is equal to itself even when it holds NaN.
    friend bool operator==(const ReactiveFloat& a, const ReactiveFloat& b) { return &a == &b || a.value == b.value; }
    friend bool operator!=(const ReactiveFloat& a, const ReactiveFloat& b) { return !(a == b); }

    ReactiveFloat& operator++();
    ReactiveFloat& operator--();
    ReactiveFloat& operator++(int) { return ++*this; }
    ReactiveFloat& operator--(int) { return --*this; }

    // Value equality as for keys: NaN equals NaN, 0 equals -0; nullptr is never equal.
    bool Equals(const ReactiveFloat* other) const;
    std::size_t GetHashCode() const;
    // The held value in the current culture (shortest text that reads back the same).
    std::string ToString() const;
};

}  // namespace lawn
