#pragma once
// The single gateway to the asset loader. Assets are addressed by reference (one asset) or by
// label (a group). Reference loads are cached per reference and shared by every user until
// someone releases the reference; label loads are not cached.
//
// The typed operations below are templates over a few untyped ones: a result that is not of the
// requested type reads as null. Callback forms are not called when the load fails (the failure
// is logged); task forms fault instead.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/routine/Task.h"
#include "engine/types/AssetReference.h"
#include "game/core/services/InjectionMethod.h"
#include "game/core/services/IService.h"

namespace lawn {

class IAssetsProvider : public IService {
public:
    // Finds the component an instantiation hands back on the clone's root object.
    using ComponentFinder = engine::Component* (*)(engine::SceneObject& clone);

    // Clones the template behind the reference and injects the clone while it is still inactive.
    // The clone's first T is the result; a clone without a T stays inactive and the result is null.
    template <class T>
    engine::Task<T*> InstantiateAsync(const engine::AssetReference& assetReference, InjectionMethod injectionMethod) {
        return As<T>(InstantiateComponentAsync(assetReference, &FindComponent<T>, injectionMethod));
    }
    template <class T>
    void InstantiateAsync(const engine::AssetReference& assetReference, std::function<void(T*)> onComplete,
                          InjectionMethod injectionMethod) {
        InstantiateComponentAsync(assetReference, &FindComponent<T>, Typed<T, engine::Component>(std::move(onComplete)),
                                  injectionMethod);
    }

    template <class T>
    engine::Task<T*> Load(const engine::AssetReference& assetReference) {
        return As<T>(LoadObjectAsync(assetReference));
    }
    // A cached reference calls back at once.
    template <class T>
    void Load(const engine::AssetReference& assetReference, std::function<void(T*)> onComplete) {
        LoadObjectAsync(assetReference, Typed<T, engine::Object>(std::move(onComplete)));
    }

    // Ends the cache of a loaded reference for every holder; false when it is not loaded (still
    // loading, or never loaded).
    virtual bool Release(const engine::AssetReference& assetReference) = 0;
    virtual void ReleaseAll() = 0;

    // Every asset with the label that is a T. On failure the callback gets null.
    template <class T>
    void Load(const std::string& label, std::function<void(const std::vector<T*>*)> onComplete) {
        LoadLabelAsync(label, [onComplete = std::move(onComplete)](const std::vector<engine::Object*>* assets) {
            if (!onComplete) return;
            if (!assets) {
                onComplete(nullptr);
                return;
            }
            auto typed = Filter<T>(*assets);
            onComplete(&typed);
        });
    }
    // On failure, an empty list.
    template <class T>
    engine::Task<std::vector<T*>> Load(const std::string& label) {
        return FilterTask<T>(LoadLabelAsync(label));
    }
    // Blocking; assets that fail to load (or are not T) are skipped.
    template <class T>
    std::vector<T*> LoadSync(const std::string& label) {
        return Filter<T>(LoadLabelSync(label));
    }

    // The untyped operations.
    virtual engine::Task<engine::Component*> InstantiateComponentAsync(const engine::AssetReference& assetReference,
                                                                       ComponentFinder finder,
                                                                       InjectionMethod injectionMethod) = 0;
    virtual void InstantiateComponentAsync(const engine::AssetReference& assetReference, ComponentFinder finder,
                                           std::function<void(engine::Component*)> onComplete,
                                           InjectionMethod injectionMethod) = 0;
    virtual engine::Task<engine::Object*> LoadObjectAsync(const engine::AssetReference& assetReference) = 0;
    virtual void LoadObjectAsync(const engine::AssetReference& assetReference,
                                 std::function<void(engine::Object*)> onComplete) = 0;
    virtual void LoadLabelAsync(const std::string& label,
                                std::function<void(const std::vector<engine::Object*>*)> onComplete) = 0;
    virtual engine::Task<std::vector<engine::Object*>> LoadLabelAsync(const std::string& label) = 0;
    virtual std::vector<engine::Object*> LoadLabelSync(const std::string& label) = 0;

    template <class T>
    static engine::Component* FindComponent(engine::SceneObject& clone) {
        return clone.GetComponent<T>();
    }

private:
    template <class T, class U>
    static engine::Task<T*> As(engine::Task<U*> task) {
        U* result = co_await task;
        co_return dynamic_cast<T*>(result);
    }
    template <class T>
    static engine::Task<std::vector<T*>> FilterTask(engine::Task<std::vector<engine::Object*>> task) {
        std::vector<engine::Object*> assets = co_await task;
        co_return Filter<T>(assets);
    }
    template <class T>
    static std::vector<T*> Filter(const std::vector<engine::Object*>& assets) {
        std::vector<T*> typed;
        for (auto* asset : assets)
            if (auto* t = dynamic_cast<T*>(asset)) typed.push_back(t);
        return typed;
    }
    template <class T, class U>
    static std::function<void(U*)> Typed(std::function<void(T*)> onComplete) {
        return [onComplete = std::move(onComplete)](U* result) {
            if (onComplete) onComplete(dynamic_cast<T*>(result));
        };
    }
};

}  // namespace lawn
