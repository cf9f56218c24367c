/*
 * Draws signs, points and weighted indices from the engine's shared random generator. Each draw
 * advances that generator, so adding, removing or reordering draws changes what later callers get
 * from the same seed. The weighted index serves the item-picking templates in the header.
 */
#include "game/core/utils/RandomExtensions.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace lawn::RandomExtensions {

namespace {

// Bounds the search when the area has no room for another point.
constexpr int kPointAttempts = 100;
constexpr float kDegreesToRadians = 0.017453292f;

// [0, 1): the weighted pick must never land past the last weight.
double UnitInterval() { return static_cast<double>(engine::Random::Shared().NextUInt()) / 4294967296.0; }

}  // namespace

int RandomInvert() { return engine::Random::value() < 0.5f ? -1 : 1; }

Vector2 GetRandomPointOnCircle(Vector2 center, float radius, float angle) {
    float radians = angle * kDegreesToRadians;
    return center + Vector2(engine::Mathf::Cos(radians), engine::Mathf::Sin(radians)) * radius;
}

Vector3 RandomAround(Vector3 center, float minDist, float maxDist) {
    float angle = engine::Random::Range(0.0f, 360.0f);
    // Turning Up around Forward keeps the direction in the x-y plane, so the result has the
    // centre's z.
    Vector3 direction = engine::Quaternion::AngleAxis(angle, Vector3::Forward()) * Vector3::Up();
    return direction * engine::Random::Range(minDist, maxDist) + center;
}

std::vector<Vector3> GenerateNonOverlappingPoints(int minPointsCount, Vector2 localBoundX, Vector2 localBoundZ,
                                                  float minRadius) {
    std::vector<Vector3> points;
    for (int attempt = 0; attempt < kPointAttempts; ++attempt) {
        float x = engine::Random::Range(localBoundX.x, localBoundX.y);
        float z = engine::Random::Range(localBoundZ.x, localBoundZ.y);
        Vector3 candidate(x, 0.0f, z);
        bool overlaps = false;
        for (Vector3 point : points)
            if (Vector3::Distance(candidate, point) < 2.0f * minRadius) {
                overlaps = true;
                break;
            }
        if (overlaps) continue;
        points.push_back(candidate);
        // Checked only after a point is kept, so a count of 0 still yields one point.
        if (static_cast<int>(points.size()) >= minPointsCount) return points;
    }
    return points;
}

namespace detail {

std::size_t WeightedIndex(std::span<const float> weights) {
    if (weights.empty()) return weights.size();
    float total = 0.0f;
    for (float weight : weights) total += weight;
    double r = static_cast<double>(total) * UnitInterval();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // With weights {1, 3} and r = 2, the first is passed, r drops to 1, and 3 > 1 picks index
        // 1. The strict comparison skips zero weights; if all are zero, the last index is
        // returned.
        if (weights[i] > r) return i;
        r -= weights[i];
    }
    return weights.size() - 1;
}

}  // namespace detail

}  // namespace lawn::RandomExtensions
