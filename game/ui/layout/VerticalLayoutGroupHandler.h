#pragma once
// A column layout group that announces each finished vertical layout pass.
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace lawn {

class VerticalLayoutGroupHandler : public engine::VerticalLayoutGroup {
public:
    static void DescribeType(engine::TypeBuilder<VerticalLayoutGroupHandler>& type);

    void SetLayoutVertical() override;

    engine::Event<> OnReady;
};

}  // namespace lawn
