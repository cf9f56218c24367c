/*
 * Connects a button's click to the upgrades popup for as long as the component lives. The factory
 * arrives by injection through Construct, and the popup is looked up only at the click.
 */
#include "game/progression/globalupgrades/GlobalUpgradesButtonClickHandler.h"

#include "engine/object/SceneObject.h"
#include "game/core/services/Injection.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void GlobalUpgradesButtonClickHandler::DescribeType(engine::TypeBuilder<GlobalUpgradesButtonClickHandler>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &GlobalUpgradesButtonClickHandler::Construct);
}

void GlobalUpgradesButtonClickHandler::Construct(IUIFactory* uiFactory) { this->uiFactory = uiFactory; }

void GlobalUpgradesButtonClickHandler::Awake() {
    button = sceneObject().GetComponent<HyperCasualButton>();
    // The callback captures this, so the subscription is kept in clickUp and dropped in OnDestroy.
    // Without a button on the object the handler stays idle.
    if (button) clickUp = button->OnClickUp.Subscribe([this] { OpenUpgradesPopup(); });
}

void GlobalUpgradesButtonClickHandler::OnDestroy() { clickUp.Reset(); }

void GlobalUpgradesButtonClickHandler::OpenUpgradesPopup() {
    // A missing factory, UI or popup makes the click do nothing.
    lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    if (ui && ui->GlobalUpgradesPopup) ui->GlobalUpgradesPopup->Show();
}

}  // namespace lawn
