/*
 * Answers nearest-point and path queries on a built mesh. Each goes through Impl::Nearest, which
 * clips a search box to the mesh bounds and lets NearestQuery pick the closest surface point among
 * the polygons Detour finds there. CalculatePath snaps both ends that way, finds a polygon
 * corridor and pulls it into corners. Though the methods are const, they share one Detour query
 * whose search nodes are rewritten by each path search, so searches on the same data must not
 * overlap.
 */
#include "engine/nav/NavMeshData.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshDataImpl.h"

namespace engine {
namespace {

// Large enough to cover any mesh, small enough to stay exact in Detour's box arithmetic.
constexpr float kUnboundedExtent = 1.0e7f;

// Guards the public methods, since a NaN or infinite coordinate would make box and distance
// arithmetic meaningless.
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Detour may deliver the polygons in several batches, so the best result lives in members and
// carries over between process calls. The point and reach arrays are borrowed and must outlive the
// query; best stays 0 when nothing qualifies.
class NearestQuery final : public dtPolyQuery {
public:
    NearestQuery(const dtNavMeshQuery& query, const float* point, const float* reach)
        : query_(query), point_(point), reach_(reach) {}

    // Detour hands over every polygon whose bounds touch the box; only points inside it count.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], point_, closest, nullptr))) continue;
            // Tested per axis because a polygon's bounds can touch the box while its nearest
            // surface point lies outside it.
            if (std::fabs(closest[0] - point_[0]) > reach_[0] || std::fabs(closest[1] - point_[1]) > reach_[1] ||
                std::fabs(closest[2] - point_[2]) > reach_[2])
                continue;
            float d = dtVdistSqr(point_, closest);
            if (d < bestDistanceSquared) {
                bestDistanceSquared = d;
                best = refs[i];
                dtVcopy(bestPoint, closest);
            }
        }
    }

    dtPolyRef best = 0;
    float bestPoint[3] = {0.0f, 0.0f, 0.0f};
    float bestDistanceSquared = std::numeric_limits<float>::infinity();

private:
    const dtNavMeshQuery& query_;
    const float* point_;
    const float* reach_;
};

}  // namespace

// Leaves the outputs untouched when it returns false.
bool NavMeshData::Impl::Nearest(Vector3 point, Vector3 halfExtents, dtPolyRef& ref, Vector3& closest,
                                float& distanceSquared) const {
    const float target[3] = {point.x, point.y, point.z};
    float center[3], extents[3], reaches[3];
    for (int axis = 0; axis < 3; ++axis) {
        float reach = std::min(halfExtents[axis], kUnboundedExtent);
        reaches[axis] = reach;
        // Clipping keeps huge boxes workable: for x = 0, reach 10 and mesh bounds -3 to 50, the
        // range is -3 to 10, so centre 3.5 and extent 6.5. Distances are still measured from the
        // original point, not from this centre.
        float lo = std::max(point[axis] - reach, boundsMin[axis]);
        float hi = std::min(point[axis] + reach, boundsMax[axis]);
        // False when the box misses the mesh bounds, and also for a negative or NaN reach.
        if (!(lo <= hi)) return false;
        center[axis] = (lo + hi) * 0.5f;
        extents[axis] = (hi - lo) * 0.5f;
    }
    NearestQuery nearest(*query, target, reaches);
    if (dtStatusFailed(query->queryPolygons(center, extents, &filter, &nearest)) || nearest.best == 0) return false;
    ref = nearest.best;
    closest = Vector3(nearest.bestPoint[0], nearest.bestPoint[1], nearest.bestPoint[2]);
    distanceSquared = nearest.bestDistanceSquared;
    return true;
}

