#pragma once
// Scrolls the main texture of its renderer's own material by `speed` per second of game time.
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class OffsetAnimator : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<OffsetAnimator>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    static constexpr const char* id = "_MainTex";

    engine::Vector2 speed;
    engine::Ref<engine::Material> material;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace lawn
