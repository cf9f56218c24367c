#pragma once
// Seeded pseudo-random numbers. RandomGenerator is one independent stream (std::mt19937 seeded
// with the 32-bit seed; the mapping to ranges is our own, so a seed gives the same numbers on
// every platform). Random is the engine's one shared stream; InitState(seed) makes a whole run
// reproducible. Until then it is seeded from std::random_device.
#include <cstdint>
#include <random>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 5489u) : engine_(seed) {}

    void InitState(std::uint32_t seed) { engine_.seed(seed); }
    // [a, b); a >= b returns a.
    int Range(int a, int b);
    // [a, b] inclusive (either order).
    float Range(float a, float b);
    // [0, 1] inclusive.
    float value();
    std::uint32_t NextUInt() { return static_cast<std::uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int a, int b);
    static float Range(float a, float b);
    static float value();
    static RandomGenerator& Shared();
};

}  // namespace engine
