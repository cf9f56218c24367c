#pragma once
// A sprite (or plain colour) drawn over the rectangle.
//
// Filled images draw a part of the rectangle by fillAmount: a strip from one edge (Horizontal,
// Vertical) or a sweep around a point (Radial90 about a corner, Radial180 about the middle of an
// edge, Radial360 about the centre), clockwise or not, starting at the origin given by fillOrigin
// (the Origin* enums per method). Sliced and tiled images draw like simple ones: sprites have no
// borders here.
//
// As a layout element a simple or filled image asks for its sprite's size in canvas units
// (sprite pixels / (sprite pixels per unit / canvas reference pixels per unit)).
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Sprite;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* value);

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // One of the Origin* values of the fill method (out of range counts as 0).
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Simple images: the sprite keeps its proportions inside the rectangle, about the pivot.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN gives 0.
    void SetFillAmount(float value);

    Texture* mainTexture() const override;
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    void PopulateMesh(UIMesh& mesh) const override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    // The rectangle drawn into (the sprite's proportions kept when asked to).
    Rect DrawingRect() const;
    void AddRadialFill(UIMesh& mesh, const Rect& area, const Rect& uv) const;

    Ref<Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
