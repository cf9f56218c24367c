#include "game/core/utils/TextExtensions.h"

#include <cmath>
#include <regex>

#include "engine/math/Mathf.h"
#include "engine/text/Ascii.h"
#include "engine/text/Format.h"

namespace lawn::TextExtensions {

namespace {

// Index of the last entry of BigNumberSuffixes. Both abbreviation loops stop at it, so it has to
// change together with the array or the lookup runs past the end.
constexpr std::size_t kLastSuffix = 6;

// Code points that count as white space besides the ASCII ones.
bool IsUnicodeWhitespace(std::uint32_t cp) {
    return cp == 0x85 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 ||
           cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

// Length of the UTF-8 sequence starting at `i` and its code point; a malformed byte counts as
// one character of its own, so the text is never cut inside it.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& cp) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Covers ASCII, a stray continuation byte and a sequence cut off by the end of the text, so
    // the reads below stay in bounds.
    if (length == 1 || i + length > text.size()) {
        cp = lead;
        return 1;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E3 80 80
    // starts as 3 and grows by six bits a step to 0xC0, then 0x3000.
    cp = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            cp = lead;
            return 1;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    return length;
}

}  // namespace

std::string GetNumberWithAbbreviation(std::uint64_t value) {
    if (value < 10000) return engine::ToString(value, "0");
    double quotient = static_cast<double>(value);
    std::size_t suffix = 0;
    // The value is at least 10000 here, so one division is always due. 12500 becomes 12.5 with
    // "K"; 999999 stops at 999.999, which one decimal rounds to "1000K".
    do {
        quotient /= 1000.0;
        ++suffix;
    } while (quotient >= 1000.0 && suffix < kLastSuffix);
    if (std::fmod(quotient, 1.0) != 0.0) return engine::Format("{0:0.#}{1}", quotient, BigNumberSuffixes[suffix]);
    return engine::Format("{0}{1}", quotient, BigNumberSuffixes[suffix]);
}

std::string GetNumberWithAbbreviation(float value) {
    if (std::isnan(value)) return NotANumberText;
    if (std::isinf(value)) return value > 0.0f ? InfinityText : "-" + InfinityText;
    if (value < 10000.0f) return engine::ToString(value, "0");
    std::size_t suffix = 0;
    while (value >= 1000.0f && suffix < kLastSuffix) {
        value /= 1000.0f;
        ++suffix;
    }
    if (std::fmod(value, 1.0f) != 0.0f) return engine::Format("{0:0.#}{1}", value, BigNumberSuffixes[suffix]);
    // The whole quotient, which at the last suffix may be far beyond a 32-bit integer.
    return engine::Format("{0:0}{1}", value, BigNumberSuffixes[suffix]);
}

std::string ToSnakeCase(std::string_view input) {
    std::string out;
    out.reserve(input.size() + input.size() / 2);
    for (std::size_t i = 0; i < input.size(); ++i) {
        char c = input[i];
        if (engine::IsAsciiUpper(c)) {
            // Each capital gets its own underscore, so "GetID" becomes "get_i_d"; the first
            // character gets none.
            if (i != 0) out += '_';
            out += engine::AsciiToLower(c);
        } else {
            out += c;
        }
    }
    return out;
}

std::string RoundToOneDigit(float value) {
    // The test looks at the value before rounding: 2.04 has a fraction and gives "2.0", while 2
    // gives "2".
    if (std::fmod(value, 1.0f) != 0.0f) return engine::ToString(value, "F1");
    return engine::ToString(engine::Mathf::ToInt32(value));
}

std::string ReplaceColorTagsWithColor(std::string_view text, engine::Color color) {
    // The lookahead sits after "=", so tags that already carry a "#" value are left alone.
    static const std::regex namedColorTag("<color=(?!#)[^>]*?>", std::regex::ECMAScript);
    std::string replacement = "<color=#" + engine::ToHtmlStringRGB(color) + ">";
    std::string source(text);
    return std::regex_replace(source, namedColorTag, replacement);
}

std::string RemoveWhitespace(std::string_view input) {
    std::string out;
    out.reserve(input.size());
    for (std::size_t i = 0; i < input.size();) {
        std::uint32_t cp = 0;
        std::size_t length = DecodeUtf8(input, i, cp);
        // A lone 0x85 or 0xA0 byte is malformed, yet its cp equals a Unicode space; sending length
        // 1 to the ASCII test keeps such bytes in the text.
        bool whitespace = length == 1 ? engine::IsAsciiWhitespace(input[i]) : IsUnicodeWhitespace(cp);
        if (!whitespace) out.append(input.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace lawn::TextExtensions
