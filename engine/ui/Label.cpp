/*
 * Lays out rich text in a rectangle less its margins and turns the result into glyph quads.
 * GetLayout is the centre: it compares the current inputs with those of the cached layout, and on
 * a difference picks a size with FittingSize and builds again. Drawing, bounds, truncation and the
 * effective size all read that cache, so setters need not report changes. The preferred sizes
 * measure at the full font size, whatever auto-sizing has done.
 */
#include "engine/ui/Label.h"

#include "engine/core/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

TextLayoutSettings Settings(Rect area, TextAnchor alignment, bool wrap, float lineSpacing, float size,
                            TextOverflow overflow = TextOverflow::Overflow) {
    TextLayoutSettings settings;
    settings.area = area;
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    settings.baseSize = size;
    settings.overflow = overflow;
    return settings;
}

// Slack for text that should exactly fill its box.
constexpr float kFitTolerance = 0.01f;
// Halvings of the size range when auto-sizing: finer than any visible step.
constexpr int kSizeSearchSteps = 12;

// Both directions must fit, since wrapped text can fit in width and still be too tall.
bool FitsIn(const TextLayout& layout, const Rect& area) {
    return layout.width() <= area.width + kFitTolerance && layout.height() <= area.height + kFitTolerance;
}

// Unit offsets of the outline copies: the four sides and the four diagonals.
constexpr float kDiagonal = 0.70710678f;
constexpr Vector2 kOutlineDirections[8] = {{1, 0},  {-1, 0}, {0, 1},  {0, -1}, {kDiagonal, kDiagonal},
                                          {-kDiagonal, kDiagonal}, {kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}};

}  // namespace

void Label::SetFontSize(float value) {
    // The negated comparison also rejects NaN. The throw comes before the assignment, so the old
    // size stays.
    if (!(value >= 0.0f) || !Mathf::IsFinite(value)) throw ArgumentOutOfRangeError("fontSize", std::to_string(value));
    fontSize_ = value;
}

Rect Label::InnerArea() const {
    const RectTransform* rect = rectTransform();
    Rect r = rect ? rect->rect() : Rect();
    // Y points up, so the bottom margin (w) raises the lower edge and the top margin (y) lowers
    // the upper one. Margins 5, 2, 5, 3 in a 100 x 40 rectangle leave 90 x 35.
    return Rect::MinMaxRect(r.x + margin.x, r.y + margin.w, r.x + r.width - margin.z, r.y + r.height - margin.y);
}

Label::Inputs Label::CurrentInputs() const {
    // Filled by position, so the order must match the fields of Inputs. A new setting that affects
    // the layout belongs here and in Same, or GetLayout keeps returning the old layout. The
    // outline settings are absent because PopulateMesh applies them after the layout.
    return Inputs{text_,       fontSize_,    color_,           InnerArea(), alignment, richText, enableWordWrapping,
                  lineSpacing, overflowMode, enableAutoSizing, fontSizeMin};
}

std::vector<TextRun> Label::Runs() const { return ParseRichText(text_, color_, fontSize_, richText); }

TextLayout Label::Build(float size, TextOverflow overflow) const {
    // The size goes into both the parsed runs and the settings, so a trial size affects the whole
    // text.
    return TextLayout::Build(ParseRichText(text_, color_, size, richText),
                             Settings(InnerArea(), alignment, enableWordWrapping, lineSpacing, size, overflow));
}

float Label::FittingSize() const {
    const Rect area = InnerArea();
    if (!enableAutoSizing || !(fontSizeMin < fontSize_) || FitsIn(Build(fontSize_, TextOverflow::Overflow), area))
        return fontSize_;
    // Bisection: tooBig is known not to fit, and fits moves up only to sizes that do. From 10 to
    // 36 the first trial is 23, and twelve halvings narrow the range to under 0.01. If no trial
    // fits, the minimum comes back and the overflow mode deals with the rest.
    float fits = Mathf::Max(fontSizeMin, 0.0f), tooBig = fontSize_;
    for (int step = 0; step < kSizeSearchSteps; ++step) {
        const float middle = (fits + tooBig) * 0.5f;
        // Measured with Overflow, because text already cut to its box would seem to fit at any
        // size.
        if (FitsIn(Build(middle, TextOverflow::Overflow), area))
            fits = middle;
        else
            tooBig = middle;
    }
    return fits;
}

