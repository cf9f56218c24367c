/*
 * Registers the choice and indicator types with the engine's type registry in one call, each under
 * a string equal to its class name.
 */
#include "game/progression/choices/ChoiceTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/progression/choices/ChoiceGiverSpawner.h"
#include "game/progression/choices/ChoicesConfig.h"
#include "game/progression/choices/ChoicesOutcomeGroup.h"
#include "game/progression/choices/ChoicesPopup.h"
#include "game/progression/choices/ChoicesPopupItem.h"
#include "game/progression/choices/RewardItem.h"
#include "game/progression/indicators/Indicator.h"
#include "game/progression/indicators/IndicatorToChoice.h"
#include "game/progression/indicators/IndicatorsConfig.h"

namespace lawn {

// The strings are independent of the C++ names, so renaming a class does not change the name it is
// registered under. Choice and ChoiceConfig are plain structs with their own VisitFields and are
// not registered here.
void RegisterChoiceTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<ChoicesConfig>("ChoicesConfig");
    types.Describe<ChoiceGiverSpawner>("ChoiceGiverSpawner");
    types.Describe<ChoicesPopup>("ChoicesPopup");
    types.Describe<ChoicesPopupItem>("ChoicesPopupItem");
    types.Describe<ChoicesOutcomeGroup>("ChoicesOutcomeGroup");
    types.Describe<RewardItem>("RewardItem");
    types.Describe<IndicatorsConfig>("IndicatorsConfig");
    types.Describe<Indicator>("Indicator");
    types.Describe<IndicatorToChoice>("IndicatorToChoice");
}

}  // namespace lawn
