#pragma once
// Opens the global upgrades popup from the HUD button on its own object.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class HyperCasualButton;
class IUIFactory;

class GlobalUpgradesButtonClickHandler : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradesButtonClickHandler>& type);

    void OpenUpgradesPopup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Construct(IUIFactory* uiFactory);

    IUIFactory* uiFactory = nullptr;
    HyperCasualButton* button = nullptr;
    engine::Subscription clickUp;
};

}  // namespace lawn
