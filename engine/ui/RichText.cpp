/*
 * Turns label markup into styled runs in one pass over the UTF-8 source. ParseRichText finds
 * bracketed pieces, ReadTag decides whether each is markup, and Parser holds the open colours and
 * sizes and collects the runs. Text is handed over before the tag that follows it is applied, so
 * it gets the style in force where it stood. Pieces that are not markup are never cut out, which
 * is how they stay in the text. The UTF-8 conversions replace what they cannot represent with
 * U+FFFD instead of failing.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The colour is packed as 0xRRGGBB; names carry no alpha and are read as fully opaque.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
}};

// Changes ASCII letters only, whatever the locale, so bytes of multi-byte UTF-8 characters pass
// through as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Removes one matching pair of quotes. Spaces inside the quotes stay, and the number parsers then
// reject the value.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The whole text must be a number: "12abc" fails at the end check. from_chars also accepts "inf"
// and "nan", which the finite check turns down. It takes no leading plus sign. The value may have
// been written even when the result is false.
bool ParseFloat(std::string_view s, float& value) {
    if (s.empty()) return false;
    auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    return result.ec == std::errc() && result.ptr == s.data() + s.size() && Mathf::IsFinite(value);
}

// Sizes relative to the label's own size, whatever tags are open.
bool ParseSizeValue(std::string_view value, float baseSize, float& size) {
    // With a base size of 20, "150%" and "1.5em" give 30, "+4" gives 24, "-4" gives 16 and "18px"
    // gives 18. Suffixes are tested before signs, so "+50%" reaches ParseFloat with its plus and
    // is refused.
    value = Unquote(value);
    if (value.empty()) return false;
    float number = 0.0f;
    if (value.back() == '%') {
        if (!ParseFloat(value.substr(0, value.size() - 1), number)) return false;
        size = baseSize * number / 100.0f;
    } else if (value.size() > 2 && EqualsIgnoreCase(value.substr(value.size() - 2), "em")) {
        if (!ParseFloat(value.substr(0, value.size() - 2), number)) return false;
        size = baseSize * number;
    } else if (value.front() == '+' || value.front() == '-') {
        if (!ParseFloat(value.substr(1), number)) return false;
        size = value.front() == '+' ? baseSize + number : baseSize - number;
    } else {
        if (value.size() > 2 && EqualsIgnoreCase(value.substr(value.size() - 2), "px")) value.remove_suffix(2);
        if (!ParseFloat(value, number)) return false;
        size = number;
    }
    // Zero is a valid size; "-30" on a base of 20 comes to -10 and is refused.
    return size >= 0.0f && Mathf::IsFinite(size);
}

// Digits only: "1.5" leaves text unread, "-1" fails the range check, and a number too big for an
// int is reported by from_chars.
bool ParseSpriteIndex(std::string_view value, int& index) {
    value = Unquote(value);
    if (value.empty()) return false;
    auto result = std::from_chars(value.data(), value.data() + value.size(), index);
    return result.ec == std::errc() && result.ptr == value.data() + value.size() && index >= 0;
}

// The kind tells which of the other fields counts; closing tags use none. The contents mean
// something only after ReadTag has returned true.
struct Tag {
    enum class Kind { Color, EndColor, Size, EndSize, Sprite };
    Kind kind = Kind::Color;
    Color color;
    float size = 0.0f;
    int spriteIndex = -1;
};

// Reads the text between the brackets; false when it is not markup.
bool ReadTag(std::string_view text, float baseSize, Tag& tag) {
    std::string_view name = text, value;
    bool hasValue = false;
    if (auto eq = text.find('='); eq != std::string_view::npos) {
        name = Trim(text.substr(0, eq));
        value = text.substr(eq + 1);
        hasValue = true;
    }
    // Without "=" the name is not trimmed, so "/color" must match exactly and "</color >" stays
    // text. With "=" spaces around the name are allowed.
    if (!hasValue) {
        if (EqualsIgnoreCase(name, "/color")) return tag.kind = Tag::Kind::EndColor, true;
        if (EqualsIgnoreCase(name, "/size")) return tag.kind = Tag::Kind::EndSize, true;
        return false;
    }
    // The comma sets the kind first and returns whether the value could be read, so the kind can
    // be set on a failure as well.
    if (EqualsIgnoreCase(name, "color")) return tag.kind = Tag::Kind::Color, ParseColorValue(Unquote(value), tag.color);
    if (EqualsIgnoreCase(name, "size")) return tag.kind = Tag::Kind::Size, ParseSizeValue(value, baseSize, tag.size);
    if (EqualsIgnoreCase(name, "sprite") || EqualsIgnoreCase(name, "sprite index"))
        return tag.kind = Tag::Kind::Sprite, ParseSpriteIndex(value, tag.spriteIndex);
    return false;
}

// Colours and sizes have separate stacks, so their tags may overlap: closing a colour leaves an
// open size alone, whatever the order in which they were opened. An empty stack means the label's
// own style.
class Parser {
public:
    Parser(Color baseColor, float baseSize) : baseColor_(baseColor), baseSize_(baseSize) {}

    float baseSize() const { return baseSize_; }

    void Apply(const Tag& tag) {
        switch (tag.kind) {
            case Tag::Kind::Color: {
                Color color = tag.color;
                // Scaled by the label's alpha, not by that of the enclosing tag, so nested colours
                // do not fade further with each level.
                color.a *= baseColor_.a;
                colors_.push_back(color);
                break;
            }
            case Tag::Kind::EndColor:
                if (!colors_.empty()) colors_.pop_back();
                break;
            case Tag::Kind::Size:
                sizes_.push_back(tag.size);
                break;
            case Tag::Kind::EndSize:
                if (!sizes_.empty()) sizes_.pop_back();
                break;
            case Tag::Kind::Sprite: {
                TextRun run;
                run.kind = TextRun::Kind::Sprite;
                run.spriteIndex = tag.spriteIndex;
                // White keeps the open text colour from tinting the sprite; only the alpha follows
                // it.
                run.color = Color(1.0f, 1.0f, 1.0f, CurrentColor().a);
                run.size = CurrentSize();
                runs_.push_back(std::move(run));
                break;
            }
        }
    }

    // Text in the same style as the run before it is joined to that run. For
    // "ab<color=red></color>cd" the empty piece is dropped and the result is one run, "abcd". A
    // sprite in between always starts a new run.
    void AddText(std::u32string_view text) {
        if (text.empty()) return;
        Color color = CurrentColor();
        float size = CurrentSize();
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            if (last.kind == TextRun::Kind::Text && last.color.Equals(color) && last.size == size) {
                last.text.append(text);
                return;
            }
        }
        TextRun run;
        run.text = std::u32string(text);
        run.color = color;
        run.size = size;
        runs_.push_back(std::move(run));
    }

    // Empties the parser, so it is called once, at the end.
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    Color CurrentColor() const { return colors_.empty() ? baseColor_ : colors_.back(); }
    float CurrentSize() const { return sizes_.empty() ? baseSize_ : sizes_.back(); }

    Color baseColor_;
    float baseSize_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<TextRun> runs_;
};

}  // namespace

// The colour is written only on success. A value without "#" is looked up by name.
bool ParseColorValue(std::string_view value, Color& color) {
    value = Trim(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        std::size_t n = hex.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        std::array<float, 4> channels = {1.0f, 1.0f, 1.0f, 1.0f};
        bool shortForm = n <= 4;
        std::size_t count = shortForm ? n : n / 2;
        for (std::size_t i = 0; i < count; ++i) {
            // The short form uses each digit twice: in "#F80" the 8 becomes 8 * 16 + 8 = 136, or
            // about 0.53. Without alpha digits the fourth channel stays 1.
            int high = HexDigit(hex[shortForm ? i : 2 * i]);
            int low = HexDigit(hex[shortForm ? i : 2 * i + 1]);
            if (high < 0 || low < 0) return false;
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        color = Color(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    for (const auto& named : kNamedColors)
        if (EqualsIgnoreCase(value, named.name)) {
            color = Color(static_cast<float>((named.rgb >> 16) & 0xFF) / 255.0f,
                          static_cast<float>((named.rgb >> 8) & 0xFF) / 255.0f,
                          static_cast<float>(named.rgb & 0xFF) / 255.0f, 1.0f);
            return true;
        }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view source, Color baseColor, float baseSize, bool richText) {
    Parser parser(baseColor, baseSize);
    if (!richText) {
        parser.AddText(DecodeUtf8(source));
        return parser.Take();
    }
    // plainStart marks the end of the last accepted tag, while i runs ahead looking for the next.
    std::size_t plainStart = 0, i = 0;
    while (i < source.size()) {
        if (source[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = source.find('>', i + 1);
        std::size_t nextOpen = source.find('<', i + 1);
        // Without a ">" further on no tag can be complete, so the rest is plain text.
        if (close == std::string_view::npos) break;
        // In "a < b <color=red>" the search restarts at the second bracket. When there is no
        // further "<", npos is the largest value and the test fails.
        if (nextOpen < close) {  // "<" that opens no tag
            i = nextOpen;
            continue;
        }
        Tag tag;
        if (ReadTag(source.substr(i + 1, close - i - 1), parser.baseSize(), tag)) {
            // Cutting at brackets cannot split a character, because every byte of a multi-byte
            // UTF-8 sequence is 0x80 or above.
            parser.AddText(DecodeUtf8(source.substr(plainStart, i - plainStart)));
            parser.Apply(tag);
            plainStart = close + 1;
        }
        // A refused piece such as "<b>" is stepped over, but plainStart stays before it, so it
        // goes out with the next text.
        i = close + 1;
    }
    parser.AddText(DecodeUtf8(source.substr(plainStart)));
    return parser.Take();
}

// Sprites leave no placeholder, so positions in the result do not count them.
std::u32string PlainText(const std::vector<TextRun>& runs) {
    std::u32string text;
    for (const auto& run : runs)
        if (run.kind == TextRun::Kind::Text) text += run.text;
    return text;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each step consumes at least one byte per character written, so this is enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length; 0 stands for a stray continuation byte or one that can
        // start no sequence.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so decoding resumes at the next possible start. The
            // cut-off pair E2 82 at the end gives two U+FFFD.
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte. For E2 82 AC it leaves 2, and the two
        // following bytes bring this to 0x82 and then 0x20AC.
        char32_t cp = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length. Anything below it is an overlong form,
        // such as C0 80 for zero, and is refused along with surrogates.
        static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        // Surrogates and values above 0x10FFFF have no UTF-8 form; replacing them first keeps the
        // output well-formed.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Six bits go into each continuation byte and the rest into the lead byte: 0x20AC
            // becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
