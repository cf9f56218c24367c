/*
 * Describes the player upgrades' config, popup, row and button click handler to the shared type
 * registry, each under a name given as a string, so renaming a class does not change its
 * registered name by itself.
 */
#include "game/progression/playerupgrades/PlayerUpgradesTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/progression/playerupgrades/PlayerUpgradesButtonClickHandler.h"
#include "game/progression/playerupgrades/PlayerUpgradesConfig.h"
#include "game/progression/playerupgrades/PlayerUpgradesPopup.h"
#include "game/progression/playerupgrades/PlayerUpgradesPopupItem.h"

namespace lawn {

void RegisterPlayerUpgradesTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<PlayerUpgradesConfig>("PlayerUpgradesConfig");
    types.Describe<PlayerUpgradesPopup>("PlayerUpgradesPopup");
    types.Describe<PlayerUpgradesPopupItem>("PlayerUpgradesPopupItem");
    types.Describe<PlayerUpgradesButtonClickHandler>("PlayerUpgradesButtonClickHandler");
}

}  // namespace lawn
