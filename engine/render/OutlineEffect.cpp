/*
 * Names the outline's three settings to a field visitor, each under its member's own name.
 */
#include "engine/render/OutlineEffect.h"

#include "engine/types/FieldVisitor.h"

namespace engine {

void OutlineEffect::VisitFields(FieldVisitor& visitor) {
    visitor.Field("color", color);
    visitor.Field("thickness", thickness);
    visitor.Field("depthThreshold", depthThreshold);
}

}  // namespace engine
