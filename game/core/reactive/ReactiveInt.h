#pragma once
// 32-bit reactive integer. Arithmetic wraps like the game's unchecked int maths; division
// truncates toward zero, and dividing by zero raises engine::DivideByZeroError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/core/reactive/ReactiveProperty.h"

namespace lawn {

class ReactiveInt : public ReactiveProperty<std::int32_t> {
public:
    ReactiveInt() = default;
    explicit ReactiveInt(std::int32_t initial) : ReactiveProperty(initial) {}

    operator std::int32_t() const { return value; }

    friend ReactiveInt operator+(const ReactiveInt& a, const ReactiveInt& b);
    friend ReactiveInt operator-(const ReactiveInt& a, const ReactiveInt& b);
    friend ReactiveInt operator*(const ReactiveInt& a, const ReactiveInt& b);
    friend ReactiveInt operator/(const ReactiveInt& a, const ReactiveInt& b);

    friend bool operator>(const ReactiveInt& a, const ReactiveInt& b) { return a.value > b.value; }
    friend bool operator>=(const ReactiveInt& a, const ReactiveInt& b) { return a.value >= b.value; }
    friend bool operator<(const ReactiveInt& a, const ReactiveInt& b) { return a.value < b.value; }
    friend bool operator<=(const ReactiveInt& a, const ReactiveInt& b) { return a.value <= b.value; }
    friend bool operator==(const ReactiveInt& a, const ReactiveInt& b) { return &a == &b || a.value == b.value; }
    friend bool operator!=(const ReactiveInt& a, const ReactiveInt& b) { return !(a == b); }

    // Step the value in place through SetValue (raising OnChanged); both forms return this object.
    ReactiveInt& operator++();
    ReactiveInt& operator--();
    ReactiveInt& operator++(int) { return ++*this; }
    ReactiveInt& operator--(int) { return --*this; }

    // False for nullptr; otherwise whether the held values are equal.
    bool Equals(const ReactiveInt* other) const { return other != nullptr && other->value == value; }
    std::size_t GetHashCode() const { return static_cast<std::size_t>(static_cast<std::uint32_t>(value)); }
    // The held value in the current culture.
    std::string ToString() const;
};

}  // namespace lawn
