/*
 * Records changed pixel runs by version and merges run lists. Versions must be recorded in
 * ascending order, because Since finds its start by binary search.
 */
#include "engine/render/RowSpanJournal.h"

#include <algorithm>

namespace engine {

void MergeRowSpans(std::vector<RowSpan>& spans) {
    std::sort(spans.begin(), spans.end(), [](const RowSpan& a, const RowSpan& b) {
        return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // The end is exclusive, so 0..4 and 4..9 touch and become 0..9.
        if (kept > 0 && spans[kept - 1].y == spans[i].y && spans[i].x0 <= spans[kept - 1].x1) {
            // A span may lie inside the previous one: 0..10 followed by 2..5 must still end at 10.
            spans[kept - 1].x1 = std::max(spans[kept - 1].x1, spans[i].x1);
            continue;
        }
        spans[kept++] = spans[i];
    }
    spans.resize(kept);
}

RowSpanJournal::RowSpanJournal(std::size_t capacity) : capacity_(std::max(capacity, kMinCapacity)) {}

void RowSpanJournal::Record(std::uint64_t version, RowSpan span) {
    if (span.x1 <= span.x0) return;
    if (!entries_.empty()) {
        // A stroke writes a row in several touching pieces under one version: one entry.
        Entry& last = entries_.back();
        if (last.version == version && last.span.y == span.y && last.span.x1 >= span.x0 && last.span.x0 <= span.x1) {
            last.span.x0 = std::min(last.span.x0, span.x0);
            last.span.x1 = std::max(last.span.x1, span.x1);
            return;
        }
    }
    entries_.push_back(Entry{version, span});
    // Trimmed in batches, so a write costs no shifting most of the time.
    if (entries_.size() < 2 * capacity_) return;
    // At the minimum capacity, reaching 8192 entries drops the oldest 4096. The floor becomes the
    // newest dropped version, as a reader already at that version has missed nothing.
    const std::size_t drop = entries_.size() - capacity_;
    floor_ = std::max(floor_, entries_[drop - 1].version);
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(drop));
}

void RowSpanJournal::Forget(std::uint64_t version) {
    entries_.clear();
    floor_ = std::max(floor_, version);
}

// The result points into the journal's own storage, so use it before the next Record or Forget.
std::span<const RowSpanJournal::Entry> RowSpanJournal::Since(std::uint64_t version) const {
    auto first = std::upper_bound(entries_.begin(), entries_.end(), version,
                                  [](std::uint64_t v, const Entry& entry) { return v < entry.version; });
    return {first, entries_.end()};
}

}  // namespace engine
