#pragma once
// Keeps one random direct child of its object active (a lawn owner's model variants).
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace lawn {

class ChildrenRandomActivator : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<ChildrenRandomActivator>& type);

    // The child now active, the others deactivated; nullptr (and nothing changed) without
    // children.
    engine::Transform* ActivateRandom();
};

}  // namespace lawn
