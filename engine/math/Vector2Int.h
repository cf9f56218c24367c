/*
 * Handles integer grid coordinates, with component arithmetic going through the wrapping helpers
 * and equality being exact. Conversion to Vector2 is implicit, while the way back needs a named
 * floor, ceiling or rounding call, so the caller picks the rounding. Magnitude and Distance work
 * in double and do not wrap.
 */
#pragma once
// 2D vector of 32-bit integers. Arithmetic wraps instead of overflowing.
#include <cstdint>

#include "engine/math/Numeric.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // A float holds integers exactly only up to 16777216 in size; 16777217 already loses its last
    // digit.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Wraps for long vectors: (50000, 0) gives -1794967296 instead of 2500000000, so compare
    // lengths with Magnitude when components can be large.
    std::int32_t SqrMagnitude() const { return WrapAdd(WrapMul(x, x), WrapMul(y, y)); }
    float Magnitude() const {
        double dx = x, dy = y;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }

    friend Vector2Int operator+(Vector2Int a, Vector2Int b) { return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y)}; }
    friend Vector2Int operator-(Vector2Int a, Vector2Int b) { return {WrapSub(a.x, b.x), WrapSub(a.y, b.y)}; }
    friend Vector2Int operator*(Vector2Int a, Vector2Int b) { return {WrapMul(a.x, b.x), WrapMul(a.y, b.y)}; }
    friend Vector2Int operator*(Vector2Int a, std::int32_t d) { return {WrapMul(a.x, d), WrapMul(a.y, d)}; }
    friend Vector2Int operator*(std::int32_t d, Vector2Int a) { return a * d; }
    // The smallest 32-bit value has no positive counterpart and wraps back to itself.
    friend Vector2Int operator-(Vector2Int a) { return {WrapNeg(a.x), WrapNeg(a.y)}; }
    Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
    Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

    static float Distance(Vector2Int a, Vector2Int b) {
        // Widening before the subtraction matters: 2000000000 minus -2000000000 does not fit in 32
        // bits.
        double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // Floor goes down for negatives too, -0.5 to -1, so grid cells keep the same size on both
    // sides of zero.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

}  // namespace engine
