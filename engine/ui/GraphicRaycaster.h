#pragma once
// Pointer hit-testing of the graphics of the root canvas on the same object. Disabling it makes
// the whole canvas ignore pointers. A graphic is hit when it is enabled on an active object, is a
// raycast target, the point lies in its rectangle (through the canvas's camera for camera and
// world canvases), no canvas group or mask above it vetoes the point, and (with
// ignoreReversedGraphics) it faces the camera.
//
// RaycastAll asks every enabled raycaster and sorts the hits front to back: overlay canvases
// before the others, by sorting order and then drawing order of the canvases; camera and world
// canvases by camera depth, sorting order, then the nearer canvas; within one canvas the graphic
// drawn later (later in hierarchy order) first.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class Canvas;

class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    // The camera the canvas is seen through; null for overlays.
    Camera* eventCamera() const;

    // This canvas's hits, unsorted (depth and distance filled in).
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    // Every canvas's hits, sorted front to back.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
