#pragma once
// What the global-upgrade tests share: a configs provider that hands out configs the test owns,
// and upgrade configs built in code.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/routine/Task.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/progression/globalupgrades/GlobalUpgradeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeIncomeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"

namespace engine {
class Scene;
}

namespace lawn {
class GlobalUpgradesPopupItem;
}

namespace lawn::test {

class FakeConfigsProvider : public IConfigsProvider {
public:
    void LoadConfigs(std::function<void()>) override {}
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}
    IConfig* GetConfig(std::type_index configType) const override {
        auto it = configs.find(configType);
        if (it == configs.end()) throw engine::KeyNotFoundError("no config of that class");
        return it->second;
    }
    using IConfigsProvider::GetConfig;

    template <class T>
    void Add(T& config) {
        configs[typeid(T)] = &config;
    }

    std::map<std::type_index, IConfig*> configs;
};

// A GlobalUpgradesConfig over upgrades it owns, listed in the order they were added.
class OwnedUpgrades {
public:
    template <class T = GlobalUpgradeIncomeConfig>
    T& Add(GlobalUpgradeId id) {
        auto config = std::make_unique<T>();
        config->Id = id;
        T& added = *config;
        owned.push_back(std::move(config));
        list.Configs.push_back(&added);
        return added;
    }

    GlobalUpgradesConfig list;

private:
    std::vector<std::unique_ptr<GlobalUpgradeConfig>> owned;
};

// A row template with every widget wired, switched off as the UI template keeps it inside the
// popup; its copies are the rows.
GlobalUpgradesPopupItem* BuildUpgradeRowTemplate(engine::Scene& scene);

}  // namespace lawn::test
