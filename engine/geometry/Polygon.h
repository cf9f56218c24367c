#pragma once
// Polygon offsetting and clipping on the polygon library (polyclipping 6.4), with integer paths
// as it works in, plus double-precision conveniences.
//
// Inputs the library cannot take safely never reach it: a polygon of fewer than three points, a
// non-finite delta or miter limit, coordinates beyond kMaxCoordinate, a miter limit above
// kMaxMiterLimit, or a growing delta beyond kMaxCoordinate give an empty result (the last three
// with a warning). A shrinking delta larger than kMaxCoordinate makes any polygon within range
// vanish, so it gives an empty result as the library would.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

struct IntPoint {
    std::int64_t X = 0;
    std::int64_t Y = 0;
    friend bool operator==(const IntPoint&, const IntPoint&) = default;
};
using IntPath = std::vector<IntPoint>;
using IntPaths = std::vector<IntPath>;

struct PointD {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PointD&, const PointD&) = default;
};
using PathD = std::vector<PointD>;
using PathsD = std::vector<PathD>;

// As the library reports bounds: top is the smallest y, bottom the largest.
struct IntRect {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const IntRect&, const IntRect&) = default;
};
struct RectD {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    friend bool operator==(const RectD&, const RectD&) = default;
};

enum class JoinType { Square, Round, Miter };
enum class FillRule { EvenOdd, NonZero, Positive, Negative };

inline constexpr double kMaxCoordinate = 1e12;
inline constexpr double kMaxMiterLimit = 1000.0;

// Truncated toward zero, as the library's double constructor does; nothing for non-finite
// values or values beyond kMaxCoordinate.
std::optional<IntPoint> ToIntPoint(double x, double y);

// Offsets one closed polygon by delta (negative shrinks), joins of the given type, as the
// library returns it (empty when the polygon vanishes).
IntPaths PolygonOffset(const IntPath& path, double delta, double miterLimit = 2.0, JoinType joinType = JoinType::Miter);
// The same on float points scaled by `scale` (each coordinate multiplied in single precision,
// then truncated); delta in the points' units; results scaled back (X as float / scale).
std::vector<std::vector<Vector2>> PolygonOffset(std::span<const Vector2> polygon, float delta, float scale = 1000.0f,
                                                float miterLimit = 2.0f);

IntPaths PolygonIntersection(const IntPaths& subject, const IntPaths& clip, FillRule fillRule = FillRule::NonZero);
// On coordinates rounded to `precision` decimal places (-8 .. 8; ArgumentOutOfRangeError else).
PathsD PolygonIntersection(const PathsD& subject, const PathsD& clip, FillRule fillRule, int precision = 2);

// Signed shoelace area: positive for counter-clockwise points with y up. 0 below three points.
double PolygonArea(const IntPath& path);
double PolygonArea(const PathD& path);
// Sum of the signed areas.
double PolygonArea(const PathsD& paths);

// All zero for no points.
IntRect PolygonBounds(const IntPaths& paths);
RectD PolygonBounds(const PathsD& paths);

// 1 inside, 0 outside, -1 on the boundary; 0 below three points.
int PointInPolygon(IntPoint point, const IntPath& path);

}  // namespace engine
