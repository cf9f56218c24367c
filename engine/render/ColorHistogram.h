#pragma once
// Pixel count per exact RGBA value of one texture. Our textures hold few distinct colours (the
// grass: white plus one colour per mower), so a flat list with a last-hit cache is faster than a
// hash map for the per-pixel updates of painting.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class ColorHistogram {
public:
    void Clear();
    // Counts every pixel afresh (one pass).
    void Rebuild(std::span<const Color32> pixels);

    void Add(Color32 color, std::uint32_t count);
    // InvalidOperationError when the colour has fewer pixels than that: the histogram and its
    // texture have drifted apart, which must never go unnoticed.
    void Remove(Color32 color, std::uint32_t count);

    std::uint32_t Count(Color32 color) const;
    std::size_t DistinctColors() const { return entries_.size(); }
    std::uint64_t Total() const;
    // Colours with at least one pixel, in the order they first appeared.
    std::vector<std::pair<Color32, std::uint32_t>> Entries() const;

    friend bool operator==(const ColorHistogram& a, const ColorHistogram& b);

private:
    struct Entry {
        std::uint32_t packed;
        std::uint32_t count;
    };
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t IndexOf(std::uint32_t packed) const;

    std::vector<Entry> entries_;
    mutable std::size_t lastHit_ = 0;
};

}  // namespace engine
