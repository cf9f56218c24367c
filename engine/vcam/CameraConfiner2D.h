#pragma once
// Keeps the virtual camera on its object inside a bounding shape on the ground: a polygon of
// points in the world's x-z plane (x east, z north). A camera whose position falls outside is
// moved to the nearest point of the shape's edge, its height kept; inside, it is left alone. A
// shape of fewer than three points confines nothing. The camera asks its confiner each frame,
// after its body and damping.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class CameraConfiner2D : public Component {
public:
    // (x, z) points in order; the last joins the first.
    std::vector<Vector2> BoundingShape;

    bool Contains(Vector2 point) const;
    Vector3 Confine(Vector3 position) const;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
