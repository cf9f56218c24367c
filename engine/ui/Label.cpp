#include "engine/ui/Label.h"

#include "engine/core/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

TextLayoutSettings Settings(Rect area, TextAnchor alignment, bool wrap, float lineSpacing, float size) {
    TextLayoutSettings settings;
    settings.area = area;
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    settings.baseSize = size;
    return settings;
}

}  // namespace

void Label::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    MarkLayout();
}

void Label::SetFontSize(float value) {
    if (!(value >= 0.0f) || !Mathf::IsFinite(value)) throw ArgumentOutOfRangeError("fontSize", std::to_string(value));
    if (value == fontSize_) return;
    fontSize_ = value;
    MarkLayout();
}

Rect Label::InnerArea() const {
    const RectTransform* rect = rectTransform();
    Rect r = rect ? rect->rect() : Rect();
    return Rect::MinMaxRect(r.x + margin.x, r.y + margin.w, r.x + r.width - margin.z, r.y + r.height - margin.y);
}

Label::Inputs Label::CurrentInputs() const {
    return Inputs{text_, fontSize_, color_, InnerArea(), alignment, richText, enableWordWrapping, lineSpacing};
}

std::vector<TextRun> Label::Runs() const { return ParseRichText(text_, color_, fontSize_, richText); }

const TextLayout& Label::GetLayout() const {
    Inputs inputs = CurrentInputs();
    if (!valid_ || !inputs.Same(laidOut_)) {
        layout_ =
            TextLayout::Build(Runs(), Settings(inputs.area, alignment, enableWordWrapping, lineSpacing, fontSize_));
        laidOut_ = std::move(inputs);
        valid_ = true;
    }
    return layout_;
}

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
    TextLayout layout =
        TextLayout::Build(Runs(), Settings(Rect(), TextAnchor::UpperLeft, false, lineSpacing, fontSize_));
    return layout.width() + margin.x + margin.z;
}

float Label::preferredHeight() const { return GetLayout().height() + margin.y + margin.w; }

void Label::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    for (const TextGlyph& glyph : GetLayout().glyphs()) {
        UIGlyphQuad quad;
        quad.codepoint = glyph.codepoint;
        quad.spriteIndex = glyph.spriteIndex;
        quad.fontSize = glyph.size;
        quad.firstVertex = mesh.vertices.size();
        mesh.glyphs.push_back(quad);
        mesh.AddQuad(glyph.box, glyph.color, Rect(0.0f, 0.0f, 1.0f, 1.0f));
    }
}

void Label::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor.Field("text", text_);
    float size = fontSize_;
    visitor.Field("fontSize", size);
    if (visitor.IsReading()) SetFontSize(size);
    visitor.Field("alignment", alignment);
    visitor.Field("richText", richText);
    visitor.Field("enableWordWrapping", enableWordWrapping);
    visitor.Field("lineSpacing", lineSpacing);
    visitor.Field("margin", margin);
}

}  // namespace engine
