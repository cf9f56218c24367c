#pragma once
// The fixed text metrics the UI lays text out with, so that layout is the same headless and in a
// window, on every machine. Advances are those of DejaVu Sans (the UI font) for Basic Latin and
// Latin-1 and for the ellipsis, in ems; other characters take the width of a digit.
namespace engine::TextMetrics {

// Above and below the baseline, and their sum, the height of one line, in ems.
inline constexpr float kAscent = 1901.0f / 2048.0f;
inline constexpr float kDescent = 483.0f / 2048.0f;
inline constexpr float kLineHeight = kAscent + kDescent;
// An inline sprite is a square one em wide.
inline constexpr float kSpriteAdvance = 1.0f;

// The advance of a character, in ems.
float Advance(char32_t codepoint);
// Spaces and tabs: where lines may break (a no-break space is not one).
bool IsWhitespace(char32_t codepoint);

}  // namespace engine::TextMetrics
