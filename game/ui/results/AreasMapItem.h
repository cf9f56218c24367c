#pragma once
// One area on the area map; its highlight pulses the image to white and back, endlessly.
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/AreaId.h"

namespace engine {
class Image;
}

namespace lawn {

class AreasMapItem : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<AreasMapItem>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void StartHighlight();
    void StopHighlight();

    AreaId Id{};
    engine::Image* image = nullptr;
    float animationDuration = 0.15f;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Initialize();
    void KillHighlight();

    engine::Sequence areaTween;
    engine::Color initialColor{};
    bool isInitialized = false;
};

}  // namespace lawn
