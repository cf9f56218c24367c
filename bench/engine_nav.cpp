// Navigation on a city-sized ground: building the mesh, nearest-point sampling and planning.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"

namespace {

using engine::NavMeshBuildSource;
using engine::Vector3;

// A 120 x 120 ground with a grid of 6 x 6 building footprints, 8 x 8 each.
std::vector<NavMeshBuildSource> City() {
    NavMeshBuildSource ground;
    ground.vertices = {{0, 0, 0}, {120, 0, 0}, {0, 0, 120}, {120, 0, 120}};
    // Two triangles split the ground along the diagonal from (0, 0) to (120, 120), and both are
    // wound so that their cross product points up.
    ground.indices = {0, 2, 3, 0, 3, 1};
    std::vector<NavMeshBuildSource> sources{ground};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            // Footprints start every 18 units from 8, so i = 5 spans 98 to 106 and lanes 10 wide
            // run between neighbours.
            float x = 8.0f + 18.0f * static_cast<float>(i), z = 8.0f + 18.0f * static_cast<float>(j);
            NavMeshBuildSource building;
            building.walkable = false;
            // Four corners and one point 10 up give the footprint and the height; no indices are
            // set.
            building.vertices = {{x, 0, z}, {x + 8, 0, z}, {x, 0, z + 8}, {x + 8, 0, z + 8}, {x, 10, z}};
            sources.push_back(building);
        }
    return sources;
}

void BM_BuildCity(benchmark::State& state) {
    auto sources = City();
    for (auto _ : state) benchmark::DoNotOptimize(engine::NavMeshBuilder::Build(sources));
}
BENCHMARK(BM_BuildCity)->Unit(benchmark::kMillisecond);

void BM_SamplePosition1024(benchmark::State& state) {
    auto mesh = engine::NavMeshBuilder::Build(City());
    engine::NavMeshHit hit;
    // The point (12, 12) is the middle of the first footprint, 8 to 16 on both axes, and the
    // radius exceeds the whole ground.
    for (auto _ : state) benchmark::DoNotOptimize(mesh->SamplePosition({12, 0, 12}, 1024.0f, hit));
}
BENCHMARK(BM_SamplePosition1024);

void BM_CalculatePathAcrossTheCity(benchmark::State& state) {
    auto mesh = engine::NavMeshBuilder::Build(City());
    // Both ends lie on open ground, but the straight line between them crosses the six footprints
    // with i equal to j.
    engine::NavMeshPath path;
    for (auto _ : state)
        benchmark::DoNotOptimize(mesh->CalculatePath({2, 0, 2}, {117, 0, 117}, {1, 2, 1}, path));
}
BENCHMARK(BM_CalculatePathAcrossTheCity);

}  // namespace
