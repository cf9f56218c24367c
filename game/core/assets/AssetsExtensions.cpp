/*
 * Answers whether an asset key can be loaded as a given type, by finding the loader's entry for
 * the key and walking the registered base chain of its type tag.
 */
#include "game/core/assets/AssetsExtensions.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"

namespace lawn::AssetsExtensions {

namespace detail {

bool LoadsAs(const std::string& typeTag, std::type_index type, bool sceneObject) {
    // Scene objects bypass the registry, so a tag that merely derives from "Template" is refused
    // here.
    if (sceneObject) return typeTag == "Template";
    auto& registry = engine::TypeRegistry::Instance();
    // The chain may end at a base that is named but not registered itself.
    for (const auto* info = registry.Find(std::string_view(typeTag)); info; info = registry.BaseOf(*info))
        if (info->type == type || info->baseType == type) return true;
    return false;
}

const engine::AssetEntry* FindEntry(const std::string& key) {
    // Without an installed loader each key counts as unknown.
    auto* loader = engine::Assets::Loader();
    return loader ? loader->database().Find(key) : nullptr;
}

}  // namespace detail

bool IsAssetRefExists(const engine::AssetReference& assetReference) {
    const engine::AssetEntry* locator = nullptr;
    return TryGetResourceLocator<engine::SceneObject>(assetReference.AssetGUID(), locator);
}

}  // namespace lawn::AssetsExtensions
