#pragma once
// Prepares every service, starts the four asynchronous start-ups (effects, UI, publisher SDK,
// analytics), and once all four are ready loads "Main" and starts the city; then moves on to the
// intro on a first run, else to play.
//
// The start-up gate loads "Main" once per visit: a readiness report arriving after the gate has
// opened (an SDK may announce itself more than once) is ignored.
#include <string>
#include <vector>

#include "engine/types/TypeRegistry.h"
#include "game/core/states/IState.h"
#include "game/core/states/StartupFailure.h"

namespace lawn {

class GameStateMachine;
class ICameraManager;
class IInputController;
class IUIFactory;
class IEffectsFactory;
class ILoadingCurtainManager;
class IGraphicsManager;
class ISDKManager;
class ISceneLoader;
class ServicesLocator;
class IConfigsProvider;
class IGameFactory;
class ICurrencyManager;
class IPlayerProgressManager;
class IMissionsManager;
class IAnalyticsMediator;
class ICoroutineRunner;
class IPlayerController;
class IGlobalUpgradesManager;
class LawnMowersDataProvider;
class CameraAgent;

class InitializationState : public IState {
public:
    static void DescribeType(engine::TypeBuilder<InitializationState>& type);

    void Enter() override;
    void Exit() override;

    // The start-up gate; each of the four start-ups calls it when it completes.
    void TryToLoadMainScene();
    // The start-ups the gate still waits for, in the order it tests them; empty once it opened.
    std::vector<std::string> WaitingFor() const;
    bool IsMainSceneRequested() const { return mainSceneRequested; }
    // An error of a start-up step, which no caller could catch.
    const StartupFailure& Failure() const { return failure; }

private:
    void Construct(GameStateMachine* gameStateMachine, ICameraManager* cameraManager,
                   IInputController* inputController, IUIFactory* uiFactory, IEffectsFactory* effectsFactory,
                   ILoadingCurtainManager* loadingCurtainManager, IGraphicsManager* graphicsManager,
                   ISDKManager* sdkManager, ISceneLoader* sceneLoader, ServicesLocator* servicesLocator,
                   IConfigsProvider* configsProvider, IGameFactory* gameFactory, ICurrencyManager* currencyManager,
                   IPlayerProgressManager* playerProgressManager, IMissionsManager* missionsManager,
                   IAnalyticsMediator* analyticsMediator, ICoroutineRunner* coroutineRunner,
                   IPlayerController* playerController, IGlobalUpgradesManager* globalUpgradesManager,
                   LawnMowersDataProvider* lawnMowersDataProvider);

    void PrepareAndStartup();
    void InitializeAreasData();
    static CameraAgent& FindMainCamera();
    void OnMainSceneLoaded();
    void OnGameFactoryInitialized();
    void OnMapInitialized();
    void LoadLevelLoopState();

    GameStateMachine* gameStateMachine = nullptr;
    ICameraManager* cameraManager = nullptr;
    IInputController* inputController = nullptr;
    IUIFactory* uiFactory = nullptr;
    IEffectsFactory* effectsFactory = nullptr;
    ILoadingCurtainManager* loadingCurtainManager = nullptr;
    IGraphicsManager* graphicsManager = nullptr;
    ISDKManager* sdkManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    ServicesLocator* servicesLocator = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    IGameFactory* gameFactory = nullptr;
    ICurrencyManager* currencyManager = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IMissionsManager* missionsManager = nullptr;
    IAnalyticsMediator* analyticsMediator = nullptr;
    ICoroutineRunner* coroutineRunner = nullptr;
    IPlayerController* playerController = nullptr;
    IGlobalUpgradesManager* globalUpgradesManager = nullptr;
    LawnMowersDataProvider* lawnMowersDataProvider = nullptr;

    bool mainSceneRequested = false;
    StartupFailure failure;
};

}  // namespace lawn
