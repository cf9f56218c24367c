#pragma once
// Keeps its object at a fixed world offset from a pivot, whatever the hierarchy between them.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class WorldPositionOffset : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<WorldPositionOffset>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<engine::Transform> pivot;
    engine::Vector3 offset;

protected:
    void Update() override;
};

}  // namespace lawn
