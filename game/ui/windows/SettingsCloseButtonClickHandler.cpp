/*
 * Listens to its button while the component is enabled and answers a click by opening the HUD,
 * which it reaches through the injected UI factory.
 */
#include "game/ui/windows/SettingsCloseButtonClickHandler.h"

#include "engine/types/FieldVisitor.h"
#include "game/core/services/Injection.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void SettingsCloseButtonClickHandler::DescribeType(engine::TypeBuilder<SettingsCloseButtonClickHandler>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &SettingsCloseButtonClickHandler::Construct);
}

void SettingsCloseButtonClickHandler::VisitFields(engine::FieldVisitor& visitor) { visitor.Required("button", button); }

void SettingsCloseButtonClickHandler::Construct(IUIFactory* uiFactory) { this->uiFactory = uiFactory; }

void SettingsCloseButtonClickHandler::OnEnable() {
    if (button) button->OnClickUp.Add(this, &SettingsCloseButtonClickHandler::OnClick);
}

// Must mirror OnEnable with the same object and method, or the button would keep a handler of a
// disabled component.
void SettingsCloseButtonClickHandler::OnDisable() {
    if (button) button->OnClickUp.Remove(this, &SettingsCloseButtonClickHandler::OnClick);
}

// Relies on Construct having supplied the factory before the first click.
void SettingsCloseButtonClickHandler::OnClick() { uiFactory->UI()->HUD->OpenAnimated(); }

}  // namespace lawn
