/*
 * Enters the game's classes, together with the engine's own kinds, in one shared type registry,
 * each game class under a text name. RegisterGameTypes is the way in and runs the whole sequence.
 * Five local helpers describe classes straight on the registry reference they are handed, while
 * the other families sit behind functions that take no argument. Creation by name and injection
 * both draw on these entries, so the sequence has to finish before scene or template data is
 * loaded or a game class is injected.
 */
#include "game/GameTypes.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/types/EngineTypes.h"
#include "engine/vcam/VcamTypes.h"
#include "engine/types/TypeRegistry.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/analytics/OrvaneManager.h"
#include "game/city/CameraAgent.h"
#include "game/city/CameraManager.h"
#include "game/city/CameraTargetMover.h"
#include "game/city/InputController.h"
#include "game/city/InputJoyStick.h"
#include "game/city/InputSlider.h"
#include "game/city/LawnMowersDataProvider.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/PlayerController.h"
#include "game/city/VirtualCamera.h"
#include "game/city/ZoomDetector.h"
#include "game/city/buildings/BuildingTypes.h"
#include "game/city/characters/CharacterTypes.h"
#include "game/city/grass/GrassTypes.h"
#include "game/city/map/MapTypes.h"
#include "game/city/mowers/MowerTypes.h"
#include "game/core/currencies/CurrencyManager.h"
#include "game/core/levels/Level.h"
#include "game/core/levels/LevelsGeneratorAssets.h"
#include "game/core/scenes/CoroutineRunner.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UpdateProvider.h"
#include "game/core/services/Bootstrapper.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/BootstrapState.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/InitializationState.h"
#include "game/core/states/IntroState.h"
#include "game/core/states/LevelCompletedState.h"
#include "game/core/states/LevelFailedState.h"
#include "game/core/states/LevelLoadingState.h"
#include "game/core/states/LevelLoopState.h"
#include "game/progression/BoostersesManager.h"
#include "game/progression/GlobalUpgradesManager.h"
#include "game/progression/IndicatorsProvider.h"
#include "game/progression/MissionsManager.h"
#include "game/progression/globalupgrades/GlobalUpgradeTypes.h"
#include "game/tutorials/TutorialsManager.h"
#include "game/ui/CompletedWindow.h"
#include "game/ui/EffectsFactory.h"
#include "game/ui/FlyingItemsSpawner.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/HUD.h"
#include "game/ui/IntroSceneUI.h"
#include "game/ui/LevelLoadingWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UIFactory.h"
#include "game/ui/UIWindow.h"
#include "game/ui/effects/EffectsTypes.h"
#include "game/ui/flying/FlyingTypes.h"
#include "game/ui/showhide/ShowHideTypes.h"
#include "game/progression/missions/MissionTypes.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopupTypes.h"
#include "game/ui/attract/AttractTypes.h"
#include "game/tutorials/TutorialTypes.h"
#include "game/progression/boosters/BoosterTypes.h"
#include "game/progression/choices/ChoiceTypes.h"
#include "game/city/owners/OwnerTypes.h"
#include "game/core/timers/TimerTypes.h"
#include "game/core/utils/UtilsTypes.h"
#include "game/core/scene/SceneTypes.h"
#include "game/city/painter/PainterTypes.h"
#include "game/ui/windows/WindowTypes.h"
#include "game/ui/popups/PopupTypes.h"
#include "game/ui/buttons/ButtonTypes.h"
#include "game/ui/counters/CounterTypes.h"
#include "game/ui/hud/HudTypes.h"
#include "game/ui/particles/ParticleTypes.h"
#include "game/ui/views/ViewTypes.h"
#include "game/ui/layout/LayoutTypes.h"
#include "game/ui/results/ResultTypes.h"
#include "game/ui/results/LevelResultTypes.h"
#include "game/progression/playerupgrades/PlayerUpgradesTypes.h"
#include "game/progression/idle/IdleTypes.h"
#include "game/ui/debug/DebugTypes.h"

