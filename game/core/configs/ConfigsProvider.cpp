/*
 * Fills a map from exact config class to config asset and answers look-ups from it. The three load
 * methods differ in how they wait, but each clears the map, fetches the labelled assets through
 * the injected assets provider and hands them to AddConfigs. Construct must therefore have run
 * before any load, and a load must have finished before GetConfig can find anything.
 */
#include "game/core/configs/ConfigsProvider.h"

#include <exception>
#include <string>

#include "engine/core/Errors.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/services/Injection.h"
#include "game/core/services/TypeName.h"

namespace lawn {

void ConfigsProvider::DescribeType(engine::TypeBuilder<ConfigsProvider>& type) {
    // Construct is private, so its address is handed over from inside the class.
    DescribeConstruct(type, &ConfigsProvider::Construct);
}

void ConfigsProvider::Construct(IAssetsProvider* assetsProvider) { this->assetsProvider = assetsProvider; }

void ConfigsProvider::LoadConfigsNow() {
    configs.clear();
    AddConfigs(assetsProvider->LoadSync<engine::Object>(ConfigsLabel));
}

void ConfigsProvider::LoadConfigs(std::function<void()> onComplete) {
    // Cleared at the start, not on completion: until the assets arrive, GetConfig throws for each
    // class, including those loaded before.
    configs.clear();
    assetsProvider->Load<engine::Object>(std::string(ConfigsLabel),
                                         [this, onComplete = std::move(onComplete)](const std::vector<engine::Object*>* assets) {
                                             // Null means the load failed; the map then stays
                                             // empty and onComplete is called all the same.
                                             if (assets) AddConfigs(*assets);
                                             if (onComplete) onComplete();
                                         });
}

engine::Task<void> ConfigsProvider::LoadConfigs() {
    configs.clear();
    // The explicit std::string selects the label form of Load rather than the one taking an asset
    // reference.
    auto load = assetsProvider->Load<engine::Object>(std::string(ConfigsLabel));
    engine::TaskCompletionSource<void> completion;
    load.Then([this, completion](const engine::Task<std::vector<engine::Object*>>& loaded) mutable {
        try {
            AddConfigs(loaded.Result());
            completion.SetResult();
        } catch (...) {
            // A duplicate class found by AddConfigs reaches the caller as a faulted task.
            completion.SetException(std::current_exception());
        }
    });
    return completion.Task();
}

void ConfigsProvider::AddConfigs(const std::vector<engine::Object*>& assets) {
    for (auto* asset : assets) {
        auto* config = dynamic_cast<IConfig*>(asset);
        // Also skips null elements, for which the typeid below would throw.
        if (!config) continue;
        const std::type_index configType = typeid(*asset);
        // Given assets of classes A, B and A, the third one throws while the first A and B stay in
        // the map.
        if (configs.contains(configType))
            throw engine::ArgumentError("An item with the same key has already been added. Key: " +
                                        TypeDisplayName(configType));
        configs.insert(configType, config);
    }
}

// Matches the exact class, so asking for a base class of a loaded config throws too.
IConfig* ConfigsProvider::GetConfig(std::type_index configType) const {
    auto it = configs.find(configType);
    if (it == configs.end())
        throw engine::KeyNotFoundError("The given key '" + TypeDisplayName(configType) +
                                       "' was not present in the dictionary.");
    return it->second;
}

}  // namespace lawn
