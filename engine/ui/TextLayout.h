#pragma once
// Lays parsed text runs out in lines with the fixed metrics of TextMetrics.h.
//
// Each character advances the pen by its advance times its size; a line is as tall as its
// largest size times the line height, plus the extra spacing between lines. With wrapping and a
// finite width, a line breaks at the last space that keeps it within the width (spaces at a break
// and at line ends take no width), or inside a word that alone is too wide. Lines are aligned in
// the area by the anchor; y grows upwards, as in a RectTransform.
//
// Overflow: text that does not fit the area spills out of it by default. With Ellipsis or
// Truncate the lines that would reach below the area are dropped (the first line always stays),
// and a line wider than the area (unwrapped text, or a last kept line that had more after it)
// is cut at the last character that fits; Ellipsis ends a cut line with an ellipsis (U+2026).
#include <limits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class TextOverflow { Overflow = 0, Ellipsis = 1, Truncate = 2 };

struct TextLayoutSettings {
    // Where the text goes; its width is the wrapping width.
    Rect area;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // Extra space after each line but the last, in hundredths of the base size.
    float lineSpacing = 0.0f;
    float baseSize = 0.0f;
    TextOverflow overflow = TextOverflow::Overflow;
};

struct TextGlyph {
    char32_t codepoint = 0;  // 0 for an inline sprite
    int spriteIndex = -1;
    Color color;
    float size = 0.0f;
    // The em box: advance wide, one line height tall, standing on the baseline's descent.
    Rect box;
    int line = 0;
};

struct TextLine {
    float width = 0.0f;  // without trailing spaces
    float height = 0.0f;
    float baseline = 0.0f;  // y
    float x = 0.0f;         // left end
};

class TextLayout {
public:
    static TextLayout Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

    // Visible glyphs (spaces and line breaks take room but are not listed).
    const std::vector<TextGlyph>& glyphs() const { return glyphs_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    // The widest line and the sum of the line heights with their spacing.
    float width() const { return width_; }
    float height() const { return height_; }
    // The union of the glyph boxes; empty (at the alignment point) when nothing is visible.
    Rect bounds() const { return bounds_; }
    // Whether the overflow mode dropped or cut anything.
    bool truncated() const { return truncated_; }

private:
    std::vector<TextGlyph> glyphs_;
    std::vector<TextLine> lines_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    Rect bounds_;
    bool truncated_ = false;
};

}  // namespace engine
