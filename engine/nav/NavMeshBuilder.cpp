/*
 * Turns triangle soups into a single-tile Detour mesh with its own query object, running Recast's
 * stages in a fixed order. Settings and sources are checked first, then walkable triangles pass
 * through heightfield, compact heightfield, regions, contours, polygons and detail mesh, each
 * stage reading what an earlier one made. Blocked sources join only at the compact stage, as areas
 * cleared before erosion. One BuildContext collects Recast's error messages along the way, and a
 * stage that reports failure ends the build with an exception carrying them. Nothing is handed out
 * until both mesh and query are initialised.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshDataImpl.h"

namespace engine {
namespace {

// Fixed Recast tuning; the settings expose what a level designer needs.
constexpr float kMaxEdgeLength = 12.0f;        // world units
// In cells, so the permitted deviation scales with cellSize: 1.3 cells are 0.26 units at the
// default 0.2.
constexpr float kMaxSimplificationError = 1.3f;  // cells
// A count of cells, not world area: at the default cell size of 0.2, 400 cells cover 400 x 0.04 =
// 16 square units. Regions below it are merged into neighbours where Recast can.
constexpr int kMergeRegionCells = 400;
// Detour's own limit per polygon; dtCreateNavMeshData refuses a larger value.
constexpr int kMaxVertsPerPoly = 6;
constexpr float kDetailSampleCells = 6.0f;
constexpr float kDetailMaxErrorCells = 1.0f;
constexpr unsigned short kWalkableFlag = 1;

// Keeps Recast's error messages so that Fail can add them to the exception; progress and warning
// messages are dropped.
class BuildContext final : public rcContext {
public:
    // Passing true switches logging on; with it off, doLog would not be called and errors would
    // stay empty.
    BuildContext() : rcContext(true) {}
    std::string errors;

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        errors.append(message, static_cast<std::size_t>(std::max(0, length)));
    }
};

// These deleters give Recast's objects back through its own free functions, so an exception at one
// stage releases what the earlier stages allocated.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Must be called with the context the failing stage used. Being noreturn, it lets callers
// dereference the result straight after their check.
[[noreturn]] void Fail(const BuildContext& context, const std::string& step) {
    throw InvalidOperationError("Navigation mesh build failed at " + step +
                                (context.errors.empty() ? std::string() : ": " + context.errors));
}

// Runs before any geometry reaches Recast, which takes raw pointers and would read past the vertex
// array on a bad index. Finite vertices also matter to Footprint, since NaN would break the
// ordering std::sort relies on.
void CheckSource(const NavMeshBuildSource& source, std::size_t index) {
    std::string name = "navigation source " + std::to_string(index);
    if (source.indices.size() % 3 != 0) throw ArgumentError(name + ": the index count is not a multiple of 3");
    for (int i : source.indices)
        if (i < 0 || static_cast<std::size_t>(i) >= source.vertices.size())
            throw ArgumentError(name + ": index " + std::to_string(i) + " is outside the vertices");
    for (const Vector3& v : source.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            throw ArgumentError(name + ": a vertex is not finite");
}

// Packs x, y, z per vertex in the original order, so the source's indices stay valid for the flat
// array.
std::vector<float> Flatten(const std::vector<Vector3>& vertices) {
    std::vector<float> flat;
    flat.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) {
        flat.push_back(v.x);
        flat.push_back(v.y);
        flat.push_back(v.z);
    }
    return flat;
}

// The footprint of a blocked source seen from above: the convex hull of its vertices on the
// ground plane, counter-clockwise (monotone chain).
std::vector<Vector3> Footprint(const std::vector<Vector3>& vertices) {
    // Sorting by x, then z, lets one forward pass build the lower chain and one backward pass the
    // upper. For the unit square the order is (0,0), (0,1), (1,0), (1,1), and the hull comes out
    // as (0,0), (1,0), (1,1), (0,1).
    std::vector<Vector3> points = vertices;
    std::sort(points.begin(), points.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // Twice the signed area of o, a, b on the ground plane. Zero or less means no left turn, so
    // the middle point is dropped; this also removes duplicates and points along a straight edge.
    auto cross = [](const Vector3& o, const Vector3& a, const Vector3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    std::vector<Vector3> hull(points.size() * 2);
    std::size_t k = 0;
    for (const Vector3& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // Needs at least one point, as size() - 1 would wrap on an empty vector; Build skips blocked
    // sources without vertices. The bound `lower` stops the upper chain from popping points of the
    // finished lower chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        const Vector3& p = points[i - 1];
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The backward pass ends on the starting point again, so the last entry is cut. A single point
    // leaves 0 entries, and points all on one line leave 2, which BlockFootprint rejects.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

void BlockFootprint(rcContext& context, const NavMeshBuildSource& source, rcCompactHeightfield& field) {
    std::vector<Vector3> hull = Footprint(source.vertices);
    if (hull.size() < 3) {
        LogWarning("A blocked navigation source has no footprint (fewer than three distinct corners); ignored");
        return;
    }
    // The height range comes from all the source's vertices, not the hull's: the hull keeps one
    // vertex per ground position, so a roof corner above a floor corner would be lost.
    float low = source.vertices.front().y, high = low;
    for (const Vector3& v : source.vertices) {
        low = std::min(low, v.y);
        high = std::max(high, v.y);
    }
    std::vector<float> flat = Flatten(hull);
    rcMarkConvexPolyArea(&context, flat.data(), static_cast<int>(hull.size()), low, high, RC_NULL_AREA, field);
}

// Converts world units to the cell counts Recast expects, rounding towards more clearance. With
// the defaults, height is ceil(2 / 0.1) = 20, climb floor(0.4 / 0.1) = 4, and radius ceil(0.5 /
// 0.2) = 3 cells, which is 0.6 units. Settings must already be validated, since the cell sizes are
// divisors.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const float* boundsMin, const float* boundsMax) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
    config.maxSimplificationError = kMaxSimplificationError;
    // Recast counts region area in cells, so the world area is divided by one cell's area: 2 /
    // 0.04 gives 50 cells.
    config.minRegionArea = static_cast<int>(std::ceil(s.minRegionArea / (s.cellSize * s.cellSize)));
    config.mergeRegionArea = kMergeRegionCells;
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    config.detailSampleDist = kDetailSampleCells * s.cellSize;
    config.detailSampleMaxError = kDetailMaxErrorCells * s.cellHeight;
    rcVcopy(config.bmin, boundsMin);
    rcVcopy(config.bmax, boundsMax);
    // Width and height are derived from the bounds and cell size, so both must be set before this
    // call; ground 100 units wide at 0.2 gives 500 cells.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

}  // namespace

// Wraps the arrays as one walkable source, so they go through the same checks as the general
// overload.
std::shared_ptr<NavMeshData> NavMeshBuilder::Build(std::span<const Vector3> vertices, std::span<const int> indices,
                                                   const NavMeshBuildSettings& settings) {
    std::vector<NavMeshBuildSource> sources(1);
    sources[0].vertices.assign(vertices.begin(), vertices.end());
    sources[0].indices.assign(indices.begin(), indices.end());
    return Build(sources, settings);
}

std::shared_ptr<NavMeshData> NavMeshBuilder::Build(const std::vector<NavMeshBuildSource>& sources,
                                                   const NavMeshBuildSettings& settings) {
    settings.Validate();
    // Only walkable sources with triangles set the bounds, so a blocked source reaching beyond the
    // ground does not enlarge the grid.
    float boundsMin[3] = {0.0f, 0.0f, 0.0f}, boundsMax[3] = {0.0f, 0.0f, 0.0f};
    bool anyWalkable = false;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // Checked before the skip below, so blocked sources and those without triangles are
        // validated too.
        CheckSource(sources[i], i);
        if (!sources[i].walkable || sources[i].indices.empty()) continue;
        std::vector<float> flat = Flatten(sources[i].vertices);
        float lo[3], hi[3];
        rcCalcBounds(flat.data(), static_cast<int>(sources[i].vertices.size()), lo, hi);
        // The first source replaces the zeros instead of merging with them; otherwise a mesh far
        // from the origin would get a grid stretching back to it.
        if (!anyWalkable) {
            rcVcopy(boundsMin, lo);
            rcVcopy(boundsMax, hi);
        } else {
            rcVmin(boundsMin, lo);
            rcVmax(boundsMax, hi);
        }
        anyWalkable = true;
    }
    if (!anyWalkable) throw ArgumentError("Navigation mesh build needs at least one walkable triangle");

    BuildContext context;
    rcConfig config = MakeConfig(settings, boundsMin, boundsMax);

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
        Fail(context, "the heightfield");
    for (const NavMeshBuildSource& source : sources) {
        if (!source.walkable || source.indices.empty()) continue;
        std::vector<float> flat = Flatten(source.vertices);
        int triangles = static_cast<int>(source.indices.size() / 3);
        // Triangles start as not walkable, and marking changes only those within the slope limit.
        // Steep ones are still rasterized, so they stand as obstacles.
        std::vector<unsigned char> areas(static_cast<std::size_t>(triangles), RC_NULL_AREA);
        rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, flat.data(),
                                static_cast<int>(source.vertices.size()), source.indices.data(), triangles,
                                areas.data());
        if (!rcRasterizeTriangles(&context, flat.data(), static_cast<int>(source.vertices.size()),
                                  source.indices.data(), areas.data(), triangles, *solid, config.walkableClimb))
            Fail(context, "rasterizing");
    }
    // The order matters: this filter can turn spans walkable, such as a low kerb within the climb
    // height, and the next two take walkability away at ledges and under low ceilings, so the
    // added spans are tested as well.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> field(rcAllocCompactHeightfield());
    if (!field || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *field))
        Fail(context, "the compact heightfield");
    solid.reset();
    // Blocked footprints first, so the erosion keeps the agent radius away from them too.
    for (const NavMeshBuildSource& source : sources)
        if (!source.walkable && !source.vertices.empty()) BlockFootprint(context, source, *field);
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *field)) Fail(context, "eroding");
    // The regions are grown from this distance field, so it has to follow erosion, the last change
    // to the walkable area. The border size of 0 below suits a mesh made as one tile without
    // neighbours.
    if (!rcBuildDistanceField(&context, *field)) Fail(context, "the distance field");
    if (!rcBuildRegions(&context, *field, 0, config.minRegionArea, config.mergeRegionArea)) Fail(context, "regions");

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *field, config.maxSimplificationError, config.maxEdgeLen, *contours,
                                      RC_CONTOUR_TESS_WALL_EDGES))
        Fail(context, "contours");
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys)) Fail(context, "polygons");
    // Detour would refuse an empty mesh anyway; testing here reports the real cause instead of a
    // failure at the Detour data.
    if (polys->npolys == 0) throw InvalidOperationError("Navigation mesh build left no walkable area");
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *field, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        Fail(context, "the detail mesh");

    // Recast leaves the polygon flags for the caller to fill. Detour's standard filter needs at
    // least one matching flag bit, so a polygon left at 0 cannot be searched.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    // Recast puts the surface on top of the voxel the ground falls in, one cell above flat ground
    // that lies on a cell boundary; lower it by that cell so agents stand on the ground itself.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= config.ch;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, so they come from the settings and not from the
    // cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    // Polygon vertices are stored in cells relative to bmin, so moving the bounds down one cell
    // lowers them all, matching the detail vertices shifted above in world units. Both shifts must
    // stay equal.
    params.bmin[1] -= config.ch;
    params.bmax[1] -= config.ch;
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        throw InvalidOperationError("Navigation mesh build failed at the Detour data (" +
                                    std::to_string(polys->nverts) + " vertices, " + std::to_string(polys->npolys) +
                                    " polygons)");

    // The settings and shifted bounds are kept with the mesh because NavMeshData's searches size
    // and clip their boxes with them.
    auto impl = std::make_unique<NavMeshData::Impl>();
    impl->settings = settings;
    impl->polygonCount = polys->npolys;
    impl->boundsMin = Vector3(params.bmin[0], params.bmin[1], params.bmin[2]);
    impl->boundsMax = Vector3(params.bmax[0], params.bmax[1], params.bmax[2]);
    impl->mesh.reset(dtAllocNavMesh());
    // DT_TILE_FREE_DATA makes the mesh own the buffer once init succeeds; on failure it still
    // belongs to this function and is freed here.
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw InvalidOperationError("Navigation mesh build failed at the Detour mesh");
    }
    impl->query.reset(dtAllocNavMeshQuery());
    // One search node per polygon is all an A* over this mesh can need.
    int nodes = std::clamp(polys->npolys, 64, 65535);
    // A mesh of 10 polygons still gets 64 nodes, while one of 100000 gets 65535, where a long
    // search may run out and yield a partial path.
    if (nodes < polys->npolys) LogWarning("Navigation mesh has more polygons than one search can visit");
    if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), nodes)))
        throw InvalidOperationError("Navigation mesh build failed at the Detour query");
    return std::make_shared<NavMeshData>(std::move(impl));
}

}  // namespace engine
