#pragma once
// The spinning icon of the loading curtain: turns its rectangle a full circle every cycle, in
// scaled game time.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class Loader : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<Loader>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Play();
    // The icon stays at its current angle.
    void Stop();
    void ShowAndPlay();
    void HideAndStop();

    // The rotating rectangle.
    engine::Ref<engine::Transform> rectTransform;
    float cycleDuration = 0.8f;
};

}  // namespace lawn
