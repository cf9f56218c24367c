/*
 * Enters the window classes and the settings button handlers in the engine's shared type registry.
 */
#include "game/ui/windows/WindowTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/ui/windows/QuestTargetWindow.h"
#include "game/ui/windows/SettingsCloseButtonClickHandler.h"
#include "game/ui/windows/SettingsOpenButtonClickHandler.h"
#include "game/ui/windows/SettingsWindow.h"
#include "game/ui/windows/UIWindowGroups.h"

namespace lawn {

void RegisterWindowTypes() {
    auto& types = engine::TypeRegistry::Instance();
    // The names are plain string literals, so renaming a class leaves the name it is registered
    // under as it was until the literal changes too.
    types.Describe<UIWindowGroups>("UIWindowGroups");
    types.Describe<SettingsWindow>("SettingsWindow");
    types.Describe<QuestTargetWindow>("QuestTargetWindow");
    types.Describe<SettingsOpenButtonClickHandler>("SettingsOpenButtonClickHandler");
    types.Describe<SettingsCloseButtonClickHandler>("SettingsCloseButtonClickHandler");
}

}  // namespace lawn
