#pragma once
// PNG writing on zlib and image reading on stb_image. Everything is RGBA8. Image files store
// their top row first; textures keep pixel y = 0 at the bottom (the uv convention), so texture
// code asks for RowOrder::BottomFirst and the rows are flipped on the way in and out.
//
// The writer favours speed (screenshots, saved grass): each row takes the cheapest of the None,
// Sub and Up filters and the stream is deflated at zlib's fastest level. The same pixels always
// give the same bytes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class RowOrder { TopFirst, BottomFirst };

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// An empty result when the encoder fails (it cannot for valid sizes).
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels,
                                    RowOrder order = RowOrder::TopFirst);

// Reads the size from the header only; false and `error` set when it is not a readable image.
bool ReadImageSize(std::span<const std::uint8_t> encoded, int& width, int& height, std::string& error);

// Decodes to RGBA8. Images wider or taller than maxSize are refused before any pixel is
// decoded, so a forged header cannot make us allocate gigabytes.
bool DecodeImage(std::span<const std::uint8_t> encoded, DecodedImage& out, std::string& error, int maxSize,
                 RowOrder order = RowOrder::TopFirst);

}  // namespace engine
