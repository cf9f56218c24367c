/*
 * Loads assets by GUID, caches the finished loads and makes injected instances of templates.
 * Single-asset calls go through Request, which answers from the cache, joins a load in progress or
 * starts a new one, so an id has at most one load running for this provider. Instances are cloned
 * while the template is switched off, injected, and only then given the template's active state.
 * Label loads bypass the cache, so Release and ReleaseAll do not cover them.
 */
#include "game/core/assets/AssetsProvider.h"

#include <exception>
#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "game/core/services/ServicesInjector.h"

namespace lawn {

namespace {

// Puts the template's own active flag back however the instantiation ends.
class TemplateFlagRestorer {
public:
    // The flag is read before the template is switched off. The clone then starts inactive too,
    // which leaves time to inject its services before it is activated.
    explicit TemplateFlagRestorer(engine::SceneObject& templateObject)
        : templateObject(&templateObject), wasActive(templateObject.activeSelf()) {
        templateObject.SetActive(false);
    }
    // Runs on exceptions as well. The Ref covers a template destroyed during the instantiation.
    ~TemplateFlagRestorer() {
        if (auto* object = templateObject.Get()) object->SetActive(wasActive);
    }
    // A copy would put the flag back when it died, possibly while the other was still cloning.
    TemplateFlagRestorer(const TemplateFlagRestorer&) = delete;
    TemplateFlagRestorer& operator=(const TemplateFlagRestorer&) = delete;

