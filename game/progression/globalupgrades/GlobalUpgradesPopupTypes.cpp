/*
 * Enters the popup, its row component and the click handler into the shared type registry, each
 * under its own class name. The full class definitions are included because Describe is
 * instantiated for each of them.
 */
#include "game/progression/globalupgrades/GlobalUpgradesPopupTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/progression/globalupgrades/GlobalUpgradesButtonClickHandler.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopupItem.h"

namespace lawn {

void RegisterGlobalUpgradesPopupTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<GlobalUpgradesPopup>("GlobalUpgradesPopup");
    types.Describe<GlobalUpgradesPopupItem>("GlobalUpgradesPopupItem");
    types.Describe<GlobalUpgradesButtonClickHandler>("GlobalUpgradesButtonClickHandler");
}

}  // namespace lawn
