#pragma once
// Halves a polygon by area with a vertical line: a bisection over the line's x, each step
// measuring the part left of it.
#include <optional>
#include <span>
#include <utility>

#include "engine/geometry/Polygon.h"
#include "engine/math/Vector2.h"

namespace lawn {

class PolygonSplitter {
public:
    engine::PathD ToPathD(std::span<const engine::Vector2> polygon) const;
    // The x after `iterations` bisection steps between the path's left and right bounds; the
    // first midpoint for no steps.
    double FindVerticalSplitX(const engine::PathD& path, int iterations) const;
    // A rectangle from the line x = `x` reaching ten times the bounds' height to the left (or
    // right) and above and below them.
    engine::PathD CreateVerticalHalfPlane(const engine::RectD& bounds, double x, bool keepLeft) const;
    // The parts left and right of x = `x`, within `bounds` (the path's own when none are given).
    std::pair<engine::PathsD, engine::PathsD> SplitAtX(const engine::PathD& path, double x,
                                                       std::optional<engine::RectD> bounds = std::nullopt) const;

private:
    double AreaLeftOf(const engine::PathD& path, const engine::RectD& bounds, double x) const;
};

}  // namespace lawn
