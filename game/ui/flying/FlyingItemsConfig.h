#pragma once
// The flying-item templates by id and the cap on live items.
#include <cstdint>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/ConfigsContainerDictionary.h"
#include "game/ui/flying/FlyingItemId.h"

namespace lawn {

struct FlyingItemConfig {
    FlyingItemId Id = FlyingItemId::CurrencyTextOnly;
    // A loaded template whose root holds a FlyingItem.
    engine::Ref<engine::SceneObject> Template;

    void VisitFields(engine::FieldVisitor& visitor);
};

class FlyingItemsConfig : public ConfigsContainerDictionary<FlyingItemConfig, FlyingItemId> {
public:
    static void DescribeType(engine::TypeBuilder<FlyingItemsConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    std::int32_t MaxFlyingItemsCount = 32;
};

}  // namespace lawn
