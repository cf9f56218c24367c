/*
 * Steps the float through SetValue and gives it key-style equality with a matching hash.
 */
#include "game/core/reactive/ReactiveFloat.h"

#include "engine/text/NumberFormat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lawn {

ReactiveFloat& ReactiveFloat::operator++() {
    // Large values can absorb the step: 16777216 + 1 rounds back to 16777216.
    SetValue(value + 1.0f);
    return *this;
}

ReactiveFloat& ReactiveFloat::operator--() {
    SetValue(value - 1.0f);
    return *this;
}

bool ReactiveFloat::Equals(const ReactiveFloat* other) const {
    if (other == nullptr) return false;
    // NaN compares unequal to itself, so that case needs its own test.
    return other->value == value || (std::isnan(other->value) && std::isnan(value));
}

std::size_t ReactiveFloat::GetHashCode() const {
    // Equal values must hash alike: fold -0 onto 0 and every NaN onto one pattern.
    float v = value;
    // -0 passes this comparison too, and the assignment drops its sign bit.
    if (v == 0.0f) v = 0.0f;
    if (std::isnan(v)) v = std::numeric_limits<float>::quiet_NaN();
    return static_cast<std::size_t>(std::bit_cast<std::uint32_t>(v));
}

std::string ReactiveFloat::ToString() const { return engine::ToString(value); }

}  // namespace lawn
