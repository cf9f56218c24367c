#pragma once
// A rich-text label (markup in RichText.h), laid out in its rectangle less its margins with the
// fixed metrics of TextMetrics.h, so sizes are the same headless and in a window.
//
// As a layout element it asks for its unwrapped text width and for the height of its text
// wrapped at its current width, each with its margins (at fontSize, whatever the overflow mode).
//
// Text that does not fit: wrapping breaks lines at the width; with enableAutoSizing the size
// shrinks from fontSize as far as fontSizeMin until the text fits its box; what still does not
// fit spills out (Overflow) or is cut (Ellipsis, Truncate; TextLayout.h).
//
// With an outline width the glyphs draw over copies of themselves in outlineColor moved that
// far (canvas units) in eight directions, so text reads on any ground.
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Label : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

    float fontSize() const { return fontSize_; }
    // ArgumentOutOfRangeError unless finite and not negative.
    void SetFontSize(float value);

    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool enableWordWrapping = true;
    // Extra space between lines, in hundredths of the font size.
    float lineSpacing = 0.0f;
    // Insets from the rectangle: left, top, right, bottom.
    Vector4 margin;
    TextOverflow overflowMode = TextOverflow::Overflow;
    bool enableAutoSizing = false;
    float fontSizeMin = 10.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;

    // The size the text is drawn at: fontSize, or less where auto-sizing shrank it.
    float effectiveFontSize() const;
    // Whether the overflow mode cut or dropped some of the text.
    bool isTextTruncated() const;

    // The text parsed into runs, and laid out in the current rectangle (worked out again when the
    // text, its settings or the rectangle have changed).
    std::vector<TextRun> Runs() const;
    const TextLayout& GetLayout() const;
    // Lays the text out now, whatever has changed.
    void ForceMeshUpdate();
    // The text without its markup.
    std::string GetParsedText() const;
    // The laid-out visible text in local space (z 0); empty at the alignment point without any.
    Bounds textBounds() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    // One quad per visible glyph; the glyph list says which character or sprite each shows.
    void PopulateMesh(UIMesh& mesh) const override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    struct Inputs {
        std::string text;
        float fontSize = 0.0f;
        Color color;
        Rect area;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool richText = true;
        bool wrap = true;
        float lineSpacing = 0.0f;
        TextOverflow overflow = TextOverflow::Overflow;
        bool autoSize = false;
        float fontSizeMin = 0.0f;
        bool Same(const Inputs& o) const {
            return text == o.text && fontSize == o.fontSize && color.Equals(o.color) && area == o.area &&
                   alignment == o.alignment && richText == o.richText && wrap == o.wrap &&
                   lineSpacing == o.lineSpacing && overflow == o.overflow && autoSize == o.autoSize &&
                   fontSizeMin == o.fontSizeMin;
        }
    };
    Inputs CurrentInputs() const;
    Rect InnerArea() const;
    TextLayout Build(float size, TextOverflow overflow) const;
    // The largest size from fontSizeMin to fontSize at which the text fits its box.
    float FittingSize() const;

    std::string text_;
    float fontSize_ = 36.0f;
    mutable TextLayout layout_;
    mutable Inputs laidOut_;
    mutable float laidOutSize_ = 0.0f;
    mutable bool valid_ = false;
};

}  // namespace engine
