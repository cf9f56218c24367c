/*
 * Counts pixels per colour in an unsorted list searched from the front, with the last match
 * remembered as a shortcut. Rebuild counts a whole picture through Add; afterwards Add and Remove
 * follow single changes. No entry stays at zero, which lets operator== compare list sizes first.
 * Even const lookups write lastHit_, so threads sharing one histogram need a lock just to read.
 */
#include "engine/render/ColorHistogram.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// Reads the lowest byte first: 0x04030201 gives Color32(1, 2, 3, 4). It must stay the reverse of
// Color32::Packed.
Color32 Unpack(std::uint32_t packed) {
    return Color32(static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
                   static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 24));
}

}  // namespace

void ColorHistogram::Clear() {
    entries_.clear();
    lastHit_ = 0;
}

void ColorHistogram::Rebuild(std::span<const Color32> pixels) {
    Clear();
    std::size_t i = 0;
    while (i < pixels.size()) {
        // Runs of one colour are the common case (cleared areas, painted strokes).
        std::uint32_t packed = pixels[i].Packed();
        std::size_t run = i + 1;
        while (run < pixels.size() && pixels[run].Packed() == packed) ++run;
        // Pixels A A A B become Add(A, 3) and Add(B, 1), so one search serves a whole run.
        Add(pixels[i], static_cast<std::uint32_t>(run - i));
        i = run;
    }
}

std::size_t ColorHistogram::IndexOf(std::uint32_t packed) const {
    // The size check matters after Clear, when lastHit_ is 0 but there is no entry 0.
    if (lastHit_ < entries_.size() && entries_[lastHit_].packed == packed) return lastHit_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].packed == packed) {
            lastHit_ = i;
            return i;
        }
    }
    return npos;
}

void ColorHistogram::Add(Color32 color, std::uint32_t count) {
    if (count == 0) return;
    std::uint32_t packed = color.Packed();
    std::size_t index = IndexOf(packed);
    if (index == npos) {
        entries_.push_back(Entry{packed, count});
        lastHit_ = entries_.size() - 1;
        return;
    }
    entries_[index].count += count;
}

void ColorHistogram::Remove(Color32 color, std::uint32_t count) {
    if (count == 0) return;
    std::size_t index = IndexOf(color.Packed());
    // Checked before anything changes, so a throw leaves the counts as they were.
    if (index == npos || entries_[index].count < count)
        throw InvalidOperationError("colour histogram: removing more pixels of a colour than it holds");
    entries_[index].count -= count;
    if (entries_[index].count == 0) {
        // Erasing in place keeps the order of first appearance. Later entries move down, so the
        // remembered index no longer fits.
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        lastHit_ = 0;
    }
}

std::uint32_t ColorHistogram::Count(Color32 color) const {
    std::size_t index = IndexOf(color.Packed());
    return index == npos ? 0 : entries_[index].count;
}

std::uint64_t ColorHistogram::Total() const {
    std::uint64_t total = 0;
    for (const auto& entry : entries_) total += entry.count;
    return total;
}

std::vector<std::pair<Color32, std::uint32_t>> ColorHistogram::Entries() const {
    std::vector<std::pair<Color32, std::uint32_t>> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_) out.emplace_back(Unpack(entry.packed), entry.count);
    return out;
}

// Order plays no part: colours are distinct within a list, so equal sizes and a match for each
// entry of a prove equality.
bool operator==(const ColorHistogram& a, const ColorHistogram& b) {
    if (a.entries_.size() != b.entries_.size()) return false;
    return std::all_of(a.entries_.begin(), a.entries_.end(),
                       [&](const ColorHistogram::Entry& e) { return b.Count(Unpack(e.packed)) == e.count; });
}

}  // namespace engine
