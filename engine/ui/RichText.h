#pragma once
// The markup of UI labels, parsed into runs of text with one colour and size each, and inline
// sprites. Tags (names are case-insensitive; values may be quoted):
//   <color=VALUE> ... </color>   VALUE: #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a colour name (aqua,
//                                black, blue, brown, cyan, darkblue, fuchsia, green, grey, gray,
//                                lightblue, lime, magenta, maroon, navy, olive, orange, purple,
//                                red, silver, teal, white, yellow); the run's alpha is the tag's
//                                alpha times the label's;
//   <size=VALUE> ... </size>     VALUE: N or Npx (pixels), N% (of the label's size), +N / -N
//                                (pixels more or less than the label's size), Nem (ems of it);
//   <sprite=N>, <sprite index=N> the inline sprite number N (N >= 0).
// Opening tags nest; a closing tag with nothing open is dropped. Anything else between angle
// brackets, and a tag with a value it cannot read, stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
    enum class Kind { Text, Sprite };

    Kind kind = Kind::Text;
    std::u32string text;   // Text runs; may hold line breaks
    int spriteIndex = -1;  // Sprite runs
    Color color;
    float size = 0.0f;
};

// Without richText every character is plain text in the base colour and size.
std::vector<TextRun> ParseRichText(std::string_view source, Color baseColor, float baseSize, bool richText = true);
// A tag's colour value; false when it is not one.
bool ParseColorValue(std::string_view value, Color& color);
// The text of the runs without tags and sprites.
std::u32string PlainText(const std::vector<TextRun>& runs);

// Malformed sequences decode to U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
