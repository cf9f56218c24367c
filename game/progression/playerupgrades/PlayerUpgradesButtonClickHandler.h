#pragma once
// Listens to the HUD button on its own object; opening the player upgrades popup from it is not
// part of the game, so the click has no effect.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class HyperCasualButton;
class IUIFactory;

class PlayerUpgradesButtonClickHandler : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<PlayerUpgradesButtonClickHandler>& type);

    void OpenUpgradesPopup() {}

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
