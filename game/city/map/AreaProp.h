#pragma once
// Scene pieces under an area whose look follows the area's state: fences, props drawn in a
// locked material, the area's sign.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class Area;

class AreaProp : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<AreaProp>& type);

    virtual void SetLocked() = 0;
    virtual void SetUnlocked() = 0;
    virtual void SetBought() = 0;

    void Initialize(Area* owner);

protected:
    engine::Ref<Area> area;
};

}  // namespace lawn