    bool WasActive() const { return wasActive; }

private:
    engine::Ref<engine::SceneObject> templateObject;
    bool wasActive;
};

std::exception_ptr LoadError(const engine::AsyncLoad& handle) {
    return std::make_exception_ptr(engine::InvalidOperationError(handle.Error()));
}

// A null asset fails the cast too and ends in the same ArgumentError.
engine::SceneObject& TemplateOf(engine::Object* asset, const std::string& id) {
    auto* templateObject = dynamic_cast<engine::SceneObject*>(asset);
    if (!templateObject) throw engine::ArgumentError("The asset '" + id + "' is not an object template");
    return *templateObject;
}

}  // namespace

AssetsProvider::AssetsProvider() = default;

AssetsProvider::AssetsProvider(engine::AssetLoader& loader) : loader(&loader) {}

// Without a loader of its own the provider asks for the installed one on each call, so nothing is
// looked up at construction.
engine::AssetLoader& AssetsProvider::Loader() const { return loader ? *loader : engine::Assets::RequireLoader(); }

// Load handlers can outlive the provider. Those that use `this` hold a weak_ptr to `alive` and do
// nothing once it has expired.
AssetsProvider::~AssetsProvider() { *alive = false; }

AssetsProvider::AssetState AssetsProvider::StateOf(const engine::AssetReference& assetReference) const {
    if (loadedAssets.contains(assetReference.AssetGUID())) return AssetState::Loaded;
    if (currentlyLoadingAssets.contains(assetReference.AssetGUID())) return AssetState::Loading;
    return AssetState::Absent;
}

void AssetsProvider::Request(const engine::AssetReference& assetReference,
                             std::function<void(const engine::AsyncLoad&)> onDone) {
    const std::string& id = assetReference.AssetGUID();
    // A cached asset calls `onDone` before Request returns, so callers must have everything the
    // handler needs ready beforehand.
    if (auto loaded = loadedAssets.find(id); loaded != loadedAssets.end()) {
        onDone(loaded->second);
        return;
    }
    // Two requests for one id during its load share the handle: one load, two handlers.
    if (auto loading = currentlyLoadingAssets.find(id); loading != currentlyLoadingAssets.end()) {
        loading->second.OnCompleted(std::move(onDone));
        return;
    }
    engine::AsyncLoad handle = Loader().LoadAsync(id);
    // Recorded before any handler is registered, so OnLoadCompleted finds the entry to erase
    // however early it runs.
    currentlyLoadingAssets.insert(id, handle);
    // Registered first, so the cache is up to date before any requester hears of the result.
    std::weak_ptr<bool> providerAlive = alive;
    handle.OnCompleted([this, providerAlive, id](const engine::AsyncLoad& completed) {
        if (providerAlive.lock()) OnLoadCompleted(id, completed);
    });
    handle.OnCompleted(std::move(onDone));
}

void AssetsProvider::OnLoadCompleted(const std::string& id, const engine::AsyncLoad& handle) {
    // Erased whether the load succeeded or not. An id left here after a failure would make later
    // requests join the failed load instead of starting a new one.
    currentlyLoadingAssets.erase(id);
    // A failed load is not cached: the next request tries again. The loader has logged why.
    if (handle.Succeeded()) loadedAssets.insert(id, handle);
}

// A failed load reaches the awaiting caller as an InvalidOperationError carrying the loader's
// message.
engine::Task<engine::Object*> AssetsProvider::LoadObjectAsync(const engine::AssetReference& assetReference) {
    engine::TaskCompletionSource<engine::Object*> completion;
    Request(assetReference, [completion](const engine::AsyncLoad& handle) mutable {
        if (handle.Succeeded()) {
            completion.SetResult(handle.Result());
        } else {
            completion.SetException(LoadError(handle));
        }
    });
    return completion.Task();
}

// Unlike the task form, this one tells the caller nothing on failure: `onComplete` is simply not
// called.
void AssetsProvider::LoadObjectAsync(const engine::AssetReference& assetReference,
                                     std::function<void(engine::Object*)> onComplete) {
    Request(assetReference, [onComplete = std::move(onComplete)](const engine::AsyncLoad& handle) {
        if (handle.Succeeded() && onComplete) onComplete(handle.Result());
    });
}

engine::Task<engine::Component*> AssetsProvider::InstantiateComponentAsync(const engine::AssetReference& assetReference,
                                                                           ComponentFinder finder,
                                                                           InjectionMethod injectionMethod) {
    engine::TaskCompletionSource<engine::Component*> completion;
    // The id and the loader are captured by value because the handler may run after this call has
    // returned. It does not capture `this`, so it can finish even if the provider is gone, but the
    // loader must still exist.
    std::string id = assetReference.AssetGUID();
    engine::AssetLoader* assets = &Loader();
    Request(assetReference, [completion, finder, injectionMethod, id, assets](const engine::AsyncLoad& handle) mutable {
        if (!handle.Succeeded()) {
            completion.SetException(LoadError(handle));
            return;
        }
        // Errors from the template check, the cloning or the injection become the task's exception
        // instead of escaping into the code that runs the handler. A missing component is no error
        // here: the task completes with null.
        try {
            completion.SetResult(Reported(*assets, id, InstantiateTemplate(TemplateOf(handle.Result(), id), finder, injectionMethod)));
        } catch (...) {
            completion.SetException(std::current_exception());
        }
    });
    return completion.Task();
}

void AssetsProvider::InstantiateComponentAsync(const engine::AssetReference& assetReference, ComponentFinder finder,
                                               std::function<void(engine::Component*)> onComplete,
                                               InjectionMethod injectionMethod) {
    std::string id = assetReference.AssetGUID();
    engine::AssetLoader* assets = &Loader();
    Request(assetReference, [onComplete = std::move(onComplete), finder, injectionMethod, id, assets](const engine::AsyncLoad& handle) {
        // Three outcomes: a failed load or an exception means no call, a template without the
        // component means a call with null, and otherwise the component is passed on.
        if (!handle.Succeeded()) return;
        engine::Component* component = nullptr;
        try {
            component = Reported(*assets, id, InstantiateTemplate(TemplateOf(handle.Result(), id), finder, injectionMethod));
        } catch (const std::exception& e) {
            engine::LogError("Failed to instantiate '" + id + "': " + e.what());
            return;
        }
        // Kept outside the try block, so an exception from the caller's own handler is not logged
        // as a failed instantiation.
        if (onComplete) onComplete(component);
    });
}

// The caller gets null, and whoever watches the loader for what did not arrive hears of it.
engine::Component* AssetsProvider::Reported(engine::AssetLoader& assets, const std::string& id, engine::Component* instance) {
    if (!instance) assets.ReportFailure("Failed to instantiate '" + id + "': it has no component of the kind asked for");
    return instance;
}

engine::Component* AssetsProvider::InstantiateTemplate(engine::SceneObject& templateObject, ComponentFinder finder,
                                                       InjectionMethod injectionMethod) {
    // For an active template the flag goes off, the clone is made inactive, found and injected,
    // then the clone is switched on, and the template's flag returns to on when this method exits.
    TemplateFlagRestorer restorer(templateObject);
    engine::SceneObject* clone = engine::Instantiate(templateObject);
    engine::Component* component = finder(*clone);
    // Without the component the clone is left inactive: nobody gets a handle to switch it on.
    if (!component) return nullptr;
    // Injection and activation may run code that destroys the component. The Ref then gives null
    // rather than a dangling pointer.
    engine::Ref<engine::Component> found(component);
    ServicesInjector::Inject(component, injectionMethod);
    clone->SetActive(restorer.WasActive());
    return found.Get();
}

engine::SceneObject* AssetsProvider::InstantiateObject(engine::SceneObject& original, engine::Transform* parent,
                                                       bool worldPositionStays, InjectionMethod injectionMethod) {
    TemplateFlagRestorer restorer(original);
    engine::SceneObject* clone = engine::Instantiate(original, parent, worldPositionStays);
    // The whole object is handed to the injector here, where the component forms pass just the
    // component.
    ServicesInjector::Inject(clone, injectionMethod);
    clone->SetActive(restorer.WasActive());
    return clone;
}

engine::Component* AssetsProvider::InstantiateComponent(engine::Component& original, engine::Transform* parent,
                                                        bool worldPositionStays, InjectionMethod injectionMethod) {
    // The flag belongs to the object that carries the component, so that object is switched off
    // for the cloning.
    TemplateFlagRestorer restorer(original.sceneObject());
    engine::Component* clone = engine::Instantiate(original, parent, worldPositionStays);
    engine::Ref<engine::Component> cloned(clone);
    ServicesInjector::Inject(clone, injectionMethod);
    clone->sceneObject().SetActive(restorer.WasActive());
    return cloned.Get();
}

// Null means the load failed, while an empty list means it succeeded with no assets. The list is a
// local copy, so the pointer is valid only during the call.
void AssetsProvider::LoadLabelAsync(const std::string& label,
                                    std::function<void(const std::vector<engine::Object*>*)> onComplete) {
    engine::LabelLoad load = Loader().LoadLabelAsync(label);
    KeepUntilDone(load);
    load.OnCompleted([label, onComplete = std::move(onComplete)](const engine::LabelLoad& completed) {
        if (!completed.Succeeded()) {
            engine::LogError("Failed to load assets with label: " + label);
            if (onComplete) onComplete(nullptr);
            return;
        }
        auto assets = completed.Results();
        if (onComplete) onComplete(&assets);
    });
}

engine::Task<std::vector<engine::Object*>> AssetsProvider::LoadLabelAsync(const std::string& label) {
    engine::TaskCompletionSource<std::vector<engine::Object*>> completion;
    engine::LabelLoad load = Loader().LoadLabelAsync(label);
    KeepUntilDone(load);
    load.OnCompleted([label, completion](const engine::LabelLoad& completed) mutable {
        if (!completed.Succeeded()) {
            engine::LogError("Failed to load assets with label: " + label);
            // A failure gives an empty list rather than an exception, so the awaiting caller
            // learns of it only from the log.
            completion.SetResult({});
            return;
        }
        completion.SetResult(completed.Results());
    });
    return completion.Task();
}

void AssetsProvider::KeepUntilDone(const engine::LabelLoad& load) {
    if (load.IsDone()) return;
    // Stored before the handler is registered, so the handler finds the entry to erase. A load
    // that is already done is never stored.
    labelLoads.push_back(load);
    std::weak_ptr<bool> providerAlive = alive;
    load.OnCompleted([this, providerAlive](const engine::LabelLoad& completed) {
        if (!providerAlive.lock()) return;
        std::erase(labelLoads, completed);
    });
}

// Loads the label's locations one after another before returning. Failed ones are left out, so
// three locations with one failure give two assets, and the result's positions need not match the
// locations.
std::vector<engine::Object*> AssetsProvider::LoadLabelSync(const std::string& label) {
    std::vector<std::string> locations = Loader().ResolveLabel(label);
    if (locations.empty()) {
        engine::LogError("Failed to load assets with label: " + label);
        return {};
    }
    std::vector<engine::Object*> assets;
    for (const auto& location : locations) {
        engine::AsyncLoad handle = Loader().LoadSync(location);
        if (handle.Succeeded()) assets.push_back(handle.Result());
    }
    return assets;
}

// Only a finished, cached load can be released; an id that is absent or still loading gives false
// and is left alone. Requests are not counted, so one call drops the entry for everyone who shared
// it.
bool AssetsProvider::Release(const engine::AssetReference& assetReference) {
    auto loaded = loadedAssets.find(assetReference.AssetGUID());
    if (loaded == loadedAssets.end()) return false;
    // The handle lives in the map entry, so it is released before the entry is erased.
    Loader().Release(loaded->second);
    loadedAssets.erase(loaded);
    return true;
}

// Loads still in progress are untouched and enter the cache when they succeed.
void AssetsProvider::ReleaseAll() {
    for (auto& [id, handle] : loadedAssets) Loader().Release(handle);
    loadedAssets.clear();
}

}  // namespace lawn
