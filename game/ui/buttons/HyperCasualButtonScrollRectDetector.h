#pragma once
// Hands the button on its object the nearest enclosing scroll view, so that a drag that starts on
// the button still scrolls the list.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class HyperCasualButtonScrollRectDetector : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<HyperCasualButtonScrollRectDetector>& type);

protected:
    void Awake() override;
};

}  // namespace lawn
