// The type table of the buildings and the delivery box.
#include "game/city/buildings/BuildingTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/buildings/Building.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/CharactersBoxEventsHandler.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/buildings/UpgradeableBuilding.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/city/buildings/UpgradeableBuildingRedIndicatorUpdater.h"
#include "game/city/buildings/UpgradeableBuildingView.h"

namespace lawn {

void RegisterBuildingTypes() {
    // The engine's animation types are described ahead of the box, which has an Animator among its
    // fields.
    engine::RegisterAnimTypes();
    auto& types = engine::TypeRegistry::Instance();
    // Bases first, so each kind names its nearest registered base.
    types.Describe<Building>("Building");
    // CharactersFactory names this type as its base, so this line has to stay above the next one.
    types.Describe<UpgradeableBuilding>("UpgradeableBuilding");
    types.Describe<CharactersFactory>("CharactersFactory");
    types.Describe<UpgradeableBuildingView>("UpgradeableBuildingView");
    types.Describe<UpgradeableBuildingPopup>("UpgradeableBuildingPopup");
    types.Describe<UpgradeableBuildingRedIndicatorUpdater>("UpgradeableBuildingRedIndicatorUpdater");
    // The box and its handler name engine::Component as their base, so neither depends on a
    // building kind above.
    types.Describe<CharacterBoxTransformer>("CharacterBoxTransformer");
    types.Describe<CharactersBoxEventsHandler>("CharactersBoxEventsHandler");
    // The text is the event name and must match the one in the clip. It leads through the
    // handler's OnUnpackedEvent to the box, which then lets the worker out; "OnHidden" leads in
    // the same way to HideBoxForever.
    engine::AnimationEvents::Register<CharactersBoxEventsHandler>("OnUnpacked", &CharactersBoxEventsHandler::OnUnpacked);
    engine::AnimationEvents::Register<CharactersBoxEventsHandler>("OnHidden", &CharactersBoxEventsHandler::OnHidden);
}

}  // namespace lawn
