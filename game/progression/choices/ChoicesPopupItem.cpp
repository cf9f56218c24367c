/*
 * Ties one answer to a row and hands the same pointer back to the popup on a click. The row owns
 * neither, so the popup and the config behind the answer must outlive it.
 */
#include "game/progression/choices/ChoicesPopupItem.h"

#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/progression/choices/ChoicesConfig.h"
#include "game/progression/choices/ChoicesPopup.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void ChoicesPopupItem::DescribeType(engine::TypeBuilder<ChoicesPopupItem>& type) {
    type.Base<engine::Component>().Factory();
}

void ChoicesPopupItem::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("description", description);
    visitor.Required("button", button);
    visitor.Field("isRV", isRV);
}

// With a null choice the template's text stays and clicks do nothing.
void ChoicesPopupItem::Initialize(ChoicesPopup* popup, lawn::Choice* choice) {
    this->popup = popup;
    this->choice = choice;
    if (description && choice) description->SetText(choice->Description);
    if (button) {
        // A row initialised twice still picks once per click.
        button->OnClickUp.Remove(this, &ChoicesPopupItem::OnButtonClickUp);
        button->OnClickUp.Add(this, &ChoicesPopupItem::OnButtonClickUp);
    }
}

// Takes the listener off so that the button cannot call into a destroyed row.
void ChoicesPopupItem::OnDestroy() {
    if (button) button->OnClickUp.Remove(this, &ChoicesPopupItem::OnButtonClickUp);
}

void ChoicesPopupItem::OnButtonClickUp() {
    if (popup && choice) popup->ShowOutcomeGroup(choice);
}

}  // namespace lawn
