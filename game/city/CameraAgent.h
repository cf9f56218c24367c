#pragma once
// The component on the main camera that renders whichever virtual camera leads.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class CameraAgent : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<CameraAgent>& type);
};

}  // namespace lawn
