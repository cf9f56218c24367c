#pragma once
// An outline rendering effect for the camera on the same object: where the depth seen by the
// camera jumps between neighbouring pixels (an object's silhouette against what lies behind it),
// the nearer pixel is drawn in `color`. It reads the camera's depth texture, so it acts only
// while the camera's depthTextureMode includes Depth. Switched by enabling the component.
#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class OutlineEffect : public Component {
public:
    Color color{0.1f, 0.1f, 0.12f, 1.0f};
    // How far, in pixels of the frame, a pixel looks for a farther neighbour: the line's width.
    int thickness = 1;
    // A neighbour counts as behind when it is farther by this share of the pixel's own distance.
    float depthThreshold = 0.1f;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
