/*
 * Builds the mesh of a single-colour rectangle, leaving out the part under another transform,
 * whose corners are converted to local space and clamped first.
 */
#include "game/tutorials/views/TutorialMaskBackground.h"

#include <algorithm>

#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void TutorialMaskBackground::DescribeType(engine::TypeBuilder<TutorialMaskBackground>& type) {
    type.Base<engine::Image>().Factory();
}

void TutorialMaskBackground::VisitFields(engine::FieldVisitor& visitor) {
    engine::Image::VisitFields(visitor);
    visitor.Required("hole", hole);
}

void TutorialMaskBackground::PopulateMesh(engine::UIMesh& mesh) const {
    mesh.Clear();
    const engine::RectTransform* own = rectTransform();
    // The mesh is already cleared, so nothing is drawn in this case.
    if (!own) return;
    const engine::Rect area = own->rect();
    const engine::Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    if (!hole) {
        mesh.AddQuad(area, color_, uv);
        return;
    }
    // The hole's corners in this graphic's own space, kept inside the rectangle.
    const auto corners = hole->GetWorldCorners();
    const engine::Vector3 low = own->InverseTransformPoint(corners[0]);
    const engine::Vector3 high = own->InverseTransformPoint(corners[2]);
    // Min and max order the two opposite corners even if a flip swaps them. With an area from -100
    // to 100 and a hole from 80 to 130, left is 80 and right is 100.
    const float left = std::clamp(std::min(low.x, high.x), area.XMin(), area.XMax());
    const float right = std::clamp(std::max(low.x, high.x), area.XMin(), area.XMax());
    const float bottom = std::clamp(std::min(low.y, high.y), area.YMin(), area.YMax());
    const float top = std::clamp(std::max(low.y, high.y), area.YMin(), area.YMax());
    // The side strips span only the hole's height, so no strips overlap and a translucent colour
    // is not blended twice.
    const engine::Rect strips[] = {
        engine::Rect::MinMaxRect(area.XMin(), top, area.XMax(), area.YMax()),
        engine::Rect::MinMaxRect(area.XMin(), area.YMin(), area.XMax(), bottom),
        engine::Rect::MinMaxRect(area.XMin(), bottom, left, top),
        engine::Rect::MinMaxRect(right, bottom, area.XMax(), top),
    };
    // A hole touching an edge leaves an empty strip, skipped here; one wholly above the area
    // leaves just the bottom strip, covering everything.
    for (const auto& strip : strips)
        if (strip.width > 0.0f && strip.height > 0.0f) mesh.AddQuad(strip, color_, uv);
}

}  // namespace lawn
