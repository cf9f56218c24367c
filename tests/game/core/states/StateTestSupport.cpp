/*
 * Supplies the parts of the state-test fakes that need the engine and the full window types.
 * BuildHierarchyWithFakes describes the two fake components, builds the services hierarchy with
 * them in place of the real ones, then adds the camera. The UI windows are not part of that step:
 * a test calls BuildUI once the scene they belong in is active. The scene lookups go through
 * Engine::Current(), so a current engine has to exist by then.
 */
#include "tests/game/core/states/StateTestSupport.h"

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/city/CameraAgent.h"
#include "game/core/factory/LoadingCurtainManager.h"
#include "game/ui/CompletedWindow.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/HUD.h"
#include "game/ui/LevelLoadingWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UIFactory.h"

namespace lawn::test {

void FakeUIFactory::DescribeType(engine::TypeBuilder<FakeUIFactory>& type) { type.Base<engine::Component>(); }

void FakeUIFactory::Initialize(std::function<void()> onComplete) {
    Record("ui.Initialize");
    // Kept and not called, so the caller stays waiting until the test runs initializeCompletion.
    initializeCompletion = std::move(onComplete);
}

void FakeUIFactory::SpawnIntroSceneUI(std::function<void()> onComplete) {
    Record("ui.SpawnIntroSceneUI");
    spawnIntroCompletion = std::move(onComplete);
}

void FakeUIFactory::BuildUI() {
    // The scene is looked up at call time, so the windows land in whichever scene is active then.
    // A second call builds another root and points ui at it, leaving the first root in place.
    auto& scene = engine::Engine::Current().sceneManager().GetActiveScene();
    auto* root = scene.CreateRoot("UI");
    ui = root->AddComponent<lawn::UI>();
    ui->HUD = root->CreateChild("HUD")->AddComponent<lawn::HUD>();
    ui->CompletedWindow = root->CreateChild("Completed")->AddComponent<lawn::CompletedWindow>();
    ui->GameOverWindow = root->CreateChild("GameOver")->AddComponent<lawn::GameOverWindow>();
    ui->LevelLoadingWindow = root->CreateChild("LevelLoading")->AddComponent<lawn::LevelLoadingWindow>();
}

void FakeCurtain::DescribeType(engine::TypeBuilder<FakeCurtain>& type) { type.Base<engine::Component>(); }

FakeConfigs::FakeConfigs(CallLog& log) : Recorder(log) {
    mapConfig.Configs = {AreaConfig{AreaId::Area1, "Area 1"}, AreaConfig{AreaId::Area2, "Area 2"}};
}

IConfig* FakeConfigs::GetConfig(std::type_index configType) const {
    // The cast is needed because this const method must hand out a mutable pointer. Callers share
    // the one mapConfig, so a change made through the pointer is seen by later calls.
    if (configType == typeid(MapConfig)) return const_cast<MapConfig*>(&mapConfig);
    throw engine::KeyNotFoundError("no such config");
}

engine::Scene& FakeSceneLoader::GetActiveScene() const {
    return engine::Engine::Current().sceneManager().GetActiveScene();
}

void RegisterStateFakes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<FakeUIFactory>("TestFakeUIFactory");
    types.Describe<FakeCurtain>("TestFakeCurtain");
}

ServicesHierarchy BuildHierarchyWithFakes(engine::Scene& scene, CallLog& log) {
    RegisterStateFakes();
    auto hierarchy = BuildServicesHierarchy(scene, [&](engine::SceneObject& services) {
        // The exclusion list and the two additions belong together: each type left out here is
        // replaced by a fake below.
        AddGameComponentServicesExcept(services, {typeid(UIFactory), typeid(LoadingCurtainManager)});
        services.AddComponent<FakeUIFactory>()->log = &log;
        services.AddComponent<FakeCurtain>()->log = &log;
    });
    scene.CreateRoot("Main Camera")->AddComponent<CameraAgent>();
    return hierarchy;
}

}  // namespace lawn::test
