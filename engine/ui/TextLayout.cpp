/*
 * Turns styled runs into placed glyphs in stages that hand their result on and keep no state
 * between calls. Runs become one flat list of items, BreakLines picks index spans over that list,
 * and Build copies each span into a line of its own, which the overflow step may shorten.
 * Placement comes last and takes two passes, because alignment needs the width of each line and
 * the height of the whole block before the first glyph can get a position.
 */
#include "engine/ui/TextLayout.h"

#include "engine/math/Mathf.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

// One character or inline sprite in reading order.
struct Item {
    char32_t codepoint = 0;
    int spriteIndex = -1;
    Color color;
    float size = 0.0f;
    float advance = 0.0f;

    bool IsBreak() const { return spriteIndex < 0 && codepoint == U'\n'; }
    bool IsSpace() const { return spriteIndex < 0 && TextMetrics::IsWhitespace(codepoint); }
};

// Carriage returns are dropped, so "\r\n" counts as one break. A line break stays in the list with
// no advance but with its run's size, which gives an empty line its height.
std::vector<Item> Flatten(const std::vector<TextRun>& runs) {
    std::vector<Item> items;
    for (const auto& run : runs) {
        if (run.kind == TextRun::Kind::Sprite) {
            items.push_back(Item{0, run.spriteIndex, run.color, run.size, TextMetrics::kSpriteAdvance * run.size});
            continue;
        }
        for (char32_t c : run.text) {
            if (c == U'\r') continue;
            float advance = c == U'\n' ? 0.0f : TextMetrics::Advance(c) * run.size;
            items.push_back(Item{c, -1, run.color, run.size, advance});
        }
    }
    return items;
}

struct LineSpan {
    std::size_t begin = 0, end = 0;  // items [begin, end), without the line break
    float size = 0.0f;               // largest size on the line (of the line break for an empty line)
};

// Only the trailing spaces are left out; leading and inner ones count, and a line of nothing but
// spaces measures 0.
float VisibleWidth(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    while (end > begin && items[end - 1].IsSpace()) --end;
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) width += items[i].advance;
    return width;
}

std::vector<LineSpan> BreakLines(const std::vector<Item>& items, float maxWidth, float baseSize) {
    std::vector<LineSpan> lines;
    std::size_t begin = 0;
    float lastSize = baseSize;
    // Closes the line [begin, end). An empty line has no item to take a size from, so it uses
    // lastSize: that of its own line break, or, after a final break, that of the line before. With
    // a size 20 word and a break at the very end, the empty last line is also size 20; with no
    // text at all it is baseSize.
    auto finish = [&](std::size_t end) {
        LineSpan span{begin, end, 0.0f};
        for (std::size_t i = begin; i < end; ++i) span.size = Mathf::Max(span.size, items[i].size);
        if (begin == end) span.size = lastSize;
        lastSize = span.size;
        lines.push_back(span);
    };
    // Width of the items since `begin`; where the line may break (after a space that follows a
    // word), 0 for nowhere yet.
    float run = 0.0f;
    // An index into items, not an offset from `begin`. Leading spaces set no break, since cutting
    // after them would leave a blank line above the first word.
    std::size_t lastBreak = 0;
    bool hasWord = false;
    std::size_t i = 0;
    while (i < items.size()) {
        const Item& item = items[i];
        if (item.IsBreak()) {
            lastSize = item.size;
            finish(i);
            begin = ++i;
            run = 0.0f;
            lastBreak = 0;
            hasWord = false;
            continue;
        }
        // Spaces never start a new line; they may hang over the edge. The test i > begin puts at
        // least one item on each line, so the loop advances even when a single character is wider
        // than maxWidth.
        if (!item.IsSpace() && i > begin && run + item.advance > maxWidth) {
            // Goes back to the last break and scans the cut word again on the next line. With
            // advances of 1 and maxWidth 4, "ab cd" overflows at d (index 4); lastBreak is 3, so
            // the line is [0, 3) and scanning resumes at c.
            std::size_t cut = lastBreak > begin ? lastBreak : i;
            finish(cut);
            begin = cut;
            while (begin < items.size() && items[begin].IsSpace()) ++begin;
            i = begin;
            run = 0.0f;
            lastBreak = 0;
            hasWord = false;
            continue;
        }
        if (item.IsSpace()) {
            if (hasWord) lastBreak = i + 1;
        } else {
            hasWord = true;
        }
        run += item.advance;
        ++i;
    }
    // Runs even when nothing is left, so empty text still gives one line and text ending in a
    // break gets an empty last line.
    finish(items.size());
    return lines;
}

// A laid-out line before placement: its items (without the line break) and its size.
struct Line {
    std::vector<Item> items;
    // Taken from the uncut span and not measured again, so cutting off the tallest item leaves the
    // line's height as it was.
    float size = 0.0f;
};

// Slack for sums of advances that should exactly fill a width or height.
constexpr float kFitTolerance = 0.01f;
constexpr char32_t kEllipsis = U'\u2026';

float VisibleWidth(const std::vector<Item>& items) { return VisibleWidth(items, 0, items.size()); }

