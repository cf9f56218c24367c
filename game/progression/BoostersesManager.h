#pragma once
#include "engine/types/TypeRegistry.h"
#include "game/progression/IBoostersManager.h"

namespace lawn {

class IAssetsProvider;
class IConfigsProvider;
class IPlayerProgressManager;
class IGameFactory;

class BoostersesManager : public IBoostersManager {
public:
    static void DescribeType(engine::TypeBuilder<BoostersesManager>& type);

private:
    void Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider,
                   IPlayerProgressManager* playerProgressManager, IGameFactory* gameFactory);

    IAssetsProvider* assetsProvider = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IGameFactory* gameFactory = nullptr;
};

}  // namespace lawn
