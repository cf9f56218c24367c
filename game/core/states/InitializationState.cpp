/*
 * Runs the start-up as a chain of callbacks. Enter prepares the services and launches four
 * start-ups, all of which report to TryToLoadMainScene; once all are ready, it requests the main
 * scene. From there the chain goes through the game factory, the missions and the map to the
 * restored upgrades, and ends by entering the intro or the level loop. Each link starts the next
 * only on completion, and the later callbacks run through failure.Run again, since they can arrive
 * after Enter has returned.
 */
#include "game/core/states/InitializationState.h"

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/IAnalyticsMediator.h"
#include "game/analytics/ISDKManager.h"
#include "game/city/CameraAgent.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/city/IPlayerController.h"
#include "game/city/LawnMowersDataProvider.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/factory/IGraphicsManager.h"
#include "game/core/factory/ILoadingCurtainManager.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/scenes/ISceneLoader.h"
#include "game/core/services/Injection.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/IntroState.h"
#include "game/core/states/LevelLoopState.h"
#include "game/core/states/Required.h"
#include "game/progression/IGlobalUpgradesManager.h"
#include "game/progression/IMissionsManager.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"

namespace lawn {

void InitializationState::DescribeType(engine::TypeBuilder<InitializationState>& type) {
    DescribeConstruct(type, &InitializationState::Construct);
}

void InitializationState::Construct(
    GameStateMachine* gameStateMachine, ICameraManager* cameraManager, IInputController* inputController,
    IUIFactory* uiFactory, IEffectsFactory* effectsFactory, ILoadingCurtainManager* loadingCurtainManager,
    IGraphicsManager* graphicsManager, ISDKManager* sdkManager, ISceneLoader* sceneLoader,
    ServicesLocator* servicesLocator, IConfigsProvider* configsProvider, IGameFactory* gameFactory,
    ICurrencyManager* currencyManager, IPlayerProgressManager* playerProgressManager,
    IMissionsManager* missionsManager, IAnalyticsMediator* analyticsMediator, ICoroutineRunner* coroutineRunner,
    IPlayerController* playerController, IGlobalUpgradesManager* globalUpgradesManager,
    LawnMowersDataProvider* lawnMowersDataProvider) {
    // Only stores the services; their own initialization waits for Enter.
    this->gameStateMachine = gameStateMachine;
    this->cameraManager = cameraManager;
    this->inputController = inputController;
    this->uiFactory = uiFactory;
    this->effectsFactory = effectsFactory;
    this->loadingCurtainManager = loadingCurtainManager;
    this->graphicsManager = graphicsManager;
    this->sdkManager = sdkManager;
    this->sceneLoader = sceneLoader;
    this->servicesLocator = servicesLocator;
    this->configsProvider = configsProvider;
    this->gameFactory = gameFactory;
    this->currencyManager = currencyManager;
    this->playerProgressManager = playerProgressManager;
    this->missionsManager = missionsManager;
    this->analyticsMediator = analyticsMediator;
    this->coroutineRunner = coroutineRunner;
    this->playerController = playerController;
    this->globalUpgradesManager = globalUpgradesManager;
    this->lawnMowersDataProvider = lawnMowersDataProvider;
}

// Entered from the completion of a scene load, which has no caller that could catch an error.
void InitializationState::Enter() {
    // Cleared before any start-up begins, since one may complete inside its Initialize call and
    // open the gate at once; clearing it later would let a second load through.
    mainSceneRequested = false;
    failure.Run([this] { PrepareAndStartup(); });
}

void InitializationState::PrepareAndStartup() {
    loadingCurtainManager->Show();
    // Comes before InitializeAreasData, which reads the map configuration.
    configsProvider->LoadConfigsNow();
    globalUpgradesManager->InitializeGlobalUpgradesData();
    InitializeAreasData();
    // Needs a scene with an active CameraAgent already loaded; otherwise FindMainCamera throws and
    // none of the start-ups below begins.
    cameraManager->Initialize(&FindMainCamera());
    currencyManager->Initialize();
    graphicsManager->SetQuality();
    playerController->Disable();
    playerController->Initialize();
    inputController->Initialize();
    // Interface input stays off for the whole start-up, until Exit turns it on again.
    inputController->DisableEventSystem();
    // The four start-ups share one callback and may finish in any order. If analytics is last, the
    // three earlier reports return at the gate's test and the fourth requests the scene.
    effectsFactory->Initialize([this] { TryToLoadMainScene(); });
    uiFactory->Initialize([this] { TryToLoadMainScene(); });
    sdkManager->Initialize([this] { TryToLoadMainScene(); });
    analyticsMediator->Initialize([this] { TryToLoadMainScene(); });
}

// Undoes the DisableEventSystem of the preparation; the machine calls this on the switch to the
// intro or the level loop.
void InitializationState::Exit() { inputController->EnableEventSystem(); }

// Every configured area gets a save entry, new ones locked, appended in config order.
void InitializationState::InitializeAreasData() {
    auto& areas = Required(Required(playerProgressManager->PlayerProgress(), "The save record").Areas.get(),
                           "The save record's areas");
    // Runs on each visit, so areas added to the configuration later also reach an existing save
    // record.
    for (auto& area : configsProvider->GetConfig<MapConfig>()->Configs) areas.TryInitializeAreaData(area.Id);
}

// The main camera is the first active CameraAgent of the loaded scenes.
CameraAgent& InitializationState::FindMainCamera() {
    // Scenes are searched in the order they are listed, then their roots in order, and the first
    // match wins.
    for (auto* scene : engine::Engine::Current().sceneManager().LoadedScenes())
        for (auto* root : scene->Roots())
            if (auto* camera = root->GetComponentInChildren<CameraAgent>()) return *camera;
    throw engine::InvalidOperationError("There is no main camera: no active CameraAgent in the loaded scenes");
}

void InitializationState::TryToLoadMainScene() {
    // The UI counts as ready once its object exists; the other three have a flag. WaitingFor
    // repeats these tests, so a new start-up must be added to both.
    if (!sdkManager->IsReady() || !uiFactory->UI() || !effectsFactory->IsReady() || !analyticsMediator->IsReady())
        return;
    if (mainSceneRequested) return;
    // Set before the load starts, so that a report arriving during the call can't request the
    // scene twice.
    mainSceneRequested = true;
    // This completion may come long after the failure.Run in Enter has ended, so it needs its own.
    sceneLoader->LoadMainSceneAsync(nullptr, [this] { failure.Run([this] { OnMainSceneLoaded(); }); });
}

std::vector<std::string> InitializationState::WaitingFor() const {
    // An opened gate waits for nothing, whatever the start-ups report afterwards.
    if (mainSceneRequested) return {};
    std::vector<std::string> waiting;
    if (!sdkManager->IsReady()) waiting.emplace_back("SDK");
    if (!uiFactory->UI()) waiting.emplace_back("UI");
    if (!effectsFactory->IsReady()) waiting.emplace_back("effects");
    if (!analyticsMediator->IsReady()) waiting.emplace_back("analytics");
    return waiting;
}

void InitializationState::OnMainSceneLoaded() {
    // The map is only asked for in the callback, once the factory has finished.
    gameFactory->Initialize([this] { failure.Run([this] { OnGameFactoryInitialized(); }); });
}

void InitializationState::OnGameFactoryInitialized() {
    missionsManager->Initialize();
    auto* map = gameFactory->Map();
    if (!map) throw engine::InvalidOperationError("The city template has no Map component");
    // The map's initialization is a coroutine and needs the runner to advance it; the chain goes
    // on when it calls back.
    coroutineRunner->StartCoroutine(map->Initialize([this] { failure.Run([this] { OnMapInitialized(); }); }));
}

void InitializationState::OnMapInitialized() {
    // Mower data and bought upgrades wait for the finished map, and both are in place before the
    // next state is entered.
    lawnMowersDataProvider->Initialize();
    globalUpgradesManager->RestoreBoughtUpgrades();
    LoadLevelLoopState();
}

void InitializationState::LoadLevelLoopState() {
    // On a first run the loading curtain is still up when the intro is entered; only the other
    // branch hides it here.
    if (!Required(playerProgressManager->PlayerProgress(), "The save record").IsIntroPlayed) {
        gameStateMachine->Enter<IntroState>();
    } else {
        loadingCurtainManager->Hide();
        // The switch calls this state's Exit first, so the event system is on again before the
        // level loop's Enter runs.
        gameStateMachine->Enter<LevelLoopState>();
    }
}

}  // namespace lawn
