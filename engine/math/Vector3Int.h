/*
 * Holds integer cell coordinates in space, with wrapping sums and products and exact equality. It
 * converts to Vector3 implicitly, and returns from it through floor or rounding per component.
 */
#pragma once
// 3D vector of 32-bit integers. Arithmetic wraps instead of overflowing.
#include <cstdint>

#include "engine/math/Numeric.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(std::int32_t x_, std::int32_t y_, std::int32_t z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }

    // Components beyond 16777216 in size may be rounded. C++ applies only one user-defined
    // conversion implicitly, so passing this where a Vector2 is expected needs an explicit step
    // through Vector3.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    friend Vector3Int operator+(Vector3Int a, Vector3Int b) {
        return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z)};
    }
    friend Vector3Int operator-(Vector3Int a, Vector3Int b) {
        return {WrapSub(a.x, b.x), WrapSub(a.y, b.y), WrapSub(a.z, b.z)};
    }
    friend Vector3Int operator*(Vector3Int a, std::int32_t d) { return {WrapMul(a.x, d), WrapMul(a.y, d), WrapMul(a.z, d)}; }
    friend Vector3Int operator-(Vector3Int a) { return {WrapNeg(a.x), WrapNeg(a.y), WrapNeg(a.z)}; }
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }

    // Gives the cell containing the point, also below zero: -0.25 falls in cell -1, whereas a
    // plain cast would put it in cell 0.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
};

}  // namespace engine
