/*
 * Paints a plain failure message straight into the frame buffer, using just a font and text
 * metrics. The heading and the reason are each wrapped to the width between the margins and drawn
 * line by line while a baseline moves down the frame. Wrapping and drawing use the same advance
 * widths, so a line measured to fit is drawn at that width.
 */
#include "app/window/ErrorScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/raster/Font.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

namespace lawn::app {
namespace {

const engine::Color32 Background{38, 42, 48, 255};
const engine::Color32 Heading{255, 255, 255, 255};
const engine::Color32 Body{214, 218, 224, 255};

// Words in order, broken into lines no wider than `width` pixels; a word wider than a line
// stands alone on its own.
std::vector<std::u32string> Wrap(const std::u32string& text, float emPixels, float width) {
    // Starts with one empty line, so empty text still gives a line, with nothing in it to draw.
    std::vector<std::u32string> lines(1);
    float lineWidth = 0.0f;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        while (end < text.size() && !engine::TextMetrics::IsWhitespace(text[end])) ++end;
        float wordWidth = 0.0f;
        for (std::size_t k = i; k < end; ++k) wordWidth += engine::TextMetrics::Advance(text[k]) * emPixels;
        const float space = engine::TextMetrics::Advance(U' ') * emPixels;
        // The test for an empty line lets an overlong word stay where it is; without it, such a
        // word at the start would leave a blank line above itself.
        if (!lines.back().empty() && lineWidth + space + wordWidth > width) {
            lines.emplace_back();
            lineWidth = 0.0f;
        }
        if (!lines.back().empty()) {
            // Any run of whitespace between two words comes out as this single space, or as the
            // line break.
            lines.back() += U' ';
            lineWidth += space;
        }
        lines.back() += text.substr(i, end - i);
        lineWidth += wordWidth;
        i = end;
        while (i < text.size() && engine::TextMetrics::IsWhitespace(text[i])) ++i;
    }
    return lines;
}

void Blend(engine::Color32& pixel, engine::Color32 ink, std::uint8_t coverage) {
    auto mix = [&](std::uint8_t under, std::uint8_t over) {
        // Adding 127 rounds to nearest instead of down. Ink 255 over 38 at coverage 128 gives
        // (32640 + 4826 + 127) / 255 = 147. Coverage 255 gives exactly the ink.
        return static_cast<std::uint8_t>((over * coverage + under * (255 - coverage) + 127) / 255);
    };
    pixel = engine::Color32(mix(pixel.r, ink.r), mix(pixel.g, ink.g), mix(pixel.b, ink.b), 255);
}

// One line from the pen at (x, baseline), y down.
void DrawLine(engine::FrameBuffer& frame, engine::Font& font, const std::u32string& line, float emPixels, float x,
              float baseline, engine::Color32 ink) {
    auto pixels = frame.pixels();
    for (char32_t c : line) {
        // The whole part of the pen picks the pixel column and the fraction goes to the glyph
        // renderer: at 10.75 the glyph starts from column 10, shifted by 0.75. This keeps letter
        // spacing even.
        const float penX = std::floor(x);
        const auto& glyph = font.Render(c, emPixels, x - penX, 0.0f);
        for (int gy = 0; gy < glyph.height; ++gy) {
            const int y = static_cast<int>(baseline) + glyph.y0 + gy;
            // Glyphs may reach past the frame, so rows and columns outside are skipped before the
            // pixel index is formed.
            if (y < 0 || y >= frame.height()) continue;
            for (int gx = 0; gx < glyph.width; ++gx) {
                const int px = static_cast<int>(penX) + glyph.x0 + gx;
                const std::uint8_t coverage = glyph.coverage[static_cast<std::size_t>(gy * glyph.width + gx)];
                if (px < 0 || px >= frame.width() || coverage == 0) continue;
                Blend(pixels[static_cast<std::size_t>(y * frame.width() + px)], ink, coverage);
            }
        }
        x += engine::TextMetrics::Advance(c) * emPixels;
    }
}

}  // namespace

void DrawErrorScreen(engine::FrameBuffer& frame, engine::Font& font, const std::string& reason) {
    frame.Clear(Background);
    const float margin = std::max(16.0f, static_cast<float>(frame.width()) * 0.06f);
    const float textWidth = static_cast<float>(frame.width()) - 2.0f * margin;
    // Text scales with the frame within limits: 480 pixels wide gives a heading of 30 and a body
    // of 18.
    const float headingPixels = std::clamp(static_cast<float>(frame.width()) / 16.0f, 14.0f, 40.0f);
    const float bodyPixels = headingPixels * 0.6f;
    float baseline = margin + headingPixels;
    for (const auto& line : Wrap(U"LawnCity could not start", headingPixels, textWidth)) {
        DrawLine(frame, font, line, headingPixels, margin, baseline, Heading);
        baseline += headingPixels * engine::TextMetrics::kLineHeight;
    }
    baseline += bodyPixels;
    for (const auto& line : Wrap(engine::DecodeUtf8(reason), bodyPixels, textWidth)) {
        // Rows grow downwards, so once a baseline is below the frame the lines after it would be
        // too.
        if (baseline > static_cast<float>(frame.height())) break;
        DrawLine(frame, font, line, bodyPixels, margin, baseline, Body);
        baseline += bodyPixels * engine::TextMetrics::kLineHeight;
    }
}

}  // namespace lawn::app
