/*
 * Turns floating-point and integer values into text under standard formats (a letter and up to two
 * digits) or custom placeholder patterns. Most paths first reduce the value to a NumberBuffer,
 * decimal digits plus a scale, using std::to_chars for floats and std::to_string for integers.
 * Rounding comes before layout: standard float formats let std::to_chars round, while custom
 * patterns and integers round the digit text in RoundNumber. The layout functions then place
 * digits, signs and separators taken from the culture. The public functions at the end only choose
 * precision or bit width and keep no state between calls.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// A number as decimal digits: value = 0.d1d2d3... * 10^scale. `digits` has no leading zeros and
// no trailing zeros; it is empty for zero.
struct NumberBuffer {
    bool negative = false;
    // Tells RoundNumber whether a value rounded away to zero keeps its minus sign.
    bool floating = false;
    std::string digits;
    // 12.25 is stored as "1225" with scale 2, and 0.05 as "5" with scale -1.
    int scale = 0;
};

// Significant digits kept before a custom pattern is applied. The double 0.30000000000000004
// becomes a plain "3" at 15 digits, so binary noise stays out of long patterns.
constexpr int kDoubleCustomPrecision = 15;
constexpr int kSingleCustomPrecision = 7;
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kSingleRoundTripDigits = 9;
constexpr int kMaxPrecision = 99;

void TrimTrailingZeros(NumberBuffer& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    // Zero has a single form, no digits and scale 0, because the layout code reads scale even when
    // there are no digits.
    if (n.digits.empty()) n.scale = 0;
}

// Reads "[-]d[.ddd]e[+-]xx" as produced by std::to_chars in scientific form.
NumberBuffer FromScientific(std::string_view text, bool floating) {
    NumberBuffer n;
    n.floating = floating;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        n.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') n.digits += text[i];
    int exponent = 0;
    if (i < text.size()) {
        ++i;
        // std::from_chars does not accept a leading plus sign, so it is stepped over.
        if (text[i] == '+') ++i;
        std::from_chars(text.data() + i, text.data() + text.size(), exponent);
    }
    std::size_t lead = n.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        n.digits.clear();
        n.scale = 0;
        return n;
    }
    // The text has one digit before the point and the buffer has none, hence the extra one:
    // "1.225e+01" gives "1225" with scale 2.
    n.scale = exponent + 1;
    TrimTrailingZeros(n);
    return n;
}

// Reads "[-]ddd[.ddd]" as produced by std::to_chars in fixed form.
NumberBuffer FromFixed(std::string_view text, bool floating) {
    NumberBuffer n;
    n.floating = floating;
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-') {
        n.negative = true;
        i = 1;
    }
    int intDigits = 0;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.') {
            seenPoint = true;
            continue;
        }
        if (!seenPoint) ++intDigits;
        n.digits += text[i];
    }
    std::size_t lead = n.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        n.digits.clear();
        return n;
    }
    n.digits.erase(0, lead);
    // Each dropped leading zero lowers the scale: "0.05" has one integer digit and two leading
    // zeros, so "5" gets scale 1 - 2 = -1.
    n.scale = intDigits - static_cast<int>(lead);
    TrimTrailingZeros(n);
    return n;
}

// Yields the fewest digits that read back as exactly the same F, so 0.1f gives "1" and not the
// digits of its binary value.
template <class F>
NumberBuffer Shortest(F value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    NumberBuffer n = FromScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), true);
    // Read from the value itself, so negative zero keeps its sign and prints as "-0".
    n.negative = std::signbit(value);
    return n;
}

// Correctly rounded (half to even on the exact binary value) to `precision` significant digits.
template <class F>
NumberBuffer Significant(F value, int precision) {
    // Holds the longest request, E99: 100 digits with a sign, a point and a five-character
    // exponent make 107 characters.
    char buf[160];
    // std::to_chars counts the digits after the point, and one more stands before it, hence
    // precision - 1.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    NumberBuffer n = FromScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), true);
    n.negative = std::signbit(value);
    return n;
}

// Correctly rounded to `decimals` places after the point.
template <class F>
NumberBuffer Fixed(F value, int decimals) {
    // Sized for the largest finite F, which has max_exponent10 + 1 integer digits, plus the
    // decimals, a sign and a point. For a double with two decimals that is 318 bytes for at most
    // 313 characters.
    std::string buf(static_cast<std::size_t>(std::numeric_limits<F>::max_exponent10 + decimals + 8), '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
    NumberBuffer n = FromFixed(std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())), true);
    n.negative = std::signbit(value);
    return n;
}

NumberBuffer FromInteger(bool negative, std::uint64_t magnitude) {
    NumberBuffer n;
    n.negative = negative;
    if (magnitude == 0) return n;
    n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    // The scale is set before trimming and remembers the zeros: 1200 becomes "12" with scale 4.
    TrimTrailingZeros(n);
    return n;
}

// Keeps `pos` digits, rounding half away from zero on the digit text.
void RoundNumber(NumberBuffer& n, int pos) {
    int len = static_cast<int>(n.digits.size());
    int i = 0;
    while (i < pos && i < len) ++i;
    // pos can be zero or negative for small values. Under the pattern "0", 0.6 has pos 0 and
    // carries up to 1, while 0.04 has pos -1, which never equals i, and loses all its digits.
    if (i == pos && i < len && n.digits[static_cast<std::size_t>(i)] >= '5') {
        while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '9') --i;
        // Nines passed by the carry are cut off, not turned into zeros, which keeps the buffer
        // free of trailing zeros: "1996" kept to 3 digits becomes "2", still with scale 4.
        if (i > 0) {
            ++n.digits[static_cast<std::size_t>(i - 1)];
        } else {
            // The carry ran past the first digit, so the number grows by one place: "996" with
            // scale 3, kept to 2 digits, becomes "1" with scale 4, which is 1000.
            ++n.scale;
            n.digits = "1";
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '0') --i;
    }
    n.digits.resize(static_cast<std::size_t>(i));
    // A float keeps its sign here, so -0.001 under "0.0" prints "-0.0"; an integer that rounds to
    // zero loses it.
    if (i == 0) {
        n.scale = 0;
        if (!n.floating) n.negative = false;
    }
}

// Positions outside the stored digits read as '0'. This restores trimmed trailing zeros, and a
// negative index supplies the zeros between the point and the first digit.
char DigitAt(const NumberBuffer& n, int index) {
    return index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[static_cast<std::size_t>(index)] : '0';
}

// Integer part digits ("0" when there are none), grouped when `group` is set.
std::string IntegerPart(const NumberBuffer& n, bool group, const Culture& culture) {
    std::string plain;
    if (n.scale <= 0) {
        plain = "0";
    } else {
        for (int i = 0; i < n.scale; ++i) plain += DigitAt(n, i);
    }
    if (!group || culture.groupSizes.empty()) return plain;
    std::string out;
    std::size_t sizeIndex = 0;
    int groupSize = culture.groupSizes[0];
    int inGroup = 0;
    for (std::size_t i = plain.size(); i-- > 0;) {
        // Sizes are used from the right and the last one repeats, so {3, 2} turns 1234567 into
        // 12,34,567. A size of zero stops grouping for the remaining digits.
        if (groupSize > 0 && inGroup == groupSize) {
            out.insert(0, culture.groupSeparator);
            inGroup = 0;
            if (sizeIndex + 1 < culture.groupSizes.size()) groupSize = culture.groupSizes[++sizeIndex];
        }
        out.insert(out.begin(), plain[i]);
        ++inGroup;
    }
    return out;
}

std::string FixedText(const NumberBuffer& n, int decimals, bool group, const Culture& culture) {
    std::string out = n.negative ? culture.negativeSign : std::string();
    out += IntegerPart(n, group, culture);
    if (decimals > 0) {
        out += culture.decimalSeparator;
        // Decimals start at index scale. For 0.05 the scale is -1, so two decimals read index -1
        // ('0') and index 0 ('5').
        for (int k = 0; k < decimals; ++k) out += DigitAt(n, n.scale + k);
    }
    return out;
}

// minDigits counts the exponent's digits without its sign: an exponent of 5 is "E+005" with 3 and
// "E+05" with 2.
void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, const Culture& culture) {
    out += expChar;
    out += exponent < 0 ? culture.negativeSign : culture.positiveSign;
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

std::string ScientificText(const NumberBuffer& n, int decimals, char expChar, const Culture& culture) {
    std::string out = n.negative ? culture.negativeSign : std::string();
    out += DigitAt(n, 0);
    if (decimals > 0) {
        out += culture.decimalSeparator;
        for (int k = 1; k <= decimals; ++k) out += DigitAt(n, k);
    }
    // One digit stands before the point, so the exponent is scale - 1; zero is given 0, since its
    // scale would yield -1.
    AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, culture);
    return out;
}

std::string GeneralText(const NumberBuffer& n, int maxDigits, char expChar, const Culture& culture) {
    std::string out = n.negative ? culture.negativeSign : std::string();
    int digitCount = static_cast<int>(n.digits.size());
    // A scale of -3 is the smallest written without an exponent: 0.0001 prints plainly, while
    // 0.00001 has scale -4 and prints as 1E-05.
    bool scientific = !n.digits.empty() && (n.scale > maxDigits || n.scale < -3);
    int pointAt = scientific ? 1 : n.scale;  // digits before the decimal point
    if (pointAt > 0) {
        for (int i = 0; i < pointAt; ++i) out += DigitAt(n, i);
    } else {
        out += '0';
    }
    if (digitCount > pointAt) {
        out += culture.decimalSeparator;
        // A negative pointAt is the number of zeros between the point and the first digit: one for
        // 0.05.
        for (int i = pointAt < 0 ? pointAt : 0; i < 0; ++i) out += '0';
        for (int i = pointAt > 0 ? pointAt : 0; i < digitCount; ++i) out += n.digits[static_cast<std::size_t>(i)];
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, culture);
    return out;
}

struct StandardFormat {
    char letter = 0;
    int precision = -1;  // -1: not given
};

// A letter followed by up to two digits is a standard format; anything else is custom.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    // An empty format means G without a precision. A lone unsupported letter also parses as
    // standard here and is rejected later by the entry points, not treated as literal text.
    if (format.empty()) return StandardFormat{'G', -1};
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    if (format.size() > 3) return std::nullopt;
    int precision = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return std::nullopt;
        // The first digit replaces the -1 marker, so "F" (default of two decimals) stays distinct
        // from "F0".
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    return StandardFormat{c, precision};
}

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw FormatError("Format specifier '" + std::string(format) + "' was invalid.");
}

// --- custom formats -------------------------------------------------------------------------

// Start of the requested section (0 positive, 1 negative, 2 zero); 0 when it is absent or empty.
std::size_t FindSection(std::string_view format, int section) {
    // Counts semicolons down to the wanted section. Quoted and escaped text is skipped, so a
    // semicolon inside it does not split the pattern.
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < format.size()) {
        char ch = format[src++];
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < format.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            // An empty section falls back to the first: with "0;;z", a negative number uses "0"
            // and gets an automatic sign.
            if (src < format.size() && format[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

struct SectionLayout {
    int digitCount = 0;   // placeholders in the section
    int decimalPos = -1;  // placeholders before the point
    int firstDigit = std::numeric_limits<int>::max();  // placeholder index of the first '0'
    int lastDigit = 0;    // one past the placeholder index of the last '0'
    bool thousandSeps = false;
    // Power of ten applied to the value before rounding: +2 for each '%', -3 for each comma
    // standing directly before the point.
    int scaleAdjust = 0;
};

// Measures one section without producing output, skipping the same quotes and escapes as the
// output loop in FormatCustom. "#,##0.0#" gives digitCount 6, decimalPos 4, firstDigit 3,
// lastDigit 5 and thousandSeps set.
SectionLayout ScanSection(std::string_view format, std::size_t start) {
    SectionLayout s;
    int thousandPos = -1, thousandCount = 0;
    std::size_t src = start;
    while (src < format.size()) {
        char ch = format[src++];
        if (ch == ';') break;
        switch (ch) {
            case '#': ++s.digitCount; break;
            case '0':
                if (s.firstDigit == std::numeric_limits<int>::max()) s.firstDigit = s.digitCount;
                ++s.digitCount;
                s.lastDigit = s.digitCount;
                break;
            case '.':
                if (s.decimalPos < 0) s.decimalPos = s.digitCount;
                break;
            case ',':
                // A comma counts only after a placeholder and before the point. Adjacent commas
                // are tallied together, because their meaning depends on whether another
                // placeholder follows; if one does and a later comma appears, the earlier run
                // meant grouping.
                if (s.digitCount > 0 && s.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == s.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        s.thousandSeps = true;
                    }
                    thousandPos = s.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': s.scaleAdjust += 2; break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case 'E':
            case 'e':
                // Only an E that would start an exponent ("E0", "E+0", "E-0") is refused; any
                // other E is literal text.
                if (src < format.size() && (format[src] == '0' || ((format[src] == '+' || format[src] == '-') &&
                                                                    src + 1 < format.size() && format[src + 1] == '0')))
                    throw FormatError("Exponent placeholders are not supported in custom numeric formats.");
                break;
            default: break;
        }
    }
    if (s.decimalPos < 0) s.decimalPos = s.digitCount;
    if (thousandPos >= 0) {
        // Commas right before the point divide by 1000 each: "0,," shows 1234567 as 1. Commas
        // further left ask for grouping.
        if (thousandPos == s.decimalPos)
            s.scaleAdjust -= thousandCount * 3;
        else
            s.thousandSeps = true;
    }
    return s;
}

// Integer-digit counts after which a group separator follows, innermost first.
std::vector<int> GroupPositions(int numDigits, const Culture& culture) {
    std::vector<int> positions;
    if (culture.groupSizes.empty() || culture.groupSeparator.empty()) return positions;
    std::size_t index = 0;
    int groupSize = culture.groupSizes[0];
    int total = groupSize;
    // The strict comparison keeps a separator from preceding the first digit: with groups of
    // three, 6 digits give {3} and 7 give {3, 6}.
    while (numDigits > total && groupSize > 0) {
        positions.push_back(total);
        if (index + 1 < culture.groupSizes.size()) groupSize = culture.groupSizes[++index];
        total += groupSize;
    }
    return positions;
}

std::string FormatCustom(NumberBuffer n, std::string_view format, const Culture& culture) {
    std::size_t section = FindSection(format, n.digits.empty() ? 2 : (n.negative ? 1 : 0));
    SectionLayout s;
    // Rounding can turn a value into zero, which then belongs to the zero section: 0.004 under
    // "0.0;-0.0;none" restarts and prints "none". The second pass has no digits left to round, so
    // the loop ends there.
    while (true) {
        s = ScanSection(format, section);
        if (!n.digits.empty()) {
            n.scale += s.scaleAdjust;
            // Keeps the integer digits plus one for each placeholder after the point. 12.25 under
            // "0.#" keeps 2 + 2 - 1 = 3 digits and becomes 12.3.
            RoundNumber(n, n.scale + s.digitCount - s.decimalPos);
            if (n.digits.empty()) {
                std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        }
        break;
    }

    // From here both limits are measured from the point: firstDigit is the number of integer
    // places that must show, and lastDigit is minus the number of compulsory decimals. "#,##0.0#"
    // gives 1 and -1.
    int firstDigit = s.firstDigit < s.decimalPos ? s.decimalPos - s.firstDigit : 0;
    int lastDigit = s.lastDigit > s.decimalPos ? s.decimalPos - s.lastDigit : 0;
    // digPos is the place being written: it falls to 0 at the point and goes negative in the
    // decimals. adjust is positive for integer digits beyond the placeholders (3 for 1234 under
    // "0") and negative for placeholders ahead of the first digit (-2 for 5 under "000").
    int digPos = n.scale > s.decimalPos ? n.scale : s.decimalPos;
    int adjust = n.scale - s.decimalPos;

    std::vector<int> groups;
    if (s.thousandSeps) {
        // Unfilled '#' places are left out of the count, so no separator is planned for digits
        // that will not appear.
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        groups = GroupPositions(firstDigit > totalDigits ? firstDigit : totalDigits, culture);
    }
    int groupIndex = static_cast<int>(groups.size()) - 1;

    std::string out;
    std::size_t dig = 0;
    auto nextDigit = [&]() -> char { return dig < n.digits.size() ? n.digits[dig] : '\0'; };
    auto emitDigit = [&](char c) {
        out += c;
        // Groups are used from the outermost inwards. With 1234567 and {3, 6}, separators follow
        // the digits written at places 7 and 4, giving 1,234,567.
        if (groupIndex >= 0 && digPos > 1 && digPos == groups[static_cast<std::size_t>(groupIndex)] + 1) {
            out += culture.groupSeparator;
            --groupIndex;
        }
    };

    bool decimalWritten = false;
    std::size_t src = section;
    while (src < format.size()) {
        char ch = format[src++];
        if (ch == ';') break;
        // The point is a trigger too, since a pattern such as ".00" has no integer placeholder:
        // 12.3 must write "12" before it.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all go out at the first one.
            while (adjust > 0) {
                char d = nextDigit();
                if (d) ++dig;
                emitDigit(d ? d : '0');
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                if (adjust < 0) {
                    ++adjust;
                    // Ahead of the number's first digit, a zero appears only from the leftmost '0'
                    // placeholder onwards: 5 under "#000" prints "005".
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros continue only as far as the last '0'
                    // placeholder: 2.5 under "0.00#" prints "2.50".
                    c = nextDigit();
                    if (c)
                        ++dig;
                    else
                        c = digPos > lastDigit ? '0' : '\0';
                }
                if (c) emitDigit(c);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is left out when no decimal would follow it, so 5 under "0.#" prints
                // "5".
                if (lastDigit < 0 || (s.decimalPos < s.digitCount && nextDigit())) {
                    out += culture.decimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%': out += culture.percentSymbol; break;
            case ',': break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) out += format[src++];
                if (src < format.size()) ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            default: out += ch; break;
        }
    }
    // Only the first section carries an automatic sign; the others spell their own.
    if (n.negative && section == 0 && !out.empty()) out.insert(0, culture.negativeSign);
    return out;
}

// --- entry points ---------------------------------------------------------------------------

template <class F>
std::string FormatFloating(F value, std::string_view format, const Culture& culture, int customPrecision,
                           int roundTripDigits) {
    // NaN and the infinities return before the format is looked at, so even an invalid format
    // gives their symbol and does not throw.
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value)) return value > 0 ? culture.positiveInfinitySymbol : culture.negativeInfinitySymbol;
    std::optional<StandardFormat> standard = ParseStandard(format);
    // FormatCustom rounds these digits a second time, half away from zero. 12.25 therefore gives
    // 12.3 under "0.0" but 12.2 under "F1", which rounds half to even.
    if (!standard) return FormatCustom(Significant(value, customPrecision), format, culture);
    int p = standard->precision;
    if (p > kMaxPrecision) ThrowBadFormat(format);
    char upper = static_cast<char>(standard->letter & ~0x20);
    bool lower = standard->letter >= 'a';
    switch (upper) {
        case 'R':
        case 'G': {
            // R ignores its precision; G0 means no precision.
            if (p <= 0 || upper == 'R') {
                NumberBuffer n = Shortest(value);
                // Sets where the exponent form starts: a double 1e16 has scale 17 and prints in
                // full, while 1e17 has scale 18 and prints as 1E+17.
                int maxDigits = std::max(static_cast<int>(n.digits.size()), roundTripDigits);
                return GeneralText(n, maxDigits, lower ? 'e' : 'E', culture);
            }
            return GeneralText(Significant(value, p), p, lower ? 'e' : 'E', culture);
        }
        case 'F': {
            int decimals = p < 0 ? 2 : p;
            return FixedText(Fixed(value, decimals), decimals, false, culture);
        }
        case 'N': {
            int decimals = p < 0 ? 2 : p;
            return FixedText(Fixed(value, decimals), decimals, true, culture);
        }
        case 'E': {
            int decimals = p < 0 ? 6 : p;
            return ScientificText(Significant(value, decimals + 1), decimals, lower ? 'e' : 'E', culture);
        }
        default: ThrowBadFormat(format);
    }
}

std::string FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t twosComplement,
                          std::string_view format, const Culture& culture) {
    std::optional<StandardFormat> standard = ParseStandard(format);
    NumberBuffer n = FromInteger(negative, magnitude);
    if (!standard) return FormatCustom(n, format, culture);
    int p = standard->precision;
    if (p > kMaxPrecision) ThrowBadFormat(format);
    char upper = static_cast<char>(standard->letter & ~0x20);
    bool lower = standard->letter >= 'a';
    switch (upper) {
        case 'G':
        case 'R':
        case 'D': {
            // G shortens an integer only when it has more digits than the precision: 12345 under
            // "G3" gives 1.23E+04. Otherwise it is written in full, as for R and D.
            if (upper == 'G' && p > 0 && static_cast<int>(std::to_string(magnitude).size()) > p) {
                RoundNumber(n, p);
                return GeneralText(n, p, lower ? 'e' : 'E', culture);
            }
            std::string digits = std::to_string(magnitude);
            // The sign is added after padding and does not count towards the precision: -5 under
            // "D3" gives "-005".
            if (upper == 'D' && static_cast<int>(digits.size()) < p)
                digits.insert(0, static_cast<std::size_t>(p) - digits.size(), '0');
            return (negative ? culture.negativeSign : std::string()) + digits;
        }
        case 'X': {
            static constexpr char kUpper[] = "0123456789ABCDEF";
            static constexpr char kLower[] = "0123456789abcdef";
            const char* table = lower ? kLower : kUpper;
            std::string hex;
            std::uint64_t v = twosComplement;
            // The body runs at least once, so zero gives "0" and not an empty string.
            do {
                hex.insert(hex.begin(), table[v & 0xF]);
                v >>= 4;
            } while (v != 0);
            if (static_cast<int>(hex.size()) < p) hex.insert(0, static_cast<std::size_t>(p) - hex.size(), '0');
            return hex;
        }
        case 'F': {
            int decimals = p < 0 ? 2 : p;
            return FixedText(n, decimals, false, culture);
        }
        case 'N': {
            int decimals = p < 0 ? 2 : p;
            return FixedText(n, decimals, true, culture);
        }
        case 'E': {
            int decimals = p < 0 ? 6 : p;
            RoundNumber(n, decimals + 1);
            return ScientificText(n, decimals, lower ? 'e' : 'E', culture);
        }
        default: ThrowBadFormat(format);
    }
}

}  // namespace

std::string FormatDouble(double value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, format, culture, kDoubleCustomPrecision, kDoubleRoundTripDigits);
}

std::string FormatSingle(float value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, format, culture, kSingleCustomPrecision, kSingleRoundTripDigits);
}

std::string FormatSigned(std::int64_t value, int bits, std::string_view format, const Culture& culture) {
    bool negative = value < 0;
    std::uint64_t bitsOf = static_cast<std::uint64_t>(value);
    // Negated as unsigned, because the most negative 64-bit value has no positive signed
    // counterpart.
    std::uint64_t magnitude = negative ? 0u - bitsOf : bitsOf;
    // Shifting a 64-bit value by 64 is undefined, so full width has its own branch. For 8 bits the
    // mask is 0xFF, and -1 prints as "FF" in hexadecimal.
    std::uint64_t mask = bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    return FormatInteger(negative, magnitude, bitsOf & mask, format, culture);
}

std::string FormatUnsigned(std::uint64_t value, std::string_view format, const Culture& culture) {
    return FormatInteger(false, value, value, format, culture);
}

}  // namespace engine
