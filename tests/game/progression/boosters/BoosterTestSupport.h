#pragma once
// Fakes for the booster and lawn-owner tests: configs by class, a template instantiation the test
// completes by hand, effects that count their requests, and the camera and UI lookups.
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/routine/Task.h"
#include "game/city/ICameraManager.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/IUIFactory.h"

#include "tests/game/ui/UiStubs.h"

namespace lawn::test {

using Cameras = StubCameraManager;
using UIRoot = StubUIFactory;

// Hands out the configs it was given, by their exact class.
class ConfigsByClass : public IConfigsProvider {
public:
    void Add(IConfig* config) { configs[typeid(*config)] = config; }
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override {
        auto found = configs.find(configType);
        if (found == configs.end()) throw engine::KeyNotFoundError("no config of that class");
        return found->second;
    }
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}

    std::map<std::type_index, IConfig*> configs;
};

// Instantiations wait until the test completes them; `build` makes the clone (inactive, its
// injectables constructed), which is then activated as a real instantiation does.
class PendingAssets : public IAssetsProvider {
public:
    struct Request {
        std::string id;
        ComponentFinder finder;
        InjectionMethod mode;
        engine::TaskCompletionSource<engine::Component*> done;
    };

    // Completes request `index`; the component handed back (null when the clone has none).
    engine::Component* Complete(std::size_t index) {
        Request& request = requests.at(index);
        engine::SceneObject* clone = build(request.id);
        engine::Component* found = clone ? request.finder(*clone) : nullptr;
        if (found) clone->SetActive(true);
        request.done.SetResult(found);
        return found;
    }

    bool Release(const engine::AssetReference& reference) override {
        released.push_back(reference.AssetGUID());
        return true;
    }
    void ReleaseAll() override {}
    engine::Task<engine::Component*> InstantiateComponentAsync(const engine::AssetReference& reference,
                                                               ComponentFinder finder, InjectionMethod mode) override {
        requests.push_back({reference.AssetGUID(), finder, mode, {}});
        return requests.back().done.Task();
    }
    void InstantiateComponentAsync(const engine::AssetReference&, ComponentFinder, std::function<void(engine::Component*)>,
                                   InjectionMethod) override {
        throw std::logic_error("not used");
    }
    engine::Task<engine::Object*> LoadObjectAsync(const engine::AssetReference&) override {
        throw std::logic_error("not used");
    }
    void LoadObjectAsync(const engine::AssetReference&, std::function<void(engine::Object*)>) override {
        throw std::logic_error("not used");
    }
    void LoadLabelAsync(const std::string&, std::function<void(const std::vector<engine::Object*>*)>) override {
        throw std::logic_error("not used");
    }
    engine::Task<std::vector<engine::Object*>> LoadLabelAsync(const std::string&) override {
        throw std::logic_error("not used");
    }
    std::vector<engine::Object*> LoadLabelSync(const std::string&) override { return {}; }

    std::function<engine::SceneObject*(const std::string& id)> build;
    std::vector<Request> requests;
    std::vector<std::string> released;
};

// Every effect request completes at once without an effect; the ids are recorded.
class CountingEffects : public IEffectsFactory {
public:
    void Initialize(std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    bool IsReady() const override { return true; }
    engine::Task<ParticlesEffect*> GetEffect(EffectsId id) override {
        requested.push_back(id);
        if (id == failing)
            return engine::Task<ParticlesEffect*>::FromException(
                std::make_exception_ptr(engine::KeyNotFoundError("no such effect")));
        return engine::Task<ParticlesEffect*>::FromResult(nullptr);
    }
    int Count(EffectsId id) const {
        int count = 0;
        for (EffectsId each : requested) count += each == id ? 1 : 0;
        return count;
    }
    std::vector<EffectsId> requested;
    // An effect that cannot be had, as when its entry or template is missing.
    std::optional<EffectsId> failing;
};



}  // namespace lawn::test
