#pragma once
// Sets the scale factor of the screen-space canvas on the same object so that a layout made for
// one screen size fits others. With ScaleWithScreenSize the factor is worked out from how the
// screen compares with referenceResolution:
//   MatchWidthOrHeight  2 ^ lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight):
//                       0 keeps the width in proportion, 1 the height, between them a blend;
//   Expand              the smaller of the two ratios (the whole reference area stays visible);
//   Shrink              the larger of the two ratios.
// A reference resolution that is not positive in both axes leaves the factor at 1.
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

class Canvas;

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // The factor of ConstantPixelSize.
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    // Handed to the canvas's referencePixelsPerUnit.
    float referencePixelsPerUnit = 100.0f;

    // The factor for a screen of this many pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;
    // Applies the factor to the canvas (screen-space root canvases only). Runs when enabled and
    // in every UI pass.
    void Handle();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
