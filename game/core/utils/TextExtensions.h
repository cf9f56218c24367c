#pragma once
// Short texts for numbers and names: abbreviated amounts for counters and prices, snake-case
// names for analytics, and a few text utilities. Formatting uses the current culture.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace lawn::TextExtensions {

// Each step is a factor of 1000; index 0 is the plain number.
inline const std::array<std::string, 7> BigNumberSuffixes{"", "K", "M", "B", "T", "P", "E"};

// Below 10000 the whole number; above, at most one decimal and a suffix ("12.5K", "1000K",
// "18.4E").
std::string GetNumberWithAbbreviation(std::uint64_t value);
// What a counter shows for an amount that is no number at all, and for an infinite one ("-" in
// front when negative).
inline const std::string NotANumberText = "\u2014";
inline const std::string InfinityText = "\u221E";

// The same rules in single precision (the nearest whole number below 10000).
std::string GetNumberWithAbbreviation(float value);

// "UpgradeBought" -> "upgrade_bought". ASCII letters only, so no device language can change an
// analytics name.
std::string ToSnakeCase(std::string_view input);

// "F1" when the value has a fraction, else the whole number.
std::string RoundToOneDigit(float value);

// Gives every named colour tag ("<color=red>") the colour's hex value; "#" tags and closing tags
// stay as they are.
std::string ReplaceColorTagsWithColor(std::string_view text, engine::Color color);

// Drops every white-space character (the Unicode ones too) of a UTF-8 text.
std::string RemoveWhitespace(std::string_view input);

}  // namespace lawn::TextExtensions
