#pragma once
#include "engine/types/TypeRegistry.h"
#include "game/progression/IIndicatorsProvider.h"

namespace lawn {

class IConfigsProvider;
class IGameFactory;
class IAssetsProvider;

class IndicatorsProvider : public IIndicatorsProvider {
public:
    static void DescribeType(engine::TypeBuilder<IndicatorsProvider>& type);

private:
    void Construct(IConfigsProvider* configsProvider, IGameFactory* gameFactory, IAssetsProvider* assetsProvider);

    IConfigsProvider* configsProvider = nullptr;
    IGameFactory* gameFactory = nullptr;
    IAssetsProvider* assetsProvider = nullptr;
};

}  // namespace lawn