namespace lawn {

// The core services' own table.
void RegisterCoreServiceTypes();

namespace {

// Each state listed has a line of its own beside the state machine's, so a new state needs a line
// here and its header included above.
void RegisterStartupTypes(engine::TypeRegistry& types) {
    // The string is the key that data uses, and nothing ties it to the template argument:
    // Describe<Bootstrapper>("Bootstrap") would still compile, and a lookup of "Bootstrapper"
    // would then miss. When a class is renamed, the string has to stay as existing data spells it.
    types.Describe<Bootstrapper>("Bootstrapper");
    types.Describe<ServicesLocator>("ServicesLocator");
    types.Describe<GameStateMachine>("GameStateMachine");
    types.Describe<BootstrapState>("BootstrapState");
    types.Describe<InitializationState>("InitializationState");
    types.Describe<IntroState>("IntroState");
    types.Describe<LevelLoopState>("LevelLoopState");
    types.Describe<LevelCompletedState>("LevelCompletedState");
    types.Describe<LevelFailedState>("LevelFailedState");
    types.Describe<LevelLoadingState>("LevelLoadingState");
    types.Describe<SceneLoader>("SceneLoader");
    types.Describe<CoroutineRunner>("CoroutineRunner");
    types.Describe<UpdateProvider>("UpdateProvider");
    types.Describe<CurrencyManager>("CurrencyManager");
    types.Describe<Level>("Level");
    types.Describe<LevelsGeneratorAssets>("LevelsGeneratorAssets");
}

void RegisterCityTypes(engine::TypeRegistry& types) {
    // The camera rig's scenes and templates hold engine cameras, brains and bodies.
    engine::RegisterVcamTypes();
    // RegisterGameTypes does not name the camera and physics families itself, so splitting up this
    // helper means carrying both calls along.
    engine::RegisterPhysicsTypes();
    types.Describe<CameraAgent>("CameraAgent");
    types.Describe<CameraManager>("CameraManager");
    types.Describe<VirtualCamera>("VirtualCamera");
    types.Describe<CameraTargetMover>("CameraTargetMover");
    types.Describe<InputController>("InputController");
    types.Describe<InputSlider>("InputSlider");
    types.Describe<InputJoyStick>("InputJoyStick");
    types.Describe<ZoomDetector>("ZoomDetector");
    types.Describe<PlayerController>("PlayerController");
    types.Describe<LawnMowersDataProvider>("LawnMowersDataProvider");
    types.Describe<Map>("Map");
    types.Describe<MapConfig>("MapConfig");
}

// Holds only the top-level provider and managers. Missions, boosters, choices, idle classes and
// both kinds of upgrades have register functions of their own, and a new class of those kinds
// belongs there.
void RegisterProgressionTypes(engine::TypeRegistry& types) {
    types.Describe<IndicatorsProvider>("IndicatorsProvider");
    types.Describe<MissionsManager>("MissionsManager");
    types.Describe<GlobalUpgradesManager>("GlobalUpgradesManager");
    types.Describe<BoostersesManager>("BoostersesManager");
}

// Takes classes whose headers lie directly in game/ui. Those in subfolders, such as windows,
// popups and buttons, are entered by separate functions later in the sequence.
void RegisterUITypes(engine::TypeRegistry& types) {
    types.Describe<UI>("UI");
    types.Describe<UIWindow>("UIWindow");
    types.Describe<HUD>("HUD");
    types.Describe<CompletedWindow>("CompletedWindow");
    types.Describe<GameOverWindow>("GameOverWindow");
    types.Describe<LevelLoadingWindow>("LevelLoadingWindow");
    types.Describe<IntroSceneUI>("IntroSceneUI");
    types.Describe<UIFactory>("UIFactory");
    types.Describe<EffectsFactory>("EffectsFactory");
    types.Describe<FlyingItemsSpawner>("FlyingItemsSpawner");
}

void RegisterTutorialAndAnalyticsTypes(engine::TypeRegistry& types) {
    types.Describe<TutorialsManager>("TutorialsManager");
    types.Describe<AnalyticsMediator>("AnalyticsMediator");
    types.Describe<OrvaneManager>("OrvaneManager");
}

}  // namespace

// There is no guard in this body: a second call runs every step again. That it does no harm rests
// on Describe and on each function called here, so any registration added must tolerate being run
// twice.
void RegisterGameTypes() {
    engine::RegisterEngineTypes();
    // Declared by hand near the top of this file, outside the unnamed namespace so that it links
    // to the definition elsewhere. If the definition's parameters change, that declaration has to
    // follow, or the mismatch appears only at link time.
    RegisterCoreServiceTypes();
    // The reference matters: plain auto would ask for a copy, and the local helpers would then
    // fill that copy and not the shared registry.
    auto& types = engine::TypeRegistry::Instance();
    RegisterStartupTypes(types);
    RegisterCityTypes(types);
    RegisterGrassTypes();
    RegisterMapTypes();
    RegisterCharacterTypes();
    RegisterBuildingTypes();
    RegisterMowerTypes();
    RegisterOwnerTypes();
    RegisterProgressionTypes(types);
    RegisterGlobalUpgradeTypes();
    RegisterMissionTypes();
    RegisterGlobalUpgradesPopupTypes();
    RegisterAttractTypes();
    RegisterBoosterTypes();
    RegisterChoiceTypes();
    RegisterTimerTypes();
    RegisterUtilsTypes();
    RegisterSceneTypes();
    RegisterPainterTypes();
    RegisterUITypes(types);
    RegisterShowHideTypes();
    RegisterWindowTypes();
    RegisterPopupTypes();
    RegisterButtonTypes();
    RegisterCounterTypes();
    RegisterHudTypes();
    RegisterViewTypes();
    RegisterLayoutTypes();
    RegisterResultTypes();
    RegisterLevelResultTypes();
    RegisterAttractableParticleTypes();
    RegisterEffectsTypes();
    RegisterFlyingTypes();
    RegisterTutorialAndAnalyticsTypes(types);
    RegisterTutorialTypes();
    // Adds the config and the service wrappers; the mediator itself was described two calls
    // earlier. The wrappers receive their services through the Construct of their base class, so
    // this has to run before AnalyticsMediator::Initialize injects them.
    RegisterAnalyticsTypes();
    RegisterPlayerUpgradesTypes();
    RegisterIdleTypes();
    RegisterDebugTypes();
}

}  // namespace lawn
