/*
 * Connects the button on its own scene object to OpenUpgradesPopup, whose body is empty, from
 * Awake until OnDestroy.
 */
#include "game/progression/playerupgrades/PlayerUpgradesButtonClickHandler.h"

#include "engine/object/SceneObject.h"
#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void PlayerUpgradesButtonClickHandler::DescribeType(engine::TypeBuilder<PlayerUpgradesButtonClickHandler>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &PlayerUpgradesButtonClickHandler::Construct);
}

void PlayerUpgradesButtonClickHandler::Construct(IUIFactory* uiFactory) { this->uiFactory = uiFactory; }

void PlayerUpgradesButtonClickHandler::Awake() {
    button = sceneObject().GetComponent<HyperCasualButton>();
    // On an object without a HyperCasualButton, clickUp stays empty and the component idles.
    if (button) clickUp = button->OnClickUp.Subscribe([this] { OpenUpgradesPopup(); });
}

// The callback captures this, so the subscription has to end with the component.
void PlayerUpgradesButtonClickHandler::OnDestroy() { clickUp.Reset(); }

}  // namespace lawn
