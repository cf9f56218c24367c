/*
 * Measures the label's rendered text, adds the margins and writes the result to sizeDelta.
 * UpdateSize can be called directly, while Update polls for changes when autoUpdate is set.
 */
#include "game/ui/layout/FitToTextSize.h"

#include "engine/math/Bounds.h"
#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void FitToTextSize::DescribeType(engine::TypeBuilder<FitToTextSize>& type) { type.Base<engine::Component>().Factory(); }

void FitToTextSize::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("orientation", orientation);
    visitor.Field("autoUpdate", autoUpdate);
}

void FitToTextSize::Awake() { Initialize(); }

void FitToTextSize::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    textLabel = GetComponent<engine::Label>();
    rectTransform = engine::RectTransform::Of(sceneObject());
}

void FitToTextSize::Update() {
    if (!autoUpdate || !textLabel) return;
    // Only text and font size are watched; a changed margin or orientation alone causes no refit.
    if (textLabel->text() == lastText && textLabel->fontSize() == lastFontSize) return;
    UpdateSize();
    // Recorded even if UpdateSize gave up early, so text without measurable bounds is not tried
    // again every frame.
    lastText = textLabel->text();
    lastFontSize = textLabel->fontSize();
}

void FitToTextSize::UpdateSize() {
    Initialize();
    if (!textLabel || !rectTransform) return;
    // The bounds come from the mesh, which must be rebuilt first to reflect text that was set just
    // before.
    textLabel->ForceMeshUpdate();
    engine::Vector3 size = textLabel->textBounds().Size();
    if (size.x <= Error || size.y <= Error) return;
    // Margins: left, top, right, bottom.
    engine::Vector4 margin = textLabel->margin;
    // Text of 100 by 20 with margins 5, 2, 5, 2 gives 110 by 24.
    engine::Vector2 fitted(size.x + margin.x + margin.z, size.y + margin.y + margin.w);
    engine::Vector2 current = rectTransform->sizeDelta();
    switch (orientation) {
        case OrientationType::Both: rectTransform->SetSizeDelta(fitted); break;
        case OrientationType::Horizontal: rectTransform->SetSizeDelta({fitted.x, current.y}); break;
        case OrientationType::Vertical: rectTransform->SetSizeDelta({current.x, fitted.y}); break;
    }
}

}  // namespace lawn
