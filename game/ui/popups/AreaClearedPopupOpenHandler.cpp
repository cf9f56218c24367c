/*
 * Links the clearing of grass to the reward popup. It listens to an event shared by all areas from
 * Awake until OnDestroy, and passes the cleared area on to the popup.
 */
#include "game/ui/popups/AreaClearedPopupOpenHandler.h"

#include "game/city/map/Area.h"
#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/popups/AreaClearedPopup.h"

namespace lawn {

void AreaClearedPopupOpenHandler::DescribeType(engine::TypeBuilder<AreaClearedPopupOpenHandler>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &AreaClearedPopupOpenHandler::Construct);
}

void AreaClearedPopupOpenHandler::Construct(IUIFactory* uiFactory) { this->uiFactory = uiFactory; }

void AreaClearedPopupOpenHandler::Awake() { Area::OnGrassCleared().Add(this, &AreaClearedPopupOpenHandler::OnGrassCleared); }

void AreaClearedPopupOpenHandler::OnDestroy() {
    // The event is static and outlives this component, so the handler must be taken off.
    Area::OnGrassCleared().Remove(this, &AreaClearedPopupOpenHandler::OnGrassCleared);
}

// A clearing while the popup is still open refills it for the new area.
void AreaClearedPopupOpenHandler::OnGrassCleared(Area* area) {
    lawn::AreaClearedPopup* popup = uiFactory->UI()->AreaClearedPopup;
    // Filled before Show, so the name and reward are in place when OnOpened fires.
    popup->SetData(area);
    popup->Show();
}

}  // namespace lawn