// Drops items from the end of the line until it fits the width; with an ellipsis, until the
// ellipsis fits after it too, and then adds it in the style of the last character kept (or cut).
void CutToWidth(Line& line, float width, bool ellipsis) {
    if (!ellipsis) {
        while (!line.items.empty() && VisibleWidth(line.items) > width + kFitTolerance) line.items.pop_back();
        return;
    }
    const Item style = line.items.empty() ? Item{0, -1, Color(), line.size, 0.0f} : line.items.back();
    Item mark{kEllipsis, -1, style.color, style.size, TextMetrics::Advance(kEllipsis) * style.size};
    // The mark takes the style of each item removed, so its own width can change as the loop runs.
    // With advances of 1, six characters and width 5, two are removed and four plus the mark
    // remain.
    while (!line.items.empty() && VisibleWidth(line.items) + mark.advance > width + kFitTolerance) {
        mark.color = line.items.back().color;
        mark.size = line.items.back().size;
        mark.advance = TextMetrics::Advance(kEllipsis) * mark.size;
        line.items.pop_back();
    }
    while (!line.items.empty() && line.items.back().IsSpace()) line.items.pop_back();
    // Trailing spaces had to go first: the fit test ignored them, but they would count once the
    // mark follows them. In an area narrower than the mark, the mark stands alone.
    line.items.push_back(mark);
}

// Keeps the lines that fit the area's height (at least one) and cuts lines that are too wide;
// true when anything was dropped or cut.
bool FitToArea(std::vector<Line>& lines, const Rect& area, float spacing, bool ellipsis) {
    std::size_t kept = 0;
    float height = 0.0f;
    for (const Line& line : lines) {
        const float next = height + (kept > 0 ? spacing : 0.0f) + line.size * TextMetrics::kLineHeight;
        if (kept > 0 && !(next <= area.height + kFitTolerance)) break;
        height = next;
        ++kept;
    }
    const bool dropped = kept < lines.size();
    lines.resize(kept);
    bool cut = dropped;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const bool tooWide = VisibleWidth(lines[l].items) > area.width + kFitTolerance;
        // When lines were dropped, the last kept one is processed even if it fits, so that an
        // ellipsis can show that text is missing.
        if (!tooWide && !(dropped && l + 1 == lines.size())) continue;
        CutToWidth(lines[l], area.width, ellipsis);
        cut = true;
    }
    return cut;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    TextLayout layout;
    std::vector<Item> items = Flatten(runs);
    const Rect& area = settings.area;
    // An infinite limit turns wrapping off, because no sum of advances exceeds it; then only line
    // breaks end a line.
    float maxWidth = settings.wrap && Mathf::IsFinite(area.width) && area.width > 0.0f
                         ? area.width
                         : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    for (const LineSpan& span : BreakLines(items, maxWidth, settings.baseSize))
        lines.push_back(Line{std::vector<Item>(items.begin() + static_cast<std::ptrdiff_t>(span.begin),
                                               items.begin() + static_cast<std::ptrdiff_t>(span.end)),
                             span.size});

    // A lineSpacing of 50 with a base size of 20 adds 10, whatever sizes the lines themselves
    // have.
    float spacing = settings.lineSpacing * 0.01f * settings.baseSize;
    if (settings.overflow != TextOverflow::Overflow && Mathf::IsFinite(area.width) && Mathf::IsFinite(area.height))
        layout.truncated_ = FitToArea(lines, area, spacing, settings.overflow == TextOverflow::Ellipsis);

    for (std::size_t l = 0; l < lines.size(); ++l) {
        TextLine line;
        line.width = VisibleWidth(lines[l].items);
        line.height = lines[l].size * TextMetrics::kLineHeight;
        layout.width_ = Mathf::Max(layout.width_, line.width);
        layout.height_ += line.height + (l + 1 < lines.size() ? spacing : 0.0f);
        layout.lines_.push_back(line);
    }

    // The fraction shares out the free height, counted from the top. For an area from 0 to 100, a
    // block 40 tall and fraction 0.5, the top is 100 - 60 * 0.5 = 70 and the block ends at 30. A
    // block taller than the area makes the free height negative and spills over by the same rule.
    float blockTop = area.y + area.height - (area.height - layout.height_) * VerticalFraction(settings.alignment);
    float horizontal = HorizontalFraction(settings.alignment);
    bool any = false;
    float top = blockTop;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        TextLine& line = layout.lines_[l];
        line.x = area.x + (area.width - line.width) * horizontal;
        // The largest size sets the baseline, and smaller items on the line stand on that same
        // baseline.
        line.baseline = top - lines[l].size * TextMetrics::kAscent;
        float pen = line.x;
        for (const Item& item : lines[l].items) {
            if (!item.IsSpace()) {
                TextGlyph glyph;
                glyph.codepoint = item.codepoint;
                glyph.spriteIndex = item.spriteIndex;
                glyph.color = item.color;
                glyph.size = item.size;
                glyph.box = Rect(pen, line.baseline - item.size * TextMetrics::kDescent, item.advance,
                                 item.size * TextMetrics::kLineHeight);
                glyph.line = static_cast<int>(l);
                // The first glyph starts the union; merging with the default rectangle instead
                // could stretch the bounds to a place without text.
                layout.bounds_ = any ? Rect::MinMaxRect(Mathf::Min(layout.bounds_.XMin(), glyph.box.XMin()),
                                                        Mathf::Min(layout.bounds_.YMin(), glyph.box.YMin()),
                                                        Mathf::Max(layout.bounds_.XMax(), glyph.box.XMax()),
                                                        Mathf::Max(layout.bounds_.YMax(), glyph.box.YMax()))
                                     : glyph.box;
                any = true;
                layout.glyphs_.push_back(glyph);
            }
            // Spaces move the pen too, though they produce no glyph.
            pen += item.advance;
        }
        top -= line.height + spacing;
    }
    if (!any)
        layout.bounds_ = Rect(area.x + area.width * horizontal,
                              area.y + area.height * (1.0f - VerticalFraction(settings.alignment)), 0.0f, 0.0f);
    return layout;
}

}  // namespace engine