NavMeshData::NavMeshData(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, as unique_ptr needs that to delete it.
NavMeshData::~NavMeshData() = default;

const NavMeshBuildSettings& NavMeshData::settings() const { return impl_->settings; }
int NavMeshData::polygonCount() const { return impl_->polygonCount; }

bool NavMeshData::SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) const {
    if (!IsFinite(point)) throw ArgumentOutOfRangeError("point", "a non-finite position");
    // Infinity is accepted and later capped by Nearest; negative values and NaN throw.
    if (!(maxDistance >= 0.0f)) throw ArgumentOutOfRangeError("maxDistance", std::to_string(maxDistance));
    hit = NavMeshHit{};
    dtPolyRef ref = 0;
    Vector3 closest;
    float distanceSquared = 0.0f;
    if (!impl_->Nearest(point, Vector3(maxDistance, maxDistance, maxDistance), ref, closest, distanceSquared))
        return false;
    float distance = Mathf::Sqrt(distanceSquared);
    // Nearest searched a box, but maxDistance is a radius: with 1, a point off by 0.8 in x and 0.8
    // in z fits the box yet is about 1.13 away. As it was the closest found, no other can be
    // within range.
    if (distance > maxDistance) return false;
    hit = NavMeshHit{closest, distance, true};
    return true;
}

// Unlike SamplePosition, a non-finite point gives false instead of an exception, and the box
// itself is the limit, with separate reach per axis.
bool NavMeshData::FindNearest(Vector3 point, Vector3 halfExtents, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    if (!IsFinite(point)) return false;
    dtPolyRef ref = 0;
    Vector3 closest;
    float distanceSquared = 0.0f;
    if (!impl_->Nearest(point, halfExtents, ref, closest, distanceSquared)) return false;
    hit = NavMeshHit{closest, Mathf::Sqrt(distanceSquared), true};
    return true;
}

// The path is cleared first and filled only after the last check, so a false return leaves it
// empty.
bool NavMeshData::CalculatePath(Vector3 start, Vector3 end, Vector3 endHalfExtents, NavMeshPath& path) const {
    path = NavMeshPath{};
    if (!IsFinite(start) || !IsFinite(end)) return false;
    const NavMeshBuildSettings& s = impl_->settings;
    // The start is where an agent stands, on the mesh or within a cell or two of it.
    float reach = s.agentRadius + 2.0f * s.cellSize;
    // With the default settings this is 0.5 + 2 x 0.2 = 0.9 units across and 2 up or down.
    Vector3 startExtents(reach, s.agentHeight, reach);

    dtPolyRef startRef = 0, endRef = 0;
    Vector3 startPoint, endPoint;
    float ignored = 0.0f;
    if (!impl_->Nearest(start, startExtents, startRef, startPoint, ignored)) return false;
    if (!impl_->Nearest(end, endHalfExtents, endRef, endPoint, ignored)) return false;

    // A corridor visits a polygon at most once, so the polygon count is always enough room.
    std::vector<dtPolyRef> corridor(static_cast<std::size_t>(std::max(1, impl_->polygonCount)));
    int corridorSize = 0;
    const float startPos[3] = {startPoint.x, startPoint.y, startPoint.z};
    float endPos[3] = {endPoint.x, endPoint.y, endPoint.z};
    dtStatus status = impl_->query->findPath(startRef, endRef, startPos, endPos, &impl_->filter, corridor.data(),
                                             &corridorSize, static_cast<int>(corridor.size()));
    if (dtStatusFailed(status) || corridorSize == 0) return false;

    // When the target cannot be reached, findPath still succeeds with a corridor to the closest
    // polygon it found. The end then moves to the point of that last polygon nearest the target,
    // so the corners stay on the mesh.
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || corridor[corridorSize - 1] != endRef;
    if (partial) {
        float reachable[3];
        if (dtStatusFailed(impl_->query->closestPointOnPoly(corridor[corridorSize - 1], endPos, reachable, nullptr)))
            return false;
        dtVcopy(endPos, reachable);
    }

    // Room for both ends plus one corner per polygon: a corridor of 5 polygons gets 7 points of 3
    // floats.
    std::vector<float> points(static_cast<std::size_t>(corridorSize + 2) * 3);
    int pointCount = 0;
    status = impl_->query->findStraightPath(startPos, endPos, corridor.data(), corridorSize, points.data(), nullptr,
                                            nullptr, &pointCount, corridorSize + 2, 0);
    if (dtStatusFailed(status) || pointCount == 0) return false;

    path.corners.reserve(static_cast<std::size_t>(pointCount));
    // The first corner is the snapped start itself, not the first turn.
    for (int i = 0; i < pointCount; ++i)
        path.corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine
