/*
 * Keeps a frame's colour and depth in two arrays of one entry per pixel and writes the colour out
 * as a PNG. The constructor goes through Resize, so every size passes the same check and the
 * arrays are allocated in one place.
 */
#include "engine/raster/FrameBuffer.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/Errors.h"
#include "engine/render/ImageCodec.h"

namespace engine {

void FrameBuffer::CheckSize(int width, int height) {
    if (width < 1 || width > kMaxSize) throw ArgumentOutOfRangeError("width", std::to_string(width));
    if (height < 1 || height > kMaxSize) throw ArgumentOutOfRangeError("height", std::to_string(height));
}

FrameBuffer::FrameBuffer(int width, int height) { Resize(width, height); }

void FrameBuffer::Resize(int width, int height) {
    // Checked before anything changes, so a rejected size leaves the frame as it was.
    CheckSize(width, height);
    // An unchanged size keeps the old pixels and depth, so a caller that wants an empty frame must
    // clear it. The first call always allocates, since the stored size starts at 0 and 0 is
    // rejected above.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    colour_.assign(count, Color32(0, 0, 0, 255));
    depth_.assign(count, std::numeric_limits<float>::infinity());
}

void FrameBuffer::Clear(Color32 color) {
    std::fill(colour_.begin(), colour_.end(), color);
    ClearDepth();
}

void FrameBuffer::ClearDepth() { std::fill(depth_.begin(), depth_.end(), std::numeric_limits<float>::infinity()); }

Color32 FrameBuffer::At(int x, int y) const {
    if (x < 0 || x >= width_) throw ArgumentOutOfRangeError("x", std::to_string(x));
    if (y < 0 || y >= height_) throw ArgumentOutOfRangeError("y", std::to_string(y));
    return colour_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

// The qualifier is needed because the member hides the free function of the same name.
std::vector<std::uint8_t> FrameBuffer::EncodePng() const { return engine::EncodePng(width_, height_, colour_); }

void FrameBuffer::SavePng(const std::filesystem::path& file) const {
    // Encoded before the file is opened, so a failed encoding does not truncate an existing file.
    std::vector<std::uint8_t> png = EncodePng();
    if (png.empty()) throw InvalidOperationError("Could not encode the frame for '" + file.string() + "'");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so the check below covers a failed open, a failed write
    // and a failed last flush.
    out.close();
    if (!out) throw InvalidOperationError("Could not write the frame to '" + file.string() + "'");
}

}  // namespace engine
