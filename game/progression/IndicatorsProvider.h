/*
 * Holds the injected services and the list of live indicators behind the IIndicatorsProvider
 * interface.
 */
#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/progression/IIndicatorsProvider.h"

namespace lawn {

class IConfigsProvider;
class IGameFactory;
class IAssetsProvider;

class IndicatorsProvider : public IIndicatorsProvider {
public:
    static void DescribeType(engine::TypeBuilder<IndicatorsProvider>& type);

    void Clear() override;
    void DestroyAndRemoveIndicatorFromPlayer(Indicator* indicator) override;
    void AttachIndicator(IndicatorId id, IndicatorFinder finder, std::function<void(Indicator*)> onCreated) override;

    // Rises only when a spawn has finished, not when it is requested. An indicator destroyed
    // elsewhere still counts until it is removed here or the list is cleared.
    std::size_t IndicatorCount() const { return indicators.size(); }

private:
    void Construct(IConfigsProvider* configsProvider, IGameFactory* gameFactory, IAssetsProvider* assetsProvider);

    IConfigsProvider* configsProvider = nullptr;
    IGameFactory* gameFactory = nullptr;
    IAssetsProvider* assetsProvider = nullptr;
    // In creation order, which Clear walks backwards.
    std::vector<engine::Ref<Indicator>> indicators;
};

}  // namespace lawn
