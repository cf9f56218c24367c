#pragma once
// The asset provider on the engine's asset loader. Each reference is in one of three states:
// absent (never loaded, released, or its load failed), loading (one load in flight that every
// further request joins), or loaded (its handle cached; requests are answered at once).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/AsyncLoad.h"
#include "engine/core/OrderedMap.h"
#include "engine/object/SceneObject.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/services/InjectionMethod.h"

namespace engine {
class AssetLoader;
class Transform;
}  // namespace engine

namespace lawn {

class AssetsProvider : public IAssetsProvider {
public:
    enum class AssetState { Absent, Loading, Loaded };

    // On the loader installed with engine::Assets, looked up at the first load (the locator
    // creates the provider before anything is loaded).
    AssetsProvider();
    explicit AssetsProvider(engine::AssetLoader& loader);

    bool Release(const engine::AssetReference& assetReference) override;
    void ReleaseAll() override;

    engine::Task<engine::Component*> InstantiateComponentAsync(const engine::AssetReference& assetReference,
                                                               ComponentFinder finder,
                                                               InjectionMethod injectionMethod) override;
    void InstantiateComponentAsync(const engine::AssetReference& assetReference, ComponentFinder finder,
                                   std::function<void(engine::Component*)> onComplete,
                                   InjectionMethod injectionMethod) override;
    engine::Task<engine::Object*> LoadObjectAsync(const engine::AssetReference& assetReference) override;
    void LoadObjectAsync(const engine::AssetReference& assetReference,
                         std::function<void(engine::Object*)> onComplete) override;
    void LoadLabelAsync(const std::string& label,
                        std::function<void(const std::vector<engine::Object*>*)> onComplete) override;
    engine::Task<std::vector<engine::Object*>> LoadLabelAsync(const std::string& label) override;
    std::vector<engine::Object*> LoadLabelSync(const std::string& label) override;

    AssetState StateOf(const engine::AssetReference& assetReference) const;

    // Clones a template at hand (a scene object or a component of one) so that the clone is
    // injected while it and the template are inactive; the clone then takes the template's
    // active flag and the template gets its own flag back.
    template <class T>
    static T* Instantiate(T* original, InjectionMethod injectionMethod) {
        return Instantiate(original, nullptr, false, injectionMethod);
    }
    template <class T>
    static T* Instantiate(T* original, engine::Transform* parent, InjectionMethod injectionMethod) {
        return Instantiate(original, parent, false, injectionMethod);
    }
    template <class T>
    static T* Instantiate(T* original, engine::Transform* parent, bool worldPositionStays, InjectionMethod injectionMethod) {
        static_assert(std::is_base_of_v<engine::SceneObject, T> || std::is_base_of_v<engine::Component, T>,
                      "only scene objects and their components are instantiated");
        if (!original) throw engine::ArgumentError("The object to instantiate is null");
        engine::Object* clone = nullptr;
        if constexpr (std::is_base_of_v<engine::SceneObject, T>) {
            clone = InstantiateObject(*original, parent, worldPositionStays, injectionMethod);
        } else {
            clone = InstantiateComponent(*original, parent, worldPositionStays, injectionMethod);
        }
        return dynamic_cast<T*>(clone);
    }

private:
    static engine::SceneObject* InstantiateObject(engine::SceneObject& original, engine::Transform* parent,
                                                  bool worldPositionStays, InjectionMethod injectionMethod);
    static engine::Component* InstantiateComponent(engine::Component& original, engine::Transform* parent,
                                                   bool worldPositionStays, InjectionMethod injectionMethod);
    static engine::Component* InstantiateTemplate(engine::SceneObject& templateObject, ComponentFinder finder,
                                                  InjectionMethod injectionMethod);
    static engine::Component* Reported(engine::AssetLoader& assets, const std::string& id, engine::Component* instance);

    // Calls onDone with the completed handle: at once for a cached reference, else when the load
    // (new or joined) completes, successfully or not.
    void Request(const engine::AssetReference& assetReference, std::function<void(const engine::AsyncLoad&)> onDone);
    void OnLoadCompleted(const std::string& id, const engine::AsyncLoad& handle);
    // A label load lives only as long as someone holds its handle.
    void KeepUntilDone(const engine::LabelLoad& load);

    // InvalidOperationError when none is given or installed.
    engine::AssetLoader& Loader() const;

    engine::AssetLoader* loader = nullptr;
    engine::OrderedMap<std::string, engine::AsyncLoad> loadedAssets;
    engine::OrderedMap<std::string, engine::AsyncLoad> currentlyLoadingAssets;
    std::vector<engine::LabelLoad> labelLoads;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

public:
    ~AssetsProvider() override;
};

}  // namespace lawn
