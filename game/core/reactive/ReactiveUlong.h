/*
 * Steps the held number through SetValue, so an effective step reaches OnChanged subscribers,
 * while arithmetic and comparisons read the numbers directly and leave their operands unchanged.
 * Arithmetic results are new counters without subscribers.
 */
#pragma once
// Unsigned 64-bit reactive counter. Increment wraps; Decrement stops at 0 without announcing.
#include <cstddef>
#include <cstdint>

#include "game/core/reactive/ReactiveProperty.h"

namespace lawn {

class ReactiveUlong : public ReactiveProperty<std::uint64_t> {
public:
    ReactiveUlong() = default;
    explicit ReactiveUlong(std::uint64_t initial) : ReactiveProperty(initial) {}

    // Implicit on purpose of use: a counter can stand where a plain number is expected, and
    // reading it raises nothing.
    operator std::uint64_t() const { return value; }

    void Increment() { SetValue(value + 1); }
    void Decrement() {
        if (value > 0) SetValue(value - 1);
    }
    ReactiveUlong& operator++() {
        Increment();
        return *this;
    }
    ReactiveUlong& operator--() {
        Decrement();
        return *this;
    }
    // Returns the counter itself after the step, not a copy of the old value: from 5, x++ yields
    // 6.
    ReactiveUlong& operator++(int) { return ++*this; }
    ReactiveUlong& operator--(int) { return --*this; }

    friend ReactiveUlong operator+(const ReactiveUlong& a, const ReactiveUlong& b) { return ReactiveUlong(a.value + b.value); }
    // Unlike Decrement, this wraps below zero: 3 - 5 gives 18446744073709551614.
    friend ReactiveUlong operator-(const ReactiveUlong& a, const ReactiveUlong& b) { return ReactiveUlong(a.value - b.value); }
    friend ReactiveUlong operator*(const ReactiveUlong& a, const ReactiveUlong& b) { return ReactiveUlong(a.value * b.value); }
    // A zero divisor raises engine::DivideByZeroError.
    friend ReactiveUlong operator/(const ReactiveUlong& a, const ReactiveUlong& b);

    friend bool operator>(const ReactiveUlong& a, const ReactiveUlong& b) { return a.value > b.value; }
    friend bool operator>=(const ReactiveUlong& a, const ReactiveUlong& b) { return a.value >= b.value; }
    friend bool operator<(const ReactiveUlong& a, const ReactiveUlong& b) { return a.value < b.value; }
    friend bool operator<=(const ReactiveUlong& a, const ReactiveUlong& b) { return a.value <= b.value; }
    friend bool operator==(const ReactiveUlong& a, const ReactiveUlong& b) { return a.value == b.value; }
    friend bool operator!=(const ReactiveUlong& a, const ReactiveUlong& b) { return a.value != b.value; }

    bool Equals(const ReactiveUlong* other) const { return other != nullptr && other->value == value; }
    // Agrees with Equals, since equal values hash alike; a size_t narrower than 64 bits drops the
    // high bits.
    std::size_t GetHashCode() const { return static_cast<std::size_t>(value); }
};

}  // namespace lawn
