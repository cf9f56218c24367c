#include "game/core/levels/LevelsGeneratorAssets.h"

#include "game/core/assets/IAssetsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/scenes/ISceneLoader.h"
#include "game/core/services/Injection.h"

namespace lawn {

void LevelsGeneratorAssets::DescribeType(engine::TypeBuilder<LevelsGeneratorAssets>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &LevelsGeneratorAssets::Construct);
}

void LevelsGeneratorAssets::Construct(IPlayerProgressManager* playerProgressManager, ISceneLoader* sceneLoader,
                                      IAssetsProvider* assetsProvider) {
    this->playerProgressManager = playerProgressManager;
    this->sceneLoader = sceneLoader;
    this->assetsProvider = assetsProvider;
}

// The level queues are not built yet: with no level templates there is nothing to spawn, and
// the level number and index are left as the save record holds them.
void LevelsGeneratorAssets::RespawnCurrentLevel() {}
void LevelsGeneratorAssets::SpawnNextLevel() {}
void LevelsGeneratorAssets::Load() {}
void LevelsGeneratorAssets::Save() {}

}  // namespace lawn
