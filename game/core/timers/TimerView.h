#pragma once
// Shows a countdown's remaining time as a clock text.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Label;
}

namespace lawn {

class TimerView : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<TimerView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<engine::Label> timeTextField;

    void SetTime(float timeInSeconds);
};

}  // namespace lawn
