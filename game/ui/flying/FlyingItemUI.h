#pragma once
// A flying item on the UI canvas, placed where the UI camera sees the world position.
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/services/IInjectable.h"
#include "game/ui/flying/FlyingItem.h"

namespace lawn {

class IUIFactory;
class ICameraManager;

class FlyingItemUI : public FlyingItem, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<FlyingItemUI>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    using FlyingItem::Play;
    // Without the UI canvas or the UI camera the item is not placed (logged) but still rises,
    // fades and goes.
    void Play(engine::Vector3 worldPosition) override;

    // Faded together with the text; may be unset.
    engine::Ref<engine::CanvasGroup> canvasGroup;

private:
    void Construct(IUIFactory* uiFactory, ICameraManager* cameraManager);
    bool PlaceAt(engine::Vector3 worldPosition);

    IUIFactory* uiFactory = nullptr;
    ICameraManager* cameraManager = nullptr;
};

}  // namespace lawn
