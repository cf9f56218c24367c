#pragma once
// One UI graphic under a screen point, as the graphic raycaster found it.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Graphic;
class GraphicRaycaster;
class SceneObject;

struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    Ref<GraphicRaycaster> module;
    // Along the camera's ray to the hit (0 on overlay canvases).
    float distance = 0.0f;
    // Drawing order of the graphic within its canvas: higher is in front.
    int depth = 0;
    // The sorting order of the graphic's root canvas.
    int sortingOrder = 0;
    // Position in the sorted list of the query.
    int index = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return gameObject.Get() != nullptr; }
};

}  // namespace engine
