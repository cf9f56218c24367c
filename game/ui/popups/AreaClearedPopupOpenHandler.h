#pragma once
// Opens the area reward popup whenever an area's grass has been cleared.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class Area;
class IUIFactory;

class AreaClearedPopupOpenHandler : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<AreaClearedPopupOpenHandler>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Construct(IUIFactory* uiFactory);
    void OnGrassCleared(Area* area);

    IUIFactory* uiFactory = nullptr;
};

}  // namespace lawn
