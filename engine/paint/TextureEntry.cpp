/*
 * Turns a block of pixels into base64 PNG text and back through libpng's simplified interface.
 * Both directions pass a negative row stride, so the vertical flip made on writing is undone on
 * reading. Decoding runs its checks from cheapest to dearest, namely text length, base64,
 * signature and header size, and allocates the pixel buffer only after they pass.
 */
#include "engine/paint/TextureEntry.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/paint/Base64.h"

namespace engine {
namespace {

constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The simplified libpng interface keeps its errors in the image, not in a long jump.
struct PngImage {
    png_image image{};
    // libpng rejects an image whose version field isn't set, so it is filled in before any call.
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    // Frees what libpng still holds when a function returns early, as after a size mismatch
    // between the two read steps.
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    std::string Message() const { return image.message[0] != '\0' ? image.message : "unknown error"; }
};

std::string Size(png_uint_32 width, png_uint_32 height) { return std::to_string(width) + " x " + std::to_string(height); }

// A negative stride tells libpng that the rows lie bottom first in memory.
png_int_32 BottomFirstStride(int width) { return -static_cast<png_int_32>(width) * 4; }

}  // namespace

std::size_t MaxTextureEntryLength(int width, int height) {
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    const auto h = static_cast<std::size_t>(std::max(height, 0));
    // Each row counts one filter byte plus 8 bytes per pixel. For 512 x 512 that gives 2 * 512 *
    // 4097 + 65536 = 4260864 bytes, and base64 turns each 3 bytes into 4 characters, so the limit
    // is 5681152.
    const std::size_t pngBytes = 2 * h * (1 + 8 * w) + 65536;
    return (pngBytes + 2) / 3 * 4;
}

std::string EncodeTextureEntry(int width, int height, std::span<const Color32> pixels) {
    // The factors are widened before multiplying so the product can't overflow int. A count that
    // differs from it is refused, since libpng reads width * height pixels without knowing the
    // span's length.
    if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    PngImage png;
    png.image.width = static_cast<png_uint_32>(width);
    png.image.height = static_cast<png_uint_32>(height);
    png.image.format = PNG_FORMAT_RGBA;
    // Speed over size: the game writes these while it plays.
    png.image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png.image);
    std::vector<std::uint8_t> bytes(size);
    // `size` goes in as the buffer's capacity and comes out as the bytes written, which the resize
    // below trims to.
    if (!png_image_write_to_memory(&png.image, bytes.data(), &size, 0, pixels.data(), BottomFirstStride(width), nullptr))
        return {};
    bytes.resize(size);
    return Base64Encode(bytes);
}

bool DecodeTextureEntry(std::string_view text, int width, int height, std::vector<Color32>& pixels,
                        std::string& problem) {
    if (text.size() > MaxTextureEntryLength(width, height)) {
        problem = "the saved text is " + std::to_string(text.size()) + " characters long, more than any PNG of " +
                  Size(static_cast<png_uint_32>(width), static_cast<png_uint_32>(height)) + " takes";
        return false;
    }
    std::optional<std::vector<std::uint8_t>> bytes = Base64Decode(text);
    if (!bytes) {
        problem = "the saved text is not base64";
        return false;
    }
    // The length test comes first so that memcmp never reads past a short buffer.
    if (bytes->size() < sizeof PngSignature || std::memcmp(bytes->data(), PngSignature, sizeof PngSignature) != 0) {
        problem = "the saved image is not a PNG";
        return false;
    }
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes->data(), bytes->size())) {
        problem = "the saved PNG does not decode (" + png.Message() + ")";
        return false;
    }
    if (png.image.width != static_cast<png_uint_32>(width) || png.image.height != static_cast<png_uint_32>(height)) {
        problem = "the saved image is " + Size(png.image.width, png.image.height) + ", the texture " +
                  Size(static_cast<png_uint_32>(width), static_cast<png_uint_32>(height));
        return false;
    }
    // Beginning the read set the format to the file's own; overriding it makes libpng convert to
    // four bytes per pixel, matching Color32 and the stride.
    png.image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> decoded(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (!png_image_finish_read(&png.image, nullptr, decoded.data(), BottomFirstStride(width), nullptr)) {
        problem = "the saved PNG does not decode (" + png.Message() + ")";
        return false;
    }
    // The caller's vector is replaced only here, so a refused entry leaves it as it was.
    pixels = std::move(decoded);
    return true;
}

}  // namespace engine
