/*
 * Maps 32-bit draws onto integer and float ranges, with Random's static calls all drawing from one
 * shared generator.
 */
#include "engine/random/Random.h"

namespace engine {

int RandomGenerator::Range(int a, int b) {
    if (a >= b) return a;
    // Scale a 32-bit draw onto the span; 64-bit arithmetic keeps spans up to 2^32 exact.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // The high half of the product is the offset. For a span of 10, a draw of 2^31 gives 5 and the
    // largest draw gives 9, so b is not reached.
    auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32);
    return static_cast<int>(a + offset);
}

float RandomGenerator::value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float RandomGenerator::Range(float a, float b) { return a + (b - a) * value(); }

RandomGenerator& Random::Shared() {
    static RandomGenerator shared(std::random_device{}());
    return shared;
}

void Random::InitState(std::uint32_t seed) { Shared().InitState(seed); }
int Random::Range(int a, int b) { return Shared().Range(a, b); }
float Random::Range(float a, float b) { return Shared().Range(a, b); }
float Random::value() { return Shared().value(); }

}  // namespace engine
