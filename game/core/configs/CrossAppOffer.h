#pragma once
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

// Holds no state and does nothing; kept so scenes that place it still load.
class CrossAppOffer : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<CrossAppOffer>& type) { type.Base<engine::Component>().Factory(); }
};

}  // namespace lawn
