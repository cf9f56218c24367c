#pragma once
// Nudges its object up or down by a small random amount, so stacked flat pieces do not flicker.
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class PositionYRandomizer : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<PositionYRandomizer>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // x minimum, y maximum, both included.
    engine::Vector2 range{-0.01f, 0.01f};

    void Randomize();
};

}  // namespace lawn
