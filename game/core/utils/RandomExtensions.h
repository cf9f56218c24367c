#pragma once
// Random choices and points from the engine's shared generator (so Random::InitState makes them
// reproducible), and weighted picks of IRandom items.
#include <concepts>
#include <cstddef>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"

namespace lawn::RandomExtensions {

using engine::Vector2;
using engine::Vector3;

// A random element; ArgumentOutOfRangeError for no elements.
template <std::ranges::random_access_range R>
std::ranges::range_value_t<R> RandomFrom(const R& from) {
    auto size = std::ranges::size(from);
    if (size == 0) throw engine::ArgumentOutOfRangeError("from", "an empty list");
    return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(size)))];
}

// -1 or 1, each half of the time.
int RandomInvert();
// Nothing random: the point at `angle` degrees on the circle.
Vector2 GetRandomPointOnCircle(Vector2 center, float radius, float angle);
// A point in the x-y plane at a random angle and a random distance in [minDist, maxDist].
Vector3 RandomAround(Vector3 center, float minDist, float maxDist);
// Up to 100 random candidates on the X/Z plane (y = 0) inside the bounds, keeping those at least
// 2 minRadius from every kept one; returns as soon as minPointsCount are kept, else with fewer.
std::vector<Vector3> GenerateNonOverlappingPoints(int minPointsCount, Vector2 localBoundX, Vector2 localBoundZ,
                                                  float minRadius);

namespace detail {
// The index drawn by weight: r = total times a real in [0, 1), then the first weight above what
// is left of r; the last index when rounding leaves none; size() for no weights.
std::size_t WeightedIndex(std::span<const float> weights);

template <class T>
float ProbabilityOf(const T& item) {
    if constexpr (requires { item->Probability(); })
        return item->Probability();
    else
        return item.Probability();
}

template <class T>
std::vector<float> Weights(const std::vector<T>& items) {
    std::vector<float> weights;
    weights.reserve(items.size());
    for (const T& item : items) weights.push_back(ProbabilityOf(item));
    return weights;
}
}  // namespace detail

// One item picked by Probability (items or pointers to IRandom items); the default value for an
// empty list.
template <class T>
T ReturnRandom(const std::vector<T>& items) {
    std::vector<float> weights = detail::Weights(items);
    std::size_t index = detail::WeightedIndex(weights);
    return index < items.size() ? items[index] : T{};
}

// numberToSelect picks, each taken out of the running before the next; default values once the
// items run out.
template <class T>
std::vector<T> ReturnRandomNoRepeat(const std::vector<T>& items, int numberToSelect) {
    std::vector<T> left = items;
    std::vector<T> picked;
    for (int i = 0; i < numberToSelect; ++i) {
        std::vector<float> weights = detail::Weights(left);
        std::size_t index = detail::WeightedIndex(weights);
        if (index < left.size()) {
            picked.push_back(left[index]);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            picked.push_back(T{});
        }
    }
    return picked;
}

// numberToSelect independent weighted picks (an item may come more than once).
template <class T>
std::vector<T> ReturnRandom(const std::vector<T>& items, int numberToSelect) {
    std::vector<T> picked;
    for (int i = 0; i < numberToSelect; ++i) picked.push_back(ReturnRandom(items));
    return picked;
}

}  // namespace lawn::RandomExtensions
