#pragma once
// A flying item in the world, at the world position itself, with sprites faded along.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/flying/FlyingItem.h"

namespace lawn {

class FlyingItemWorld : public FlyingItem {
public:
    static void DescribeType(engine::TypeBuilder<FlyingItemWorld>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    using FlyingItem::Play;
    void Play(engine::Vector3 worldPosition) override;

    std::vector<engine::Ref<engine::SpriteRenderer>> images;
};

}  // namespace lawn
