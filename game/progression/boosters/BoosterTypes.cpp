/*
 * Makes the booster types known to the registry under fixed names and binds the speed-up box's two
 * animation events to its methods.
 */
#include "game/progression/boosters/BoosterTypes.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/types/TypeRegistry.h"
#include "game/progression/boosters/Booster.h"
#include "game/progression/boosters/BoostersConfig.h"
#include "game/progression/boosters/SpeedUpBooster.h"
#include "game/progression/boosters/SpeedUpBoosterHandler.h"
#include "game/progression/boosters/SpeedUpButtonHandler.h"

namespace lawn {

void RegisterBoosterTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<BoostersConfig>("BoostersConfig");
    types.Describe<Booster>("Booster");
    types.Describe<SpeedUpBooster>("SpeedUpBooster");
    types.Describe<SpeedUpBoosterHandler>("SpeedUpBoosterHandler");
    types.Describe<SpeedUpButtonHandler>("SpeedUpButtonHandler");
    // The string is the key for the clip's event. If the two differ, OnUnpacked is not raised from
    // the clip, and the handler waiting for it neither starts the flight nor unlocks the booster.
    engine::AnimationEvents::Register<SpeedUpBooster>("OnUnpackedAnimationEvent", &SpeedUpBooster::OnUnpackedAnimationEvent);
    engine::AnimationEvents::Register<SpeedUpBooster>("OnVanishedAnimationEvent", &SpeedUpBooster::OnVanishedAnimationEvent);
}

}  // namespace lawn
