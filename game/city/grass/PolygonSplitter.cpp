/*
 * Finds the vertical line that halves a polygon's area and cuts the polygon along such a line. The
 * search and the cut both intersect the polygon with a rectangle that has one edge on the line, so
 * they agree on what lies left of it.
 */
#include "game/city/grass/PolygonSplitter.h"

#include <cmath>

namespace lawn {

namespace {

constexpr int kPrecision = 2;

engine::RectD BoundsOf(const engine::PathD& path) { return engine::PolygonBounds(engine::PathsD{path}); }

}  // namespace

engine::PathD PolygonSplitter::ToPathD(std::span<const engine::Vector2> polygon) const {
    engine::PathD path;
    path.reserve(polygon.size());
    for (engine::Vector2 p : polygon) path.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    return path;
}

// Bisection works because the area on the left never shrinks as x moves right. For a rectangle
// from 0 to 8, x goes 4, 6, 5, 4.5 in three iterations: an exact half moves the lower bound up.
// Zero iterations return the middle of the bounds.
double PolygonSplitter::FindVerticalSplitX(const engine::PathD& path, int iterations) const {
    engine::RectD bounds = BoundsOf(path);
    // The sign of the area depends on the winding, so only its size is used.
    double halfArea = std::fabs(engine::PolygonArea(path)) / 2.0;
    double lo = bounds.left, hi = bounds.right;
    double x = (lo + hi) / 2.0;
    for (int i = 0; i < iterations; ++i) {
        if (halfArea < AreaLeftOf(path, bounds, x))
            hi = x;
        else
            lo = x;
        x = (lo + hi) / 2.0;
    }
    return x;
}

// The library's bounds have top as the smallest y, so the height is bottom - top; taking it
// the other way round would flip the rectangle to the wrong side of the line.
engine::PathD PolygonSplitter::CreateVerticalHalfPlane(const engine::RectD& bounds, double x, bool keepLeft) const {
    // With top 0 and bottom 5, e is 50 and the rectangle runs from y = -50 to 55, well past the
    // polygon at both ends. Switching sides also reverses the corner order, which the NonZero rule
    // accepts.
    double e = 10.0 * (bounds.bottom - bounds.top);
    double s = keepLeft ? -e : e;
    double low = bounds.top - e, high = bounds.bottom + e;
    return {{x, low}, {x + s, low}, {x + s, high}, {x, high}};
}

std::pair<engine::PathsD, engine::PathsD> PolygonSplitter::SplitAtX(const engine::PathD& path, double x,
                                                                    std::optional<engine::RectD> bounds) const {
    // Callers that already have the bounds can pass them to save computing them again. Each side
    // is a list of paths, since a concave polygon can fall into several pieces.
    engine::RectD box = bounds ? *bounds : BoundsOf(path);
    engine::PathsD subject{path};
    engine::PathsD left = engine::PolygonIntersection(subject, {CreateVerticalHalfPlane(box, x, true)},
                                                      engine::FillRule::NonZero, kPrecision);
    engine::PathsD right = engine::PolygonIntersection(subject, {CreateVerticalHalfPlane(box, x, false)},
                                                       engine::FillRule::NonZero, kPrecision);
    return {std::move(left), std::move(right)};
}

double PolygonSplitter::AreaLeftOf(const engine::PathD& path, const engine::RectD& bounds, double x) const {
    engine::PathsD left = engine::PolygonIntersection(engine::PathsD{path}, {CreateVerticalHalfPlane(bounds, x, true)},
                                                      engine::FillRule::NonZero, kPrecision);
    return std::fabs(engine::PolygonArea(left));
}

}  // namespace lawn
