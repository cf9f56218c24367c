/*
 * Puts the menu, window and map classes into the shared type registry, each under a string equal
 * to its C++ class name; renaming a class does not change that string by itself.
 */
#include "game/ui/results/LevelResultTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/ui/results/AreaOpenedWindow.h"
#include "game/ui/results/AreasMap.h"
#include "game/ui/results/AreasMapItem.h"
#include "game/ui/results/AreasProgressBarUpdater.h"
#include "game/ui/results/MainMenu.h"

namespace lawn {

void RegisterLevelResultTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<MainMenu>("MainMenu");
    types.Describe<AreaOpenedWindow>("AreaOpenedWindow");
    types.Describe<AreasMap>("AreasMap");
    types.Describe<AreasMapItem>("AreasMapItem");
    types.Describe<AreasProgressBarUpdater>("AreasProgressBarUpdater");
}

}  // namespace lawn
