#pragma once
// Row spans of a texture written since a version: each write records the pixels it touched as
// (row, first column, one past the last column) under the texture's version after the write, so
// a reader that knows the version it last saw can ask for just what changed since.
//
// The journal keeps at least its capacity of the newest entries; dropping older ones raises the
// floor below which it can no longer answer (Covers). Forget drops everything at once, for a
// change of the whole texture.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct RowSpan {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// Sorts by row and start and joins the spans of a row that overlap or touch.
void MergeRowSpans(std::vector<RowSpan>& spans);

class RowSpanJournal {
public:
    struct Entry {
        std::uint64_t version = 0;
        RowSpan span;
    };

    static constexpr std::size_t kMinCapacity = 4096;

    // Never below kMinCapacity.
    explicit RowSpanJournal(std::size_t capacity = kMinCapacity);

    void Record(std::uint64_t version, RowSpan span);
    // Drops every entry: nothing at or before `version` can be answered any more.
    void Forget(std::uint64_t version);
    // Whether Since(version) lists every span written after it.
    bool Covers(std::uint64_t version) const { return version >= floor_; }
    // The entries written after `version`, oldest first.
    std::span<const Entry> Since(std::uint64_t version) const;

private:
    std::size_t capacity_;
    std::vector<Entry> entries_;
    std::uint64_t floor_ = 0;
};

}  // namespace engine
