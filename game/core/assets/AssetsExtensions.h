#pragma once
// Instantiation of templates at hand and a few asset and scene look-ups.
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/assets/AssetDatabase.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/services/InjectionMethod.h"

namespace engine {
class Transform;
}  // namespace engine

namespace lawn::AssetsExtensions {

// As AssetsProvider::Instantiate.
template <class T>
T* Instantiate(T* original, InjectionMethod injectionMethod) {
    return AssetsProvider::Instantiate(original, injectionMethod);
}
template <class T>
T* Instantiate(T* original, engine::Transform* parent, InjectionMethod injectionMethod) {
    return AssetsProvider::Instantiate(original, parent, injectionMethod);
}
template <class T>
T* Instantiate(T* original, engine::Transform* parent, bool worldPositionStays, InjectionMethod injectionMethod) {
    return AssetsProvider::Instantiate(original, parent, worldPositionStays, injectionMethod);
}

// Over the scene's roots in order, the first root carrying a T gives it; null when none does.
template <class T>
T* GetComponentInTopChildren(const engine::Scene& scene) {
    for (auto* root : scene.Roots())
        if (T* component = root->GetComponent<T>()) return component;
    return nullptr;
}

namespace detail {
// Whether assets of the type tag load as a T.
bool LoadsAs(const std::string& typeTag, std::type_index type, bool sceneObject);
// The installed loader's entry for the key, or null.
const engine::AssetEntry* FindEntry(const std::string& key);
}  // namespace detail

// The installed loader's entry that can load the key as a T. An empty key, an unknown one or
// one of another type gives false and a null locator.
template <class T>
bool TryGetResourceLocator(const std::string& key, const engine::AssetEntry*& locator) {
    locator = nullptr;
    if (key.empty()) return false;
    const engine::AssetEntry* entry = detail::FindEntry(key);
    if (!entry || !detail::LoadsAs(entry->type, typeid(T), std::is_same_v<T, engine::SceneObject>)) return false;
    locator = entry;
    return true;
}

// Whether the reference names an object template.
bool IsAssetRefExists(const engine::AssetReference& assetReference);

}  // namespace lawn::AssetsExtensions
