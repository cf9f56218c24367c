#pragma once
// One rendered frame: RGBA8 colour and a depth value per pixel. Rows are stored top row first,
// as image files and windows expect, so pixel (x, y) here counts y downwards from the top edge;
// AtScreen reads with the engine's screen convention (y up from the bottom edge).
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class FrameBuffer {
public:
    static constexpr int kMaxSize = 8192;

    // ArgumentOutOfRangeError unless 1..kMaxSize each way.
    FrameBuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Drops the contents when the size changes.
    void Resize(int width, int height);

    // Every pixel to `color` (alpha kept as given) and the depth to the far end.
    void Clear(Color32 color);
    void ClearDepth();

    // Top-down pixel access; ArgumentOutOfRangeError outside the frame.
    Color32 At(int x, int y) const;
    // Screen convention: y up from the bottom row.
    Color32 AtScreen(int x, int y) const { return At(x, height_ - 1 - y); }

    std::span<Color32> pixels() { return colour_; }
    std::span<const Color32> pixels() const { return colour_; }
    std::span<float> depth() { return depth_; }

    std::vector<std::uint8_t> EncodePng() const;
    // InvalidOperationError naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    static void CheckSize(int width, int height);

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> colour_;
    std::vector<float> depth_;
};

}  // namespace engine
