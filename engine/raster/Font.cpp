/*
 * Loads a TrueType file and turns characters into coverage bitmaps on demand. Render rounds size
 * and pen offset to fixed steps, packs them with the character into a key, and rasterizes only
 * when the cache has no entry for that key.
 */
#include "engine/raster/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Enough for every size and offset a few screens of text use; cleared whole when full.
constexpr std::size_t kCacheLimit = 8192;
// Sizes in sixteenths of a pixel, offsets in quarters.
constexpr float kSizeSteps = 16.0f;
constexpr float kShiftSteps = 4.0f;

// The fields cannot overlap: a size is at most 512 x 16 = 8192, which takes 14 bits from bit 8 and
// ends below the character at bit 32, and each shift is 0 to 3 in its own four bits.
std::uint64_t Key(char32_t codepoint, int size, int shiftX, int shiftY) {
    return static_cast<std::uint64_t>(codepoint) << 32 | static_cast<std::uint64_t>(size) << 8 |
           static_cast<std::uint64_t>(shiftX) << 4 | static_cast<std::uint64_t>(shiftY);
}

int Quantize(float value, float steps, int limit) {
    if (!std::isfinite(value)) return 0;
    return std::clamp(static_cast<int>(std::lround(value * steps)), 0, limit);
}

}  // namespace

// The font info points into the bytes rather than copying them, so both live together and the
// bytes must not change after stbtt_InitFont.
struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

std::filesystem::path Font::SystemUiFontFile() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

std::filesystem::path Font::UiFontFile(const std::filesystem::path& contentDirectory) {
    if (!contentDirectory.empty()) {
        std::filesystem::path own = contentDirectory / "fonts" / "DejaVuSans.ttf";
        // With an error code, a folder that cannot be examined counts as having no font of its own
        // instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(own, error)) return own;
    }
    return SystemUiFontFile();
}

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file) {
    auto face = std::make_unique<Face>();
    std::ifstream in(file, std::ios::binary);
    if (in) face->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A missing file and an empty one both end up here, before stb_truetype reads any bytes.
    if (face->bytes.empty()) {
        LogError("The font '" + file.string() + "' cannot be read; text is not drawn");
        return nullptr;
    }
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
        LogError("The file '" + file.string() + "' is not a TrueType font; text is not drawn");
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

// Defined here because unique_ptr can only delete Face where the type is complete.
Font::~Font() = default;

const Font::Glyph& Font::Render(char32_t codepoint, float emPixels, float shiftX, float shiftY) {
    const int size = Quantize(std::min(emPixels, kMaxEmPixels), kSizeSteps, static_cast<int>(kMaxEmPixels * kSizeSteps));
    // A shift near 1 stays at the last quarter instead of moving to the next pixel: 0.9 gives 3.6,
    // rounds to 4 and is clamped to 3, so 0.75.
    const int sx = Quantize(shiftX, kShiftSteps, static_cast<int>(kShiftSteps) - 1);
    const int sy = Quantize(shiftY, kShiftSteps, static_cast<int>(kShiftSteps) - 1);
    const std::uint64_t key = Key(codepoint, size, sx, sy);
    if (auto found = cache_.find(key); found != cache_.end()) return found->second;
    // This invalidates references returned earlier, so a caller must be done with a glyph, or have
    // copied its coverage, before it asks for another.
    if (cache_.size() >= kCacheLimit) cache_.clear();

    Glyph glyph;
    if (size > 0) {
        const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(size) / kSizeSteps);
        const float fx = static_cast<float>(sx) / kShiftSteps, fy = static_cast<float>(sy) / kShiftSteps;
        const int index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&face_->info, index, scale, scale, fx, fy, &x0, &y0, &x1, &y1);
        // A character without ink, such as a space, keeps zero width and height, and is cached too
        // so it is not measured again.
        if (x1 > x0 && y1 > y0) {
            glyph.x0 = x0;
            glyph.y0 = y0;
            glyph.width = x1 - x0;
            glyph.height = y1 - y0;
            glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height), 0);
            stbtt_MakeGlyphBitmapSubpixel(&face_->info, glyph.coverage.data(), glyph.width, glyph.height, glyph.width,
                                          scale, scale, fx, fy, index);
        }
    }
    return cache_.emplace(key, std::move(glyph)).first->second;
}

}  // namespace engine
