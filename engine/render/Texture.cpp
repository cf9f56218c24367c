/*
 * Holds the pixel buffer and records each write, so readers can ask which rows or spans changed
 * since a version they remember. Writers first recreate released storage, then change pixels, then
 * advance the version through ChangedSpan for part of a row or ChangedAll for everything. The two
 * leave different traces: a row version plus a journal entry, or one shared version that stands
 * for all rows. While a live histogram is kept, the same writers adjust or rebuild it; otherwise
 * Histogram counts on demand and caches the result by version.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Errors.h"

namespace engine {
namespace {

void CheckSize(int width, int height) {
    if (width < 1 || width > Texture::kMaxSize) throw ArgumentOutOfRangeError("width", std::to_string(width));
    if (height < 1 || height > Texture::kMaxSize) throw ArgumentOutOfRangeError("height", std::to_string(height));
}

}  // namespace

Texture::Texture(int width, int height) {
    // Checked before any member changes; Reshape does the same, so a rejected size leaves the
    // existing texture intact.
    CheckSize(width, height);
    width_ = width;
    height_ = height;
    Allocate();
}

Texture::~Texture() = default;

// The fresh journal must be in place before ChangedAll, which tells it that nothing up to the new
// version is known by span. Row versions can restart at 0 because allRowsVersion_ then outranks
// them.
void Texture::Allocate() {
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32());
    rowVersions_.assign(static_cast<std::size_t>(height_), 0);
    // Room for several frames of strokes across every row before readers fall back to rows.
    journal_ = RowSpanJournal(8 * static_cast<std::size_t>(height_));
    created_ = true;
    ChangedAll();
    if (keepHistogram_) histogram_.Rebuild(pixels_);
}

// Width and height stay, so EnsureCreated can later allocate the same size.
void Texture::Free() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    created_ = false;
    ChangedAll();
    if (keepHistogram_) histogram_.Clear();
}

void Texture::Reshape(int width, int height) {
    CheckSize(width, height);
    width_ = width;
    height_ = height;
    Allocate();
}

void Texture::EnsureCreated() {
    if (!created_) Allocate();
}

void Texture::Changed() {
    ++version_;
    if (!keepHistogram_) histogramValid_ = false;
}

void Texture::ChangedAll() {
    Changed();
    allRowsVersion_ = version_;
    journal_.Forget(version_);
}

void Texture::ChangedSpan(int y, int x0, int x1) {
    Changed();
    rowVersions_[static_cast<std::size_t>(y)] = version_;
    journal_.Record(version_, {y, x0, x1});
}

std::uint64_t Texture::RowVersion(int y) const {
    if (y < 0 || y >= height_) throw ArgumentOutOfRangeError("y", std::to_string(y));
    // Whole-texture writes leave the per-row entries alone, so the later of the two counts. With a
    // row last written at 5 and a fill at 8, the answer is 8.
    return std::max(rowVersions_[static_cast<std::size_t>(y)], allRowsVersion_);
}

std::vector<RowSpan> Texture::ChangedSpansSince(std::uint64_t sinceVersion) const {
    std::vector<RowSpan> spans;
    if (sinceVersion >= version_) return spans;
    // A whole-texture write after sinceVersion makes spans pointless. If that write was version 7,
    // asking since 6 lists every row, while asking since 7 goes on to the journal or the row
    // versions.
    if (sinceVersion < allRowsVersion_) {
        spans.reserve(static_cast<std::size_t>(height_));
        for (int y = 0; y < height_; ++y) spans.push_back({y, 0, width_});
    } else if (journal_.Covers(sinceVersion)) {
        const std::span<const RowSpanJournal::Entry> entries = journal_.Since(sinceVersion);
        spans.reserve(entries.size());
        for (const RowSpanJournal::Entry& entry : entries) spans.push_back(entry.span);
        MergeRowSpans(spans);
    } else {
        for (int y = 0; y < height_; ++y)
            if (rowVersions_[static_cast<std::size_t>(y)] > sinceVersion) spans.push_back({y, 0, width_});
    }
    return spans;
}

std::size_t Texture::Index(int x, int y) const {
    if (x < 0 || x >= width_) throw ArgumentOutOfRangeError("x", std::to_string(x));
    if (y < 0 || y >= height_) throw ArgumentOutOfRangeError("y", std::to_string(y));
    return static_cast<std::size_t>(x) + static_cast<std::size_t>(width_) * static_cast<std::size_t>(y);
}

Color32 Texture::GetPixel(int x, int y) const {
    // Coordinates are checked first, so a bad position on a released texture reports the range
    // error. In SetPixel the same order keeps a bad position from recreating the texture.
    std::size_t index = Index(x, y);
    if (!created_) throw InvalidOperationError("texture '" + name + "' has been released");
    return pixels_[index];
}

std::span<const Color32> Texture::GetPixels32() const { return pixels_; }

void Texture::SetPixel(int x, int y, Color32 color) {
    std::size_t index = Index(x, y);
    EnsureCreated();
    // Taken only after EnsureCreated, which may replace the storage.
    Color32& pixel = pixels_[index];
    if (keepHistogram_ && pixel != color) {
        histogram_.Remove(pixel, 1);
        histogram_.Add(color, 1);
    }
    pixel = color;
    ChangedSpan(y, x, x + 1);
}

void Texture::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
        throw ArgumentError("SetPixels32: " + std::to_string(pixels.size()) + " colours for a texture of " +
                            std::to_string(width_) + " x " + std::to_string(height_));
    EnsureCreated();
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    ChangedAll();
    if (keepHistogram_) histogram_.Rebuild(pixels_);
}

void Texture::LoadRawTextureData(std::span<const std::uint8_t> rgba) {
    if (rgba.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
        throw ArgumentError("LoadRawTextureData: " + std::to_string(rgba.size()) + " bytes for a texture of " +
                            std::to_string(width_) + " x " + std::to_string(height_));
    EnsureCreated();
    static_assert(sizeof(Color32) == 4);
    std::memcpy(pixels_.data(), rgba.data(), rgba.size());
    ChangedAll();
    if (keepHistogram_) histogram_.Rebuild(pixels_);
}

void Texture::Fill(Color32 color) {
    EnsureCreated();
    std::fill(pixels_.begin(), pixels_.end(), color);
    ChangedAll();
    if (keepHistogram_) {
        histogram_.Clear();
        // The count fits 32 bits: 16384 x 16384 is 268435456.
        histogram_.Add(color, static_cast<std::uint32_t>(pixels_.size()));
    }
}

void Texture::FillSpan(int y, int x0, int x1, Color32 color) {
    if (y < 0 || y >= height_) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_);
    if (x0 >= x1) return;
    // Must precede the row pointer, and it also rebuilds a live histogram, so the removals below
    // match the pixels present.
    EnsureCreated();
    Color32* row = pixels_.data() + static_cast<std::size_t>(width_) * static_cast<std::size_t>(y);
    if (!keepHistogram_) {
        std::fill(row + x0, row + x1, color);
    } else {
        // Overwritten pixels are taken off their colour run by run, so a stroke over one colour
        // costs one histogram update rather than one per pixel.
        std::uint32_t painted = 0;
        int x = x0;
        while (x < x1) {
            Color32 old = row[x];
            int run = x;
            while (run < x1 && row[run] == old) ++run;
            // Runs already in the target colour are neither removed nor counted. Filling A A B A
            // with B removes 2 and then 1 of A, and adds 3 of B.
            if (old != color) {
                histogram_.Remove(old, static_cast<std::uint32_t>(run - x));
                painted += static_cast<std::uint32_t>(run - x);
            }
            std::fill(row + x, row + run, color);
            x = run;
        }
        histogram_.Add(color, painted);
    }
    ChangedSpan(y, x0, x1);
}

void Texture::KeepHistogram(bool keep) {
    if (keep == keepHistogram_) return;
    keepHistogram_ = keep;
    // Rebuilt when switching off as well, so the cache is valid for this version until the next
    // write.
    histogram_.Rebuild(pixels_);
    histogramVersion_ = version_;
    histogramValid_ = true;
}

const ColorHistogram& Texture::Histogram() const {
    if (keepHistogram_) return histogram_;
    if (!histogramValid_ || histogramVersion_ != version_) {
        histogram_.Rebuild(pixels_);
        histogramVersion_ = version_;
        histogramValid_ = true;
    }
    return histogram_;
}

}  // namespace engine
