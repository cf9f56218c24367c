/*
 * Drives painting from the brush's side: each Update passes the brush to its current canvas, which
 * reads position, size, color and texture back from it.
 */
#include "game/city/painter/PaintableTextureBrush.h"

#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/painter/PaintableTexture.h"

namespace lawn {

void PaintableTextureBrush::DescribeType(engine::TypeBuilder<PaintableTextureBrush>& type) {
    type.Base<engine::Component>().Factory();
}

void PaintableTextureBrush::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("BrushSize", BrushSize);
    visitor.Field("BrushTexture", BrushTexture);
    visitor.Field("Material", Material);
    visitor.Field("Color", Color);
    visitor.Field("IsActive", IsActive);
    visitor.Field("CurrentPaintableTexture", CurrentPaintableTexture);
}

// A BrushSize of (0.2, 0.1) at world scale 2 gives (0.4, 0.2); y and z scales are ignored.
engine::Vector2 PaintableTextureBrush::Size() const {
    const float scale = transform().lossyScale().x;
    return {BrushSize.x * scale, BrushSize.y * scale};
}

void PaintableTextureBrush::SetPaintableTexture(PaintableTexture* paintableTexture) {
    CurrentPaintableTexture = engine::Ref<PaintableTexture>(paintableTexture);
}

void PaintableTextureBrush::Paint(PaintableTexture& paintableTexture) {
    // Direct calls pass this test too, so an inactive brush leaves no stamp.
    if (IsActive) paintableTexture.Paint(*this);
}

void PaintableTextureBrush::Update() {
    // No canvas set yet, or one since destroyed, means no stamp this frame.
    if (PaintableTexture* canvas = CurrentPaintableTexture.Get()) Paint(*canvas);
}

}  // namespace lawn
