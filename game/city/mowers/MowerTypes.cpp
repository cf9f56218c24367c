// The type table of the worker mowers.
#include "game/city/mowers/MowerTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/city/characters/CharacterTypes.h"
#include "game/city/grass/GrassTypes.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerConfig.h"
#include "game/city/mowers/LawnMowerProgressProvider.h"
#include "game/city/mowers/LawnMowerView.h"
#include "game/ui/showhide/ShowHideTypes.h"
#include "game/ui/views/ProgressBar.h"

namespace lawn {

void RegisterMowerTypes() {
    // Bases first: the characters, the counter and the fader the mower's kinds build on.
    RegisterCharacterTypes();
    RegisterGrassTypes();
    RegisterShowHideTypes();
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<LawnMower>("LawnMower");
    types.Describe<LawnMowerConfig>("LawnMowerConfig");
    types.Describe<LawnMowerProgressProvider>("LawnMowerProgressProvider");
    types.Describe<ProgressBar>("ProgressBar");
    types.Describe<LawnMowerView>("LawnMowerView");
}

}  // namespace lawn
