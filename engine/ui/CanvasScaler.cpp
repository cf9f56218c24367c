/*
 * Derives a scale factor from the settings and the canvas's screen size and pushes it to the
 * Canvas on the same object. Handle does this and can be called repeatedly, since it sets the
 * factor only when it differs from the current one. Disabling puts the factor of a screen-space
 * canvas back to 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

bool UsableFactor(float value) { return value > 0.0f && Mathf::IsFinite(value); }

}  // namespace

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Written as negated comparisons so that NaN is caught along with zero and negatives; the
    // divisions and logarithms below need positive values.
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) || !(screen.x > 0.0f && screen.y > 0.0f))
        return 1.0f;
    float ratioX = screen.x / referenceResolution.x;
    float ratioY = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return Mathf::Min(ratioX, ratioY);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(ratioX, ratioY);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blending logarithms lets doubling and halving cancel out: ratios of 2 and 0.5 with a
            // match of 0.5 give logs 1 and -1, a blend of 0 and a factor of 1, where a plain
            // average would give 1.25.
            double logX = std::log2(static_cast<double>(ratioX));
            double logY = std::log2(static_cast<double>(ratioY));
            double blend = logX + (logY - logX) * static_cast<double>(Mathf::Clamp01(matchWidthOrHeight));
            return static_cast<float>(std::exp2(blend));
        }
    }
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == RenderMode::WorldSpace) return;
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
    float factor = ComputeScaleFactor(canvas->ScreenSize());
    // A zero, negative or non-finite factor, which ConstantPixelSize can pass straight through,
    // leaves the canvas at its previous factor.
    if (UsableFactor(factor) && factor != canvas->scaleFactor()) canvas->SetScaleFactor(factor);
}

void CanvasScaler::OnEnable() { Handle(); }

void CanvasScaler::OnDisable() {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas && canvas->renderMode != RenderMode::WorldSpace && canvas->scaleFactor() != 1.0f)
        canvas->SetScaleFactor(1.0f);
}

void CanvasScaler::VisitFields(FieldVisitor& visitor) {
    visitor.Field("uiScaleMode", uiScaleMode);
    visitor.Field("scaleFactor", scaleFactor);
    visitor.Field("referenceResolution", referenceResolution);
    visitor.Field("screenMatchMode", screenMatchMode);
    visitor.Field("matchWidthOrHeight", matchWidthOrHeight);
    visitor.Field("referencePixelsPerUnit", referencePixelsPerUnit);
}

}  // namespace engine
