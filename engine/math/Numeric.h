#pragma once
// Conversions and arithmetic that are defined for every input, where a bare C++ cast or
// operator would be undefined behaviour.
#include <cstdint>

namespace engine {

// Truncates a double toward zero into an amount of money. Negative values go through a signed
// 64-bit conversion (their two's-complement bits become the amount), NaN gives 0, and 2^64 or
// more gives the largest amount.
std::uint64_t ToAmount(double value);

}  // namespace engine
