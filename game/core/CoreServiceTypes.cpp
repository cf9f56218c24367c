// The type table of the core services: create-by-name for the components that scene and template
// data place, and each class's `Construct` for injection.
#include "engine/audio/MediaTypes.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/configs/ConfigsProvider.h"
#include "game/core/configs/CrossAppOffer.h"
#include "game/core/configs/GameConfig.h"
#include "game/core/factory/GameFactory.h"
#include "game/core/factory/GameManager.h"
#include "game/core/factory/GraphicsManager.h"
#include "game/core/factory/LoadingCurtain.h"
#include "game/core/factory/LoadingCurtainManager.h"
#include "game/core/save/PlayerProgressManager.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/sound/SoundEffect.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/Track.h"
#include "game/core/time/TimeController.h"
#include "game/core/vibration/VibrationController.h"
#include "game/ui/Loader.h"

namespace lawn {

// Fills the shared registry in one pass. Describe leaves the details, such as base, factory and
// Construct, to the class's own DescribeType, while Register adds the name and returns a builder
// for details given on the spot.
void RegisterCoreServiceTypes() {
    // The engine's media types have their own registration function, called from here so that one
    // call covers both groups.
    engine::RegisterMediaTypes();
    auto& types = engine::TypeRegistry::Instance();
    // Base and factory are chained here, which makes this component creatable by name without a
    // DescribeType.
    types.Register<engine::CanvasGroup>("CanvasGroup").Base<engine::Component>().Factory();

    types.Describe<SaveLoadManager>("SaveLoadManager");
    types.Describe<PlayerProgressManager>("PlayerProgressManager");
    // Registered by name alone: nothing is chained, so no factory or Construct is declared here.
    // The same goes for TimeController and GraphicsManager below.
    types.Register<AssetsProvider>("AssetsProvider");
    types.Describe<ConfigsProvider>("ConfigsProvider");
    types.Describe<GameConfig>("GameConfig");
    types.Describe<CrossAppOffer>("CrossAppOffer");
    types.Register<TimeController>("TimeController");
    types.Describe<SoundManager>("SoundManager");
    types.Describe<SoundEffect>("SoundEffect");
    types.Describe<Track>("Track");
    types.Describe<VibrationController>("VibrationController");
    types.Describe<GameFactory>("GameFactory");
    types.Describe<GameManager>("GameManager");
    types.Register<GraphicsManager>("GraphicsManager");
    types.Describe<LoadingCurtainManager>("LoadingCurtainManager");
    types.Describe<LoadingCurtain>("LoadingCurtain");
    types.Describe<Loader>("Loader");
}

}  // namespace lawn
