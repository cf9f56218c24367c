// Building a block's pixel mask: the row-crossing scan against testing every texture pixel, for
// a block of the city's size on grass of the city's resolution.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/Vector2.h"
#include "game/city/map/BlockMask.h"
#include "game/core/utils/GeometryExtensions.h"

namespace {

constexpr int kPixels = 192;

// A pentagon of about 7 x 7 units at 8 pixels per unit.
const std::vector<engine::Vector2>& Block() {
    static const std::vector<engine::Vector2> polygon = {{132, 8}, {184, 8}, {184, 64}, {152, 68}, {132, 56}};
    return polygon;
}

void BM_BlockMaskByRows(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lawn::BlockMask::PixelsInside(Block(), kPixels, kPixels));
}
BENCHMARK(BM_BlockMaskByRows);

void BM_BlockMaskEveryPixel(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<engine::Vector2Int> inside;
        for (int y = 0; y < kPixels; ++y)
            for (int x = 0; x < kPixels; ++x)
                if (lawn::GeometryExtensions::IsPointInPolygon(engine::Vector2(static_cast<float>(x), static_cast<float>(y)), Block()))
                    inside.emplace_back(x, y);
        benchmark::DoNotOptimize(inside);
    }
}
BENCHMARK(BM_BlockMaskEveryPixel);

}  // namespace
