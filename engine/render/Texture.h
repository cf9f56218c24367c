#pragma once
// An RGBA8 pixel buffer of width x height; pixel (x, y) is element x + width * y, row 0 first.
// Every write call bumps `version`, so readers (read-backs, batched counts, renderers) can tell
// whether anything changed since they last looked; each row also keeps the version of the last
// write that touched it, and a journal of the recent writes keeps their spans, so they can tell
// which rows and which columns.
//
// A texture can keep a live colour histogram (KeepHistogram): every write updates it, so
// CountPixels answers in O(colours) without a scan. Without one, the first count after a change
// scans once and later counts over the same version reuse that pass.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Object.h"
#include "engine/render/ColorHistogram.h"
#include "engine/render/RowSpanJournal.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture : public Object {
public:
    // Largest width or height; keeps every pixel count within 32 bits.
    static constexpr int kMaxSize = 16384;

    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t version() const { return version_; }
    // The version of the last write that touched row y; whole-texture writes (fill, upload,
    // create, release) touch every row. ArgumentOutOfRangeError outside the texture.
    std::uint64_t RowVersion(int y) const;
    // What was written after `sinceVersion`, by row then column, spans that overlap or touch
    // joined. Where the spans are no longer known (a whole-texture write since, or more writes
    // than the journal keeps), each row written since is listed whole.
    std::vector<RowSpan> ChangedSpansSince(std::uint64_t sinceVersion) const;
    // False for a render texture that was released; its pixels are gone until it is created again.
    bool IsCreated() const { return created_; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // ArgumentOutOfRangeError outside the texture; InvalidOperationError when released.
    Color32 GetPixel(int x, int y) const;
    // Empty when released.
    std::span<const Color32> GetPixels32() const;

    // Writes to a released render texture create it again first (cleared to transparent black).
    void SetPixel(int x, int y, Color32 color);
    // ArgumentError unless there is exactly one colour per pixel.
    void SetPixels32(std::span<const Color32> pixels);
    // Bytes r, g, b, a per pixel in pixel order; ArgumentError unless exactly width * height * 4.
    void LoadRawTextureData(std::span<const std::uint8_t> rgba);
    void Fill(Color32 color);
    // Pixels [x0, x1) of row y, clipped to the texture (nothing outside it is touched).
    void FillSpan(int y, int x0, int x1, Color32 color);

    void KeepHistogram(bool keep);
    bool keepsHistogram() const { return keepHistogram_; }
    // The live histogram, or one counted for the current version.
    const ColorHistogram& Histogram() const;
    std::uint32_t CountPixels(Color32 color) const { return Histogram().Count(color); }

protected:
    Texture(int width, int height);
    // Cleared to transparent black.
    void Allocate();
    void Free();
    // New size and cleared pixels.
    void Reshape(int width, int height);

private:
    void EnsureCreated();
    void Changed();
    void ChangedAll();
    void ChangedSpan(int y, int x0, int x1);
    std::size_t Index(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 0;
    std::vector<std::uint64_t> rowVersions_;
    std::uint64_t allRowsVersion_ = 0;
    RowSpanJournal journal_;
    bool created_ = false;
    bool keepHistogram_ = false;
    mutable ColorHistogram histogram_;
    mutable std::uint64_t histogramVersion_ = 0;
    mutable bool histogramValid_ = false;
};

}  // namespace engine
