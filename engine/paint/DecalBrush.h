#pragma once
// A round brush that paints `color` into the paintable textures below it. While it is active
// (isActive, the component enabled and its object active), each LateUpdate queues a stamp of the
// hard-edged disc of `radius` world units swept from where the brush was at the last stamp to
// where it is now; the first stamp after it becomes active is a plain disc. Stamps are GPU work
// (frame phase 7, in call order) and reach every enabled PaintableTexture whose ground extent
// the stroke touches, projected straight down onto the x/z plane.
//
// Colour bytes are round(clamp01(c) * 255) per channel, halves to even, as Color32 converts.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class DecalBrush : public Component {
public:
    Color color = Color::White();
    float radius = 0.5f;
    bool isActive = true;

    // Queues a stamp from one point to another now, whatever the brush state.
    void Stamp(Vector3 from, Vector3 to);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vector3 lastPosition_;
    bool painting_ = false;
};

}  // namespace engine
