#pragma once
// Helpers over lists and dictionaries: nearest-item searches, set-like tests, random picks and
// shuffles (from the engine's shared generator, so a seed reproduces them), and texts.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"

namespace lawn::ListExtensions {

using engine::Vector2;
using engine::Vector3;

// Elements that are (pointers or handles to) scene components: their transform's position.
template <class E>
concept HasTransform = requires(const E& e) {
    { e->transform().position() } -> std::convertible_to<Vector3>;
};

// The element nearest to `target` (the first of equals); the zero vector for no elements.
Vector3 GetClosest(std::span<const Vector3> objects, Vector3 target);
// Its index; -1 for no elements.
int GetClosestIndex(std::span<const Vector3> objects, Vector3 target);

// The nearest element by `itemPosition`, leaving out those `skipIf` (which may be nullptr)
// excludes; squared distances, strictly nearer wins, so the first of equals is kept. The empty
// element (nullptr) when none qualifies.
template <std::ranges::random_access_range R, class Position, class Skip>
std::ranges::range_value_t<R> GetClosest(const R& objects, Vector3 target, Position itemPosition, Skip skipIf) {
    using E = std::ranges::range_value_t<R>;
    auto skipped = [&](const E& item) {
        if constexpr (std::is_null_pointer_v<Skip>)
            return false;
        else
            return static_cast<bool>(std::invoke(skipIf, item));
    };
    E best{};
    float bestDistance = 0.0f;
    bool found = false;
    for (const E& item : objects) {
        if (skipped(item)) continue;
        float distance = (Vector3(std::invoke(itemPosition, item)) - target).SqrMagnitude();
        if (!found || distance < bestDistance) {
            best = item;
            bestDistance = distance;
            found = true;
        }
    }
    return best;
}

template <std::ranges::random_access_range R>
    requires HasTransform<std::ranges::range_value_t<R>>
std::ranges::range_value_t<R> GetClosest(const R& objects, Vector3 target) {
    return GetClosest(objects, target, [](const auto& item) { return item->transform().position(); }, nullptr);
}

// With a position function, or with a skip predicate over the transform positions.
template <std::ranges::random_access_range R, class F>
    requires std::invocable<F&, const std::ranges::range_value_t<R>&>
std::ranges::range_value_t<R> GetClosest(const R& objects, Vector3 target, F function) {
    using Result = std::invoke_result_t<F&, const std::ranges::range_value_t<R>&>;
    if constexpr (std::same_as<std::remove_cvref_t<Result>, bool>) {
        static_assert(HasTransform<std::ranges::range_value_t<R>>, "skipping needs elements with a transform");
        return GetClosest(objects, target, [](const auto& item) { return item->transform().position(); }, function);
    } else {
        return GetClosest(objects, target, function, nullptr);
    }
}

// Appends unless an equal element is there; true when it appended.
template <class T>
bool TryAdd(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

// The entry at a random position of the dictionary's order; the default pair when empty.
template <class Map>
std::pair<typename Map::key_type, typename Map::mapped_type> GetRandomKeyValuePair(const Map& dictionary) {
    if (dictionary.empty()) return {};
    int n = engine::Random::Range(0, static_cast<int>(dictionary.size()));
    auto it = std::next(dictionary.begin(), n);
    return {it->first, it->second};
}

template <class Map>
typename Map::mapped_type GetRandomValue(const Map& dictionary) {
    if (dictionary.empty()) return {};
    int n = engine::Random::Range(0, static_cast<int>(dictionary.size()));
    return std::next(dictionary.begin(), n)->second;
}

// Swaps each position with a random one at or after it.
template <class T>
void Shuffle(std::vector<T>& list) {
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) {
        int j = engine::Random::Range(i, count);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

// Arrays: from the back, swaps each position with a random one before or at it.
template <class T>
void Shuffle(std::span<T> array) {
    for (std::size_t n = array.size(); n > 1; --n) {
        auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)));
        std::swap(array[k], array[n - 1]);
    }
}
template <class T, std::size_t N>
void Shuffle(T (&array)[N]) {
    Shuffle(std::span<T>(array));
}

// Every element of `values` is in `source` (true for no values).
template <std::ranges::input_range A, std::ranges::input_range B>
bool ContainsAll(const A& source, const B& values) {
    for (const auto& value : values)
        if (std::ranges::find(source, value) == std::ranges::end(source)) return false;
    return true;
}

// Each element of `values` uses up one equal element of `source`. False when both are empty.
template <class T>
bool ContainsAllWithoutRepetition(const std::vector<T>& source, const std::vector<T>& values) {
    if ((source.empty() && values.empty()) || source.size() < values.size()) return false;
    std::vector<T> left = source;
    for (const T& value : values) {
        auto it = std::find(left.begin(), left.end(), value);
        if (it == left.end()) return false;
        left.erase(it);
    }
    return true;
}

template <std::ranges::random_access_range R>
bool ContainsDuplicates(const R& items) {
    auto size = std::ranges::size(items);
    for (std::size_t i = 0; i < size; ++i)
        for (std::size_t j = i + 1; j < size; ++j)
            if (items[i] == items[j]) return true;
    return false;
}

template <std::ranges::sized_range R>
bool HasElement(const R& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::ranges::size(list);
}

// Without orderMatters the lists hold the same elements as multisets, and two empty lists are
// not equal (as ContainsAllWithoutRepetition has it).
template <class T>
bool IsListsEqual(const std::vector<T>& listA, const std::vector<T>& listB, bool orderMatters) {
    if (orderMatters) return listA == listB;
    if (listA.size() != listB.size()) return false;
    return ContainsAllWithoutRepetition(listA, listB);
}

namespace detail {
template <class T>
std::string ElementText(const T& element) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(element));
    else
        return engine::Format("{0}", element);
}
}  // namespace detail

// "0: a, 1: b, " for separator ", "; a line break separates when none is given. The separator
// also follows the last element.
template <std::ranges::input_range R>
std::string ListToString(const R& list, std::string_view separator = {}) {
    std::string_view between = separator.empty() ? std::string_view("\n") : separator;
    std::string text;
    int i = 0;
    for (const auto& element : list) {
        text += engine::Format("{0}: ", i++);
        text += detail::ElementText(element);
        text += between;
    }
    return text;
}

// A new dictionary with every entry, later dictionaries overwriting earlier values (a key keeps
// the place where it first appeared).
template <std::ranges::input_range R>
std::ranges::range_value_t<R> Merge(const R& dictionaries) {
    std::ranges::range_value_t<R> merged;
    for (const auto& dictionary : dictionaries)
        for (const auto& [key, value] : dictionary) merged.insert_or_assign(key, value);
    return merged;
}

// Some element is within `e` of the item on both axes.
bool ContainsApproximate(std::span<const Vector2> list, Vector2 item, float e);

}  // namespace lawn::ListExtensions
