#pragma once
// What the service, state and scene tests share: a run's engine, the real content and a
// temporary save file, and the bootstrap hierarchy built in code as the scene "Initial" lays it
// out.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"
#include "game/core/services/IService.h"
#include "tests/support/TempDir.h"

namespace engine {
class Engine;
class Scene;
class SceneObject;
class SaveFile;
class SettingsStore;
}  // namespace engine

namespace lawn {
class ServicesLocator;
class GameStateMachine;
}  // namespace lawn

namespace lawn::test {

using TempDirectory = lawntest::TempDir;

std::filesystem::path ContentDirectory();

class TestWorld {
public:
    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::Engine& Engine();
    engine::SaveFile& SaveFile();
    // A new loaded scene, made active.
    engine::Scene& CreateActiveScene(const std::string& name);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

struct ServicesHierarchy {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* services = nullptr;
    ServicesLocator* locator = nullptr;
    GameStateMachine* machine = nullptr;
};

// Adds the component services beneath `services`; the default adds the game's own sixteen.
using ComponentServices = std::function<void(engine::SceneObject& services)>;
void AddGameComponentServices(engine::SceneObject& services);
void AddGameComponentServicesExcept(engine::SceneObject& services, const std::vector<std::type_index>& except);
ServicesHierarchy BuildServicesHierarchy(engine::Scene& scene, const ComponentServices& add = AddGameComponentServices);

// Calls the `Construct` of T's own class level with these services, in parameter order, as the
// injector would: a seam for handing a class fakes in place of the registered services.
template <class T>
void ConstructWith(T& object, const std::vector<IService*>& services) {
    const auto& type = engine::TypeRegistry::Instance().Get(typeid(T));
    std::vector<void*> args;
    for (auto* service : services) args.push_back(static_cast<void*>(service));
    type.construct->invoke(static_cast<void*>(static_cast<IInjectable*>(&object)), args);
}

}  // namespace lawn::test
