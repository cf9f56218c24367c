/*
 * Listens to its button while the component is enabled and answers a click by opening the settings
 * window, which it reaches through the injected UI factory.
 */
#include "game/ui/windows/SettingsOpenButtonClickHandler.h"

#include "engine/types/FieldVisitor.h"
#include "game/core/services/Injection.h"
#include "game/ui/windows/SettingsWindow.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void SettingsOpenButtonClickHandler::DescribeType(engine::TypeBuilder<SettingsOpenButtonClickHandler>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &SettingsOpenButtonClickHandler::Construct);
}

void SettingsOpenButtonClickHandler::VisitFields(engine::FieldVisitor& visitor) { visitor.Required("button", button); }

void SettingsOpenButtonClickHandler::Construct(IUIFactory* uiFactory) { this->uiFactory = uiFactory; }

void SettingsOpenButtonClickHandler::OnEnable() {
    if (button) button->OnClickUp.Add(this, &SettingsOpenButtonClickHandler::OnClick);
}

// Takes off exactly what OnEnable added, so switching the component off and on again does not
// leave two handlers on one click.
void SettingsOpenButtonClickHandler::OnDisable() {
    if (button) button->OnClickUp.Remove(this, &SettingsOpenButtonClickHandler::OnClick);
}

// Needs the factory from Construct by the time of the first click.
void SettingsOpenButtonClickHandler::OnClick() { uiFactory->UI()->SettingsWindow->OpenAnimated(); }

}  // namespace lawn
