#pragma once
// The icon over a block reserved for one tier.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace lawn {

class BlockView : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<BlockView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Initialize(engine::Sprite* sprite);
    engine::SpriteRenderer* TierIcon() const { return tierIcon.Get(); }

    engine::Ref<engine::SpriteRenderer> tierIcon;
};

}  // namespace lawn
