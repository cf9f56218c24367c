#pragma once
// Loads every config asset with the label "configs" and keeps one per config class (the asset's
// exact run-time class). Each load starts from an empty map; a second asset of a class already
// present is an ArgumentError that ends the load there.
#include <functional>
#include <typeindex>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/object/Object.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/IConfigsProvider.h"

namespace lawn {

class IAssetsProvider;

class ConfigsProvider : public IConfigsProvider {
public:
    static constexpr const char* ConfigsLabel = "configs";

    static void DescribeType(engine::TypeBuilder<ConfigsProvider>& type);

    void LoadConfigs(std::function<void()> onComplete) override;
    IConfig* GetConfig(std::type_index configType) const override;
    engine::Task<void> LoadConfigs() override;
    void LoadConfigsNow() override;

    using IConfigsProvider::GetConfig;

private:
    void Construct(IAssetsProvider* assetsProvider);
    void AddConfigs(const std::vector<engine::Object*>& assets);

    IAssetsProvider* assetsProvider = nullptr;
    engine::OrderedMap<std::type_index, IConfig*> configs;
};

}  // namespace lawn