const TextLayout& Label::GetLayout() const {
    Inputs inputs = CurrentInputs();
    if (!valid_ || !inputs.Same(laidOut_)) {
        // The size comes first because the final build uses it. The returned reference is to the
        // cache, so a later rebuild changes what it shows.
        laidOutSize_ = FittingSize();
        layout_ = Build(laidOutSize_, overflowMode);
        laidOut_ = std::move(inputs);
        valid_ = true;
    }
    return layout_;
}

float Label::effectiveFontSize() const {
    // Called for its side effect: it brings laidOutSize_ up to date.
    GetLayout();
    return laidOutSize_;
}

bool Label::isTextTruncated() const { return GetLayout().truncated(); }

void Label::ForceMeshUpdate() {
    valid_ = false;
    GetLayout();
}

std::string Label::GetParsedText() const { return EncodeUtf8(PlainText(Runs())); }

Bounds Label::textBounds() const {
    Rect r = GetLayout().bounds();
    return Bounds(Vector3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f), Vector3(r.width, r.height, 0.0f));
}

float Label::preferredWidth() const {
    // No wrapping and an empty area, so the width asked for does not depend on the width the label
    // has now.
    TextLayout layout =
        TextLayout::Build(Runs(), Settings(Rect(), TextAnchor::UpperLeft, false, lineSpacing, fontSize_));
    return layout.width() + margin.x + margin.z;
}

float Label::preferredHeight() const {
    // In this case the cached layout was already built at fontSize_ with Overflow, so its height
    // can be used without a second build.
    const bool natural = !enableAutoSizing && overflowMode == TextOverflow::Overflow;
    const float height = natural ? GetLayout().height() : Build(fontSize_, TextOverflow::Overflow).height();
    return height + margin.y + margin.w;
}

void Label::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    auto add = [&mesh](const TextGlyph& glyph, const Rect& box, Color color) {
        UIGlyphQuad quad;
        quad.codepoint = glyph.codepoint;
        quad.spriteIndex = glyph.spriteIndex;
        quad.fontSize = glyph.size;
        // Taken before AddQuad, while the vertex count is still the index of this quad's first
        // vertex.
        quad.firstVertex = mesh.vertices.size();
        mesh.glyphs.push_back(quad);
        mesh.AddQuad(box, color, Rect(0.0f, 0.0f, 1.0f, 1.0f));
    };
    const std::vector<TextGlyph>& glyphs = GetLayout().glyphs();
    if (outlineWidth > 0.0f && Mathf::IsFinite(outlineWidth)) {
        // The outlines of all glyphs go in before any glyph, so no outline covers a neighbouring
        // letter. Three characters give 24 outline quads and then 3 of their own.
        for (const TextGlyph& glyph : glyphs) {
            if (glyph.spriteIndex >= 0) continue;  // pictures keep their own edges
            Color color = outlineColor;
            // The outline fades along with its glyph.
            color.a *= glyph.color.a;
            for (const Vector2& direction : kOutlineDirections) {
                Rect box = glyph.box;
                box.x += direction.x * outlineWidth;
                box.y += direction.y * outlineWidth;
                add(glyph, box, color);
            }
        }
    }
    for (const TextGlyph& glyph : glyphs) add(glyph, glyph.box, glyph.color);
}

void Label::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor.Field("text", text_);
    float size = fontSize_;
    visitor.Field("fontSize", size);
    // The setter throws on a bad stored size, which leaves the fields after it unread.
    if (visitor.IsReading()) SetFontSize(size);
    visitor.Field("alignment", alignment);
    visitor.Field("richText", richText);
    visitor.Field("enableWordWrapping", enableWordWrapping);
    visitor.Field("lineSpacing", lineSpacing);
    visitor.Field("margin", margin);
    visitor.Field("overflowMode", overflowMode);
    visitor.Field("enableAutoSizing", enableAutoSizing);
    visitor.Field("fontSizeMin", fontSizeMin);
    visitor.Field("outlineColor", outlineColor);
    visitor.Field("outlineWidth", outlineWidth);
}

}  // namespace engine
