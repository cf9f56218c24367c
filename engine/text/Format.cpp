/*
 * Expands composite format strings in one left-to-right pass, copying literal text and parsing
 * each item into an index, an alignment and an item format. The chosen argument renders itself
 * through ToText, which hands numbers to the NumberFormat functions, and the result is padded into
 * the output. Malformed input leaves by exception, so a half-built string is never returned.
 */
#include "engine/text/Format.h"

namespace engine {

namespace {

[[noreturn]] void ThrowMalformed() { throw FormatError("Input string was not in a correct format."); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view s, std::size_t& pos) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
}

// Needs a digit at pos and leaves pos on the first character after the number.
int ReadNumber(std::string_view s, std::size_t& pos) {
    if (pos >= s.size() || !IsDigit(s[pos])) ThrowMalformed();
    int value = 0;
    while (pos < s.size() && IsDigit(s[pos])) {
        value = value * 10 + (s[pos++] - '0');
        // Checked after each digit, so the next multiplication starts from at most 1000000 and
        // cannot overflow an int.
        if (value > 1000000) ThrowMalformed();
    }
    return value;
}

void AppendAligned(std::string& out, const std::string& text, int alignment) {
    // Pads by characters, counting UTF-8 continuation bytes as part of their character.
    std::size_t chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    // Text wider than the field is kept whole. "7" gets two spaces in front for alignment 3 and
    // two behind for -3.
    std::size_t pad = chars < width ? width - chars : 0;
    if (alignment > 0) out.append(pad, ' ');
    out += text;
    if (alignment < 0) out.append(pad, ' ');
}

}  // namespace

std::string FormatArg::ToText(std::string_view format, const Culture& culture) const {
    switch (kind) {
        case Kind::Bool: return b ? "True" : "False";
        case Kind::Text: return std::string(text);
        case Kind::Double: return FormatDouble(d, format, culture);
        case Kind::Single: return FormatSingle(f, format, culture);
        // bits carries the width of the caller's type, so a 32-bit -1 under "X" gives eight F
        // digits, not sixteen.
        case Kind::Signed: return FormatSigned(i, bits, format, culture);
        case Kind::Unsigned: return FormatUnsigned(u, format, culture);
    }
    return {};
}

std::string FormatWith(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    std::size_t pos = 0;
    while (pos < format.size()) {
        char ch = format[pos++];
        if (ch == '}') {
            if (pos < format.size() && format[pos] == '}') {
                out += '}';
                ++pos;
                continue;
            }
            ThrowMalformed();
        }
        if (ch != '{') {
            out += ch;
            continue;
        }
        if (pos < format.size() && format[pos] == '{') {
            out += '{';
            ++pos;
            continue;
        }
        // No spaces are skipped before the index: "{ 0}" is malformed, while "{0 , -5 :F1}"
        // parses.
        int index = ReadNumber(format, pos);
        SkipSpaces(format, pos);
        int alignment = 0;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            SkipSpaces(format, pos);
            bool leftAlign = pos < format.size() && format[pos] == '-';
            if (leftAlign) ++pos;
            alignment = ReadNumber(format, pos);
            if (leftAlign) alignment = -alignment;
            SkipSpaces(format, pos);
        }
        std::string itemFormat;
        if (pos < format.size() && format[pos] == ':') {
            ++pos;
            while (true) {
                if (pos >= format.size()) ThrowMalformed();
                char c = format[pos++];
                if (c == '}') {
                    // A doubled brace belongs to the item format, so "{0:0}}}" has the format "0}"
                    // and then closes.
                    if (pos < format.size() && format[pos] == '}') {
                        itemFormat += '}';
                        ++pos;
                        continue;
                    }
                    // Steps back onto the closing brace, so the check below serves items with and
                    // without a format.
                    --pos;
                    break;
                }
                if (c == '{') {
                    if (pos < format.size() && format[pos] == '{') {
                        itemFormat += '{';
                        ++pos;
                        continue;
                    }
                    ThrowMalformed();
                }
                itemFormat += c;
            }
        }
        if (pos >= format.size() || format[pos] != '}') ThrowMalformed();
        ++pos;
        // Tested after the whole item is parsed, so a syntax error inside the item is reported
        // ahead of a bad index.
        if (index >= static_cast<int>(args.size()))
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        AppendAligned(out, args[static_cast<std::size_t>(index)].ToText(itemFormat, culture), alignment);
    }
    return out;
}

}  // namespace engine
