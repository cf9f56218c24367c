#pragma once
// A TrueType font (DejaVu Sans for the UI) rendered with stb_truetype into coverage bitmaps, cached
// by character, pixel size and sub-pixel offset. The UI lays text out with DejaVu Sans' own
// advances (engine/ui/TextMetrics.h), so glyphs drawn here land where the layout put them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Font {
public:
    // Where fonts-dejavu-core installs the UI font.
    static std::filesystem::path SystemUiFontFile();
    // content/fonts/DejaVuSans.ttf under the content folder when it is there, else the system file.
    static std::filesystem::path UiFontFile(const std::filesystem::path& contentDirectory = {});

    // Null (with the reason logged) when the file cannot be read or is not a font.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A glyph's coverage, 0..255 per pixel, top row first, placed relative to the pen on the
    // baseline: its top-left pixel is (x0, y0) from the pen, y down.
    struct Glyph {
        int x0 = 0;
        int y0 = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };

    // emPixels is clamped to kMaxEmPixels; shifts are the pen's fractional pixel position (0..1).
    static constexpr float kMaxEmPixels = 512.0f;
    const Glyph& Render(char32_t codepoint, float emPixels, float shiftX, float shiftY);

    std::size_t cachedGlyphs() const { return cache_.size(); }

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);

    std::unique_ptr<Face> face_;
    std::unordered_map<std::uint64_t, Glyph> cache_;
};

}  // namespace engine
