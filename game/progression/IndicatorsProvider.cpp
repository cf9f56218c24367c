/*
 * Spawns indicator templates asynchronously and keeps a reference to each indicator it made, so
 * they can be destroyed singly or all together. AttachIndicator asks the assets provider for a
 * clone and, in the completion callback, stamps the id, lists the indicator and hands it to the
 * caller. The destroy path reads that id back to find the template to release. Construct must have
 * run first, since the services are used unchecked.
 */
#include "game/progression/IndicatorsProvider.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/services/Injection.h"
#include "game/progression/indicators/Indicator.h"
#include "game/progression/indicators/IndicatorsConfig.h"

namespace lawn {

void IndicatorsProvider::DescribeType(engine::TypeBuilder<IndicatorsProvider>& type) {
    DescribeConstruct(type, &IndicatorsProvider::Construct);
}

void IndicatorsProvider::Construct(IConfigsProvider* configsProvider, IGameFactory* gameFactory,
                                   IAssetsProvider* assetsProvider) {
    this->configsProvider = configsProvider;
    this->gameFactory = gameFactory;
    this->assetsProvider = assetsProvider;
}

void IndicatorsProvider::AttachIndicator(IndicatorId id, IndicatorFinder finder,
                                         std::function<void(Indicator*)> onCreated) {
    // GetConfig(id) is used as a reference with no test, so the id is expected to be in the
    // indicators config.
    const auto& reference = configsProvider->GetConfig<IndicatorsConfig>()->GetConfig(id).Template;
    assetsProvider->InstantiateComponentAsync(
        reference, finder,
        [this, id, onCreated = std::move(onCreated)](engine::Component* component) {
            // The cast also turns a null component into a null indicator. The finder looked for
            // the caller's T, which is what makes the later static_cast in AttachIndicatorToPlayer
            // valid.
            auto* indicator = dynamic_cast<Indicator*>(component);
            // A template without the requested indicator leaves an inactive clone and no indicator.
            if (!indicator) {
                engine::LogError("The indicator template of " + engine::ToString(id) +
                                 " has no indicator of the requested kind");
                return;
            }
            // Id and list entry come before the callback, so the callback may already destroy the
            // indicator through this provider.
            indicator->Id = id;
            indicators.emplace_back(indicator);
            if (onCreated) onCreated(indicator);
        },
        InjectionMethod::SceneObjectHierarchy);
}

void IndicatorsProvider::DestroyAndRemoveIndicatorFromPlayer(Indicator* indicator) {
    if (!indicator) return;
    // Copied first: the id is still needed for the release after the object has been destroyed.
    const IndicatorId id = indicator->Id;
    auto found = std::find_if(indicators.begin(), indicators.end(),
                              [indicator](const engine::Ref<Indicator>& each) { return each.Get() == indicator; });
    if (found != indicators.end()) indicators.erase(found);
    engine::Destroy(&indicator->sceneObject());
    if (indicators.empty())
        assetsProvider->Release(configsProvider->GetConfig<IndicatorsConfig>()->GetConfig(id).Template);
}

void IndicatorsProvider::Clear() {
    // An entry whose object is already gone reads null and is skipped.
    for (auto it = indicators.rbegin(); it != indicators.rend(); ++it)
        if (Indicator* indicator = it->Get()) engine::Destroy(&indicator->sceneObject());
    indicators.clear();
}

}  // namespace lawn
