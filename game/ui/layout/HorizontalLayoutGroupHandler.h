#pragma once
// A row layout group that announces each finished horizontal layout pass.
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace lawn {

class HorizontalLayoutGroupHandler : public engine::HorizontalLayoutGroup {
public:
    static void DescribeType(engine::TypeBuilder<HorizontalLayoutGroupHandler>& type);

    void SetLayoutHorizontal() override;

    engine::Event<> OnReady;
};

}  // namespace lawn
