/*
 * Wraps ClipperLib behind the engine's own path types: input is checked, converted to library
 * paths, solved, and converted back. The floating-point overloads for offsetting and intersection
 * only scale to integers, call the integer version and scale the result back, so the solving
 * happens in one place for each operation. A library exception raised while solving is logged and
 * becomes an empty result. Bounds and the floating-point areas are computed directly, without the
 * library. No state is kept between calls.
 */
#include "engine/geometry/Polygon.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

namespace cl = ClipperLib;

// Converts to double before taking the magnitude: the most negative 64-bit integer has no positive
// counterpart, so an integer absolute value would overflow. The limit itself is accepted.
bool InRange(std::int64_t v) { return std::fabs(static_cast<double>(v)) <= kMaxCoordinate; }

bool InRange(const IntPath& path) {
    return std::all_of(path.begin(), path.end(), [](const IntPoint& p) { return InRange(p.X) && InRange(p.Y); });
}

cl::Path ToLibrary(const IntPath& path) {
    cl::Path out;
    out.reserve(path.size());
    for (const IntPoint& p : path) out.emplace_back(p.X, p.Y);
    return out;
}

IntPaths FromLibrary(const cl::Paths& paths) {
    IntPaths out;
    out.reserve(paths.size());
    for (const cl::Path& path : paths) {
        IntPath converted;
        converted.reserve(path.size());
        for (const cl::IntPoint& p : path) converted.push_back(IntPoint{p.X, p.Y});
        out.push_back(std::move(converted));
    }
    return out;
}

// Miter breaks out to the final return, which therefore also serves a value that matches no
// enumerator.
cl::JoinType ToLibrary(JoinType type) {
    switch (type) {
        case JoinType::Square: return cl::jtSquare;
        case JoinType::Round: return cl::jtRound;
        case JoinType::Miter: break;
    }
    return cl::jtMiter;
}

cl::PolyFillType ToLibrary(FillRule rule) {
    switch (rule) {
        case FillRule::EvenOdd: return cl::pftEvenOdd;
        case FillRule::Positive: return cl::pftPositive;
        case FillRule::Negative: return cl::pftNegative;
        case FillRule::NonZero: break;
    }
    return cl::pftNonZero;
}

// Paths the library can take: three points or more, coordinates in range.
cl::Paths Usable(const IntPaths& paths, bool& outOfRange) {
    // The flag is raised here but never lowered, so one variable can gather the outcome of several
    // calls. A path that is too short is dropped without raising it; a single bad coordinate drops
    // its whole path and leaves the others.
    cl::Paths out;
    for (const IntPath& path : paths) {
        if (path.size() < 3) continue;
        if (!InRange(path)) {
            outOfRange = true;
            continue;
        }
        out.push_back(ToLibrary(path));
    }
    return out;
}

}  // namespace

std::optional<IntPoint> ToIntPoint(double x, double y) {
    // Must come before the casts, since converting a double that the integer type cannot hold is
    // undefined. NaN needs the finite test because it would slip through both comparisons.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kMaxCoordinate || std::fabs(y) > kMaxCoordinate)
        return std::nullopt;
    return IntPoint{static_cast<std::int64_t>(x), static_cast<std::int64_t>(y)};
}

IntPaths PolygonOffset(const IntPath& path, double delta, double miterLimit, JoinType joinType) {
    if (path.size() < 3 || !std::isfinite(delta) || !std::isfinite(miterLimit)) return {};
    if (!InRange(path)) {
        LogWarning("PolygonOffset: a coordinate is beyond the supported range; no offset made");
        return {};
    }
    if (miterLimit > kMaxMiterLimit) {
        LogWarning("PolygonOffset: miter limit " + std::to_string(miterLimit) + " is too large; no offset made");
        return {};
    }
    if (delta < -kMaxCoordinate) return {};
    if (delta > kMaxCoordinate) {
        LogWarning("PolygonOffset: delta " + std::to_string(delta) + " is beyond the supported range; no offset made");
        return {};
    }
    cl::ClipperOffset offset(miterLimit);
    // Zero makes the library fall back on its built-in arc tolerance, which sets how finely round
    // joins are split into segments. Other joins do not use it.
    offset.ArcTolerance = 0.0;
    offset.AddPath(ToLibrary(path), ToLibrary(joinType), cl::etClosedPolygon);
    cl::Paths solution;
    try {
        // Shrinking can split one polygon into several, which is why the solution is a list of
        // paths.
        offset.Execute(solution, delta);
    } catch (const cl::clipperException& error) {
        LogWarning(std::string("PolygonOffset: ") + error.what());
        return {};
    }
    return FromLibrary(solution);
}

std::vector<std::vector<Vector2>> PolygonOffset(std::span<const Vector2> polygon, float delta, float scale,
                                                float miterLimit) {
    IntPath path;
    path.reserve(polygon.size());
    for (const Vector2& p : polygon) {
        // One unusable point gives up the whole polygon, because leaving out just that vertex
        // would change its shape.
        std::optional<IntPoint> point = ToIntPoint(static_cast<double>(p.x * scale), static_cast<double>(p.y * scale));
        if (!point) return {};
        path.push_back(*point);
    }
    // Delta takes the same scale as the points: 0.25 at scale 1000 becomes 250 integer units. A
    // polygon of fewer than three points also ends here, with an empty solution.
    IntPaths solution = PolygonOffset(path, static_cast<double>(delta) * static_cast<double>(scale),
                                      static_cast<double>(miterLimit));
    std::vector<std::vector<Vector2>> out;
    out.reserve(solution.size());
    for (const IntPath& result : solution) {
        std::vector<Vector2> points;
        points.reserve(result.size());
        for (const IntPoint& p : result) points.emplace_back(static_cast<float>(p.X) / scale, static_cast<float>(p.Y) / scale);
        out.push_back(std::move(points));
    }
    return out;
}

