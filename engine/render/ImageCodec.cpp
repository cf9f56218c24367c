/*
 * Converts between Color32 arrays and encoded image bytes through stb. Encoding flips the rows if
 * asked, then has stb push PNG bytes into a vector through AppendBytes. Decoding checks the byte
 * count and the header's size before it asks for pixels, copies stb's buffer into the result and
 * flips last. Failures come back as an empty vector, or as false with a message.
 */
#include "engine/render/ImageCodec.h"

#include <algorithm>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>

namespace engine {
namespace {

// The write callback for stb: context is the vector that EncodePng passes along, and appending
// keeps the output whole however many pieces it arrives in.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// stb takes lengths as int, so a larger size has to be refused before the casts in the callers.
bool FitsInt(std::size_t size, std::string& error) {
    if (size > static_cast<std::size_t>(INT_MAX)) {
        error = "the image data is too large";
        return false;
    }
    return true;
}

std::string Reason() {
    // The reason can be null, which a std::string must not be built from.
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown error";
}

// Expects width * height pixels. With height 3, row 0 lands in row 2, row 1 stays and row 2 lands
// in row 0, so flipping twice restores the input.
std::vector<Color32> FlippedRows(std::span<const Color32> pixels, int width, int height) {
    std::vector<Color32> flipped(pixels.size());
    const auto rowLength = static_cast<std::size_t>(width);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(rowLength * static_cast<std::size_t>(y)), rowLength,
                    flipped.begin() + static_cast<std::ptrdiff_t>(rowLength * static_cast<std::size_t>(height - 1 - y)));
    return flipped;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels, RowOrder order) {
    std::vector<std::uint8_t> out;
    // stb gets a bare pointer and reads width * height pixels from it, so a span of another length
    // must not get through.
    if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return out;
    std::vector<Color32> flipped;
    const Color32* rows = pixels.data();
    if (order == RowOrder::BottomFirst) {
        flipped = FlippedRows(pixels, width, height);
        rows = flipped.data();
    }
    // 4 is the number of channels and width * 4 the length of a row in bytes. Clearing drops what
    // a failed run had already appended.
    if (!stbi_write_png_to_func(&AppendBytes, &out, width, height, 4, rows, width * 4)) out.clear();
    return out;
}

bool ReadImageSize(std::span<const std::uint8_t> encoded, int& width, int& height, std::string& error) {
    if (!FitsInt(encoded.size(), error)) return false;
    int components = 0;
    if (!stbi_info_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &components)) {
        error = "not a readable image (" + Reason() + ")";
        return false;
    }
    return true;
}

bool DecodeImage(std::span<const std::uint8_t> encoded, DecodedImage& out, std::string& error, int maxSize,
                 RowOrder order) {
    int width = 0, height = 0;
    // This also checks that the byte count fits an int, which the cast in the load call relies on.
    if (!ReadImageSize(encoded, width, height, error)) return false;
    if (width < 1 || height < 1 || width > maxSize || height > maxSize) {
        error = "image size " + std::to_string(width) + " x " + std::to_string(height) + " is out of range";
        return false;
    }
    int components = 0;
    // The last argument makes stb return four channels whatever the file holds; components
    // receives the file's own count and is not used.
    stbi_uc* data = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &components, 4);
    if (!data) {
        error = "the image does not decode (" + Reason() + ")";
        return false;
    }
    // The result is first touched here, so the failures above leave it as it was.
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // A plain byte copy, which needs Color32 to stay four bytes laid out as r, g, b, a.
    std::memcpy(out.pixels.data(), data, out.pixels.size() * sizeof(Color32));
    stbi_image_free(data);
    if (order == RowOrder::BottomFirst) out.pixels = FlippedRows(out.pixels, width, height);
    return true;
}

}  // namespace engine
