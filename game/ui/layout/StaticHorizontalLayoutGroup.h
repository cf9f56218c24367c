#pragma once
// Centres its direct children in a row every frame, by their widths; inactive children keep
// their room.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class StaticHorizontalLayoutGroup : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<StaticHorizontalLayoutGroup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    float spacing = 10.0f;

protected:
    void Update() override;
};

}  // namespace lawn