IntPaths PolygonIntersection(const IntPaths& subject, const IntPaths& clip, FillRule fillRule) {
    bool outOfRange = false;
    // Both calls share the flag, so bad paths in either input lead to one warning, not two.
    cl::Paths s = Usable(subject, outOfRange), c = Usable(clip, outOfRange);
    if (outOfRange) LogWarning("PolygonIntersection: paths beyond the supported range were left out");
    // An intersection with nothing is empty, so the library is not run.
    if (s.empty() || c.empty()) return {};
    cl::Clipper clipper;
    cl::Paths solution;
    try {
        clipper.AddPaths(s, cl::ptSubject, true);
        clipper.AddPaths(c, cl::ptClip, true);
        // The same fill rule decides what counts as inside for the subject and for the clip paths.
        clipper.Execute(cl::ctIntersection, solution, ToLibrary(fillRule), ToLibrary(fillRule));
    } catch (const cl::clipperException& error) {
        LogWarning(std::string("PolygonIntersection: ") + error.what());
        return {};
    }
    return FromLibrary(solution);
}

PathsD PolygonIntersection(const PathsD& subject, const PathsD& clip, FillRule fillRule, int precision) {
    if (precision < -8 || precision > 8) throw ArgumentOutOfRangeError("precision", std::to_string(precision));
    const double scale = std::pow(10.0, precision);
    bool outOfRange = false;
    auto toInt = [&](const PathsD& paths) {
        IntPaths out;
        for (const PathD& path : paths) {
            IntPath converted;
            for (const PointD& p : path) {
                // Rounds to nearest first because ToIntPoint truncates. At precision 2, 0.29 * 100
                // is slightly below 29 in doubles; truncation alone would give 28, and 0.28 after
                // scaling back.
                double x = std::nearbyint(p.x * scale), y = std::nearbyint(p.y * scale);
                std::optional<IntPoint> point = ToIntPoint(x, y);
                if (!point) {
                    outOfRange = true;
                    // Leaves the path empty so that the check after the loop drops it whole
                    // instead of keeping the points converted so far.
                    converted.clear();
                    break;
                }
                converted.push_back(*point);
            }
            if (!converted.empty()) out.push_back(std::move(converted));
        }
        return out;
    };
    IntPaths s = toInt(subject), c = toInt(clip);
    if (outOfRange) LogWarning("PolygonIntersection: paths beyond the supported range were left out");
    PathsD out;
    // These paths have already passed the range test, so the integer overload does not log the
    // warning a second time. It also drops the paths with fewer than three points.
    for (const IntPath& path : PolygonIntersection(s, c, fillRule)) {
        PathD converted;
        converted.reserve(path.size());
        for (const IntPoint& p : path) converted.push_back(PointD{static_cast<double>(p.X) / scale, static_cast<double>(p.Y) / scale});
        out.push_back(std::move(converted));
    }
    return out;
}

double PolygonArea(const IntPath& path) {
    if (path.size() < 3) return 0.0;
    return cl::Area(ToLibrary(path));
}

double PolygonArea(const PathD& path) {
    if (path.size() < 3) return 0.0;
    double twice = 0.0;
    // j trails i by one and starts at the last point, so the closing edge is included. For (0,0),
    // (1,0), (1,1), (0,1) the only non-zero term is (1 + 1) * (0 - 1) = -2, which gives an area of
    // 1.
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++)
        twice += (path[j].x + path[i].x) * (path[j].y - path[i].y);
    return -twice * 0.5;
}

double PolygonArea(const PathsD& paths) {
    double total = 0.0;
    // Paths of opposite orientation cancel, so a hole wound against its outline is subtracted.
    for (const PathD& path : paths) total += PolygonArea(path);
    return total;
}

IntRect PolygonBounds(const IntPaths& paths) {
    IntRect r;
    bool any = false;
    for (const IntPath& path : paths) {
        for (const IntPoint& p : path) {
            if (!any) {
                // The first point seeds all four sides. Starting from the zero rectangle would
                // wrongly pull the origin into the bounds of points that lie away from it.
                r = IntRect{p.X, p.Y, p.X, p.Y};
                any = true;
                continue;
            }
            r.left = std::min(r.left, p.X);
            r.right = std::max(r.right, p.X);
            r.top = std::min(r.top, p.Y);
            r.bottom = std::max(r.bottom, p.Y);
        }
    }
    return r;
}

RectD PolygonBounds(const PathsD& paths) {
    RectD r;
    bool any = false;
    for (const PathD& path : paths) {
        for (const PointD& p : path) {
            if (!any) {
                r = RectD{p.x, p.y, p.x, p.y};
                any = true;
                continue;
            }
            r.left = std::min(r.left, p.x);
            r.right = std::max(r.right, p.x);
            r.top = std::min(r.top, p.y);
            r.bottom = std::max(r.bottom, p.y);
        }
    }
    return r;
}

int PointInPolygon(IntPoint point, const IntPath& path) {
    // Coordinates out of range answer 0, the same as a point outside, and nothing is logged.
    if (path.size() < 3 || !InRange(path) || !InRange(point.X) || !InRange(point.Y)) return 0;
    return cl::PointInPolygon(cl::IntPoint(point.X, point.Y), ToLibrary(path));
}

}  // namespace engine
