/*
 * Sets up what the service, state and scene tests run on. TestWorld registers the game's types,
 * then builds its Parts: storage on a temporary directory, recorded outside services, the content
 * database, an engine and the asset loaders. The free functions build the bootstrap hierarchy in a
 * scene, with the locator and the machine on the root and the component services on a child
 * object. Nothing here initializes the locator or the machine; a test does that once the hierarchy
 * stands.
 */
#include "tests/game/core/services/ServicesTestSupport.h"

#include <atomic>
#include <chrono>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/RenderAssets.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Engine.h"
#include "engine/sdk/RecordingOutsideServices.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameTypes.h"
#include "game/city/InputController.h"
#include "game/city/InputJoyStick.h"
#include "game/city/InputSlider.h"
#include "game/city/ZoomDetector.h"
#include "game/core/currencies/CurrencyManager.h"
#include "game/core/factory/GameManager.h"
#include "game/core/factory/LoadingCurtain.h"
#include "game/core/factory/LoadingCurtainManager.h"
#include "game/core/levels/LevelsGeneratorAssets.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/scenes/CoroutineRunner.h"
#include "game/core/scenes/UpdateProvider.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/vibration/VibrationController.h"
#include "game/ui/EffectsFactory.h"
#include "game/ui/Loader.h"
#include "game/ui/UIFactory.h"

namespace lawn::test {

namespace fs = std::filesystem;

fs::path ContentDirectory() { return fs::path(LAWN_SOURCE_DIR) / "content"; }

// Members are constructed in the order of their declaration, and several take a reference to one
// declared above them, so moving a member can hand out a reference to something not yet built.
struct TestWorld::Parts {
    Parts()
        : database(data.Path()),
          saveFile(database),
          settings(database),
          storage(saveFile, settings),
          content(ContentDirectory()),
          gameEngine(std::make_unique<engine::Engine>()),
          loader(content),
          assets(loader) {
        // Runs after the members are constructed, since it needs both the engine's scene manager
        // and the loader.
        engine::InstallSceneBuilder(gameEngine->sceneManager(), loader);
        // As in the app: sprites and icons of the content are PNG textures.
        engine::RegisterRenderAssetLoaders(loader);
    }
    // The loader is declared below the engine and would be destroyed before it. The explicit reset
    // ends the engine, with its scenes, while the loader, storage and outside services still
    // exist.
    ~Parts() { gameEngine.reset(); }

    TempDirectory data;
    engine::Database database;
    engine::SaveFile saveFile;
    engine::SettingsStore settings;
    engine::ScopedStorage storage;
    // As in the app, outside services are installed; these never answer, so the SDK and analytics
    // stay starting unless a test drives them.
    engine::RecordingOutsideServices outside;
    // Keeps a reference to `outside`, which therefore has to be declared above it.
    engine::ScopedOutsideServices installedOutside{outside};
    engine::AssetDatabase content;
    std::unique_ptr<engine::Engine> gameEngine;
    engine::AssetLoader loader;
    engine::ScopedAssetLoader assets;
};

TestWorld::TestWorld() {
    // Registration comes before the engine is built, so the game's types are known by the time a
    // scene can hold them.
    RegisterGameTypes();
    parts = std::make_unique<Parts>();
}

// Defaulted here because the unique_ptr needs the complete Parts to delete it, and the header only
// declares that type.
TestWorld::~TestWorld() = default;

engine::Engine& TestWorld::Engine() { return *parts->gameEngine; }
engine::SaveFile& TestWorld::SaveFile() { return parts->saveFile; }

engine::Scene& TestWorld::CreateActiveScene(const std::string& name) {
    auto& scenes = parts->gameEngine->sceneManager();
    auto& scene = scenes.CreateScene(name);
    scenes.SetActiveScene(scene);
    return scene;
}

void AddGameComponentServices(engine::SceneObject& services) { AddGameComponentServicesExcept(services, {}); }

void AddGameComponentServicesExcept(engine::SceneObject& services, const std::vector<std::type_index>& except) {
    // An empty `except` leaves the loop without a match, so every type is wanted; that is how
    // AddGameComponentServices gets the full set.
    auto wanted = [&](std::type_index type) {
        for (auto skipped : except)
            if (skipped == type) return false;
        return true;
    };
    // The pointer argument carries nothing but its type, from which T is deduced. It is null and
    // is not dereferenced.
    auto add = [&]<class T>(T*) {
        if (wanted(typeid(T))) services.AddComponent<T>();
    };
    add(static_cast<CoroutineRunner*>(nullptr));
    add(static_cast<UpdateProvider*>(nullptr));
    add(static_cast<SaveLoadManager*>(nullptr));
    add(static_cast<GameManager*>(nullptr));
    add(static_cast<InputController*>(nullptr));
    add(static_cast<InputSlider*>(nullptr));
    add(static_cast<InputJoyStick*>(nullptr));
    add(static_cast<CurrencyManager*>(nullptr));
    add(static_cast<LevelsGeneratorAssets*>(nullptr));
    add(static_cast<VibrationController*>(nullptr));
    add(static_cast<EffectsFactory*>(nullptr));
    add(static_cast<UIFactory*>(nullptr));
    // The curtain needs child objects and references between components, so it is wired by hand.
    // Excluding the manager leaves out this whole subtree as well.
    if (wanted(typeid(LoadingCurtainManager))) {
        auto* curtainObject = services.CreateChild("Loading Curtain");
        auto* curtain = curtainObject->AddComponent<LoadingCurtain>();
        curtain->canvasGroup = curtainObject->AddComponent<engine::CanvasGroup>();
        auto* loaderObject = curtainObject->CreateChild("Loader");
        curtain->loader = loaderObject->AddComponent<Loader>();
        curtain->loader->rectTransform = &loaderObject->transform();
        services.AddComponent<LoadingCurtainManager>()->loadingCurtain = curtain;
    }
    add(static_cast<ZoomDetector*>(nullptr));
    // Switching sound off deactivates the object the manager sits on, so it gets a child of its
    // own and the other services stay active.
    if (wanted(typeid(SoundManager))) services.CreateChild("Sound")->AddComponent<SoundManager>();
}

ServicesHierarchy BuildServicesHierarchy(engine::Scene& scene, const ComponentServices& add) {
    ServicesHierarchy hierarchy;
    hierarchy.root = scene.CreateRoot("Bootstrapper");
    hierarchy.locator = hierarchy.root->AddComponent<ServicesLocator>();
    hierarchy.machine = hierarchy.root->AddComponent<GameStateMachine>();
    hierarchy.services = hierarchy.root->CreateChild("Services");
    // `add` must hold a callable; an empty std::function throws std::bad_function_call here.
    add(*hierarchy.services);
    return hierarchy;
}

}  // namespace lawn::test
