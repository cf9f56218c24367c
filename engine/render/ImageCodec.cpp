/*
 * Writes PNG files through zlib and reads images through stb_image, with pixels held as Color32
 * rows in either vertical order. Encoding filters each row, deflates all of them together and
 * wraps the result in chunks; a failure returns an empty vector. Decoding reads the size from the
 * header first, so an image beyond the limit is refused before its pixels are unpacked, and
 * failures come back as false with a message. Both directions copy Color32 as raw memory, so it
 * has to stay four bytes in the order r, g, b, a.
 */
#include "engine/render/ImageCodec.h"

#include <algorithm>

#include <stb/stb_image.h>
#include <zlib.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// PNG stores its integers with the highest byte first: 300 is written as 0, 0, 1, 44.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    // The length covers the data alone, while the CRC also covers the four type letters; that is
    // why start is taken after the length has been written.
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// One row behind its filter byte. Of None (0), Sub (1) and Up (2) the one whose bytes, read as
// signed, add up to the least is taken: the usual guess at what deflates best.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::uint8_t* out) {
    // Sub compares a byte with the same channel of the pixel to its left, four bytes back. The
    // first pixel has no left neighbour and the first row none above; both read as 0.
    constexpr std::size_t kPixel = 4;
    std::array<long, 3> cost{};
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t left = i >= kPixel ? row[i - kPixel] : 0, up = above ? above[i] : 0;
        // Read as signed, 255 counts as -1 and costs 1, so small steps down are as cheap as small
        // steps up. Two equal pixels (100, 100, 100, 255) in a first row cost 602 with None and Up
        // but 301 with Sub, so Sub is taken.
        cost[0] += std::abs(static_cast<std::int8_t>(row[i]));
        cost[1] += std::abs(static_cast<std::int8_t>(static_cast<std::uint8_t>(row[i] - left)));
        cost[2] += std::abs(static_cast<std::int8_t>(static_cast<std::uint8_t>(row[i] - up)));
    }
    // On a tie the lower filter number wins.
    const int filter = cost[1] < cost[0] ? (cost[2] < cost[1] ? 2 : 1) : (cost[2] < cost[0] ? 2 : 0);
    out[0] = static_cast<std::uint8_t>(filter);
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t left = i >= kPixel ? row[i - kPixel] : 0, up = above ? above[i] : 0;
        // The subtraction wraps modulo 256, and a decoder undoes it by adding the same neighbour
        // modulo 256. It works from the unfiltered rows, so the input must not be overwritten.
        out[1 + i] = static_cast<std::uint8_t>(row[i] - (filter == 1 ? left : filter == 2 ? up : 0));
    }
}

// stb_image takes the length as an int; a larger size would not survive the cast.
bool FitsInt(std::size_t size, std::string& error) {
    if (size > static_cast<std::size_t>(INT_MAX)) {
        error = "the image data is too large";
        return false;
    }
    return true;
}

// stb_image may have no reason to give, and a std::string must not be built from null.
std::string Reason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown error";
}

// Row y goes to height - 1 - y, so a second call restores the first order. pixels must hold
// exactly width * height entries.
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
    if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return out;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
    auto row = [&](int y) {
        // PNG starts with the top row. With BottomFirst and a height of 3, output row 0 is read
        // from source row 2.
        const int source = order == RowOrder::BottomFirst ? height - 1 - y : y;
        return bytes + rowBytes * static_cast<std::size_t>(source);
    };
    // Each row takes one byte more than its pixels, for the filter number in front. The row above
    // is the one above in the output order, as the decoder will see it.
    std::vector<std::uint8_t> filtered((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        FilterRow(row(y), y > 0 ? row(y - 1) : nullptr, rowBytes, filtered.data() + (rowBytes + 1) * static_cast<std::size_t>(y));

    // compress2 needs room for the worst case and then sets packedSize to the bytes it really
    // wrote. packed keeps its larger size, so only packedSize may be used as the length from here
    // on.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), Z_BEST_SPEED) != Z_OK)
        return out;

    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Beyond the packed data, the signature, three chunk frames of 12 bytes and the 13-byte header
    // take 8 + 36 + 13 = 57 bytes, so 64 is enough to avoid growing again.
    out.reserve(packedSize + 64);
    out.insert(out.end(), kSignature, kSignature + 8);
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header.data(), header.size());
    PutChunk(out, "IDAT", packed.data(), packedSize);
    PutChunk(out, "IEND", nullptr, 0);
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
    if (!ReadImageSize(encoded, width, height, error)) return false;
    if (width < 1 || height < 1 || width > maxSize || height > maxSize) {
        error = "image size " + std::to_string(width) + " x " + std::to_string(height) + " is out of range";
        return false;
    }
    int components = 0;
    // The final 4 asks for RGBA whatever the file holds; components receives the file's own
    // channel count and is not used.
    stbi_uc* data = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &components, 4);
    if (!data) {
        error = "the image does not decode (" + Reason() + ")";
        return false;
    }
    // out is first touched here, so the failures above leave it as it was.
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::memcpy(out.pixels.data(), data, out.pixels.size() * sizeof(Color32));
    // The buffer belongs to stb_image and has to be released with its own function once the pixels
    // are copied.
    stbi_image_free(data);
    // stb_image delivers the top row first, so only BottomFirst needs the flip.
    if (order == RowOrder::BottomFirst) out.pixels = FlippedRows(out.pixels, width, height);
    return true;
}

}  // namespace engine
