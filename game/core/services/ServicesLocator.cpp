/*
 * Builds the table of game services, keyed by type, and takes them through injection, loading and
 * saving. Initialize registers the services, stops if component services are missing, injects into
 * each entry and then loads the saveable ones. ServicesInjector comes back through the static
 * instance and GetService to fetch Construct arguments. Services made here are held in
 * ownedServices, and the destructor releases them in reverse order.
 */
#include "game/core/services/ServicesLocator.h"

#include <string>

#include "engine/core/Errors.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/OrvaneManager.h"
#include "game/city/CameraManager.h"
#include "game/city/IInputController.h"
#include "game/city/IInputJoyStick.h"
#include "game/city/IInputSlider.h"
#include "game/city/IZoomDetector.h"
#include "game/city/LawnMowersDataProvider.h"
#include "game/city/PlayerController.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/configs/ConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/GameFactory.h"
#include "game/core/factory/GraphicsManager.h"
#include "game/core/factory/IGameManager.h"
#include "game/core/factory/ILoadingCurtainManager.h"
#include "game/core/levels/ILevelsGenerator.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgressManager.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/scenes/IUpdateProvider.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/services/ISaveable.h"
#include "game/core/services/ServicesInjector.h"
#include "game/core/services/TypeName.h"
#include "game/core/sound/ISoundManager.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/time/TimeController.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/progression/BoostersesManager.h"
#include "game/progression/GlobalUpgradesManager.h"
#include "game/progression/IndicatorsProvider.h"
#include "game/progression/MissionsManager.h"
#include "game/tutorials/TutorialsManager.h"
#include "game/ui/FlyingItemsSpawner.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

ServicesLocator* ServicesLocator::instance = nullptr;

void ServicesLocator::DescribeType(engine::TypeBuilder<ServicesLocator>& type) {
    type.Base<engine::Component>().Factory();
}

ServicesLocator::~ServicesLocator() {
    // The check keeps a locator that is not the current one from clearing the pointer to the one
    // that is.
    if (instance == this) instance = nullptr;
    // Later services may hold on to earlier ones until they go.
    while (!ownedServices.empty()) ownedServices.pop_back();
}

void ServicesLocator::Initialize(GameStateMachine* gameStateMachine) {
    this->gameStateMachine = gameStateMachine;
    instance = this;  // injection reads the static instance while the services are registered
    // Starting from empty tables lets Initialize run again; leftover keys would make Add throw on
    // the first repeated type.
    services.clear();
    ownedServices.clear();
    missingComponentServices.clear();
    RegisterServices();
    // Checked only after the full registration, so one error names all the gaps: with A and B
    // missing the message ends in "services A, B", with A alone in "service A".
    if (!missingComponentServices.empty()) {
        std::string names;
        for (auto type : missingComponentServices) names += (names.empty() ? "" : ", ") + TypeDisplayName(type);
        throw engine::InvalidOperationError("Bootstrap hierarchy is missing the active component service" +
                                            std::string(missingComponentServices.size() > 1 ? "s " : " ") + names);
    }
    // Injection needs the complete table, since a Construct may ask for a service registered later
    // in the list. Loading follows so that Load can already use the injected services.
    TryToInjectParametersForEachService();
    LoadAllServicesData();
}

// The first type is the key that a Construct parameter has to match exactly: SceneLoader is found
// as ISceneLoader, not under its own name.
void ServicesLocator::RegisterServices() {
    RegisterComponentService<ServicesLocator>();
    // The state machine is not looked up but comes from the bootstrapper through Initialize.
    RegisterService<GameStateMachine>(gameStateMachine);
    RegisterComponentService<ICoroutineRunner>();
    RegisterComponentService<IUpdateProvider>();
    CreateService<ISceneLoader, SceneLoader>();
    RegisterComponentService<SaveLoadManager>();
    CreateService<IPlayerProgressManager, PlayerProgressManager>();
    RegisterComponentService<IGameManager>();
    CreateService<IGraphicsManager, GraphicsManager>();
    RegisterComponentService<IInputController>();
    RegisterComponentService<IInputSlider>();
    CreateService<ICameraManager, CameraManager>();
    RegisterComponentService<IInputJoyStick>();
    RegisterComponentService<ICurrencyManager>();
    CreateService<IAssetsProvider, AssetsProvider>();
    RegisterComponentService<ILevelsGenerator>();
    RegisterComponentService<IVibrationController>();
    RegisterComponentService<ISoundManager>();
    RegisterComponentService<IEffectsFactory>();
    RegisterComponentService<IUIFactory>();
    CreateService<ISDKManager, OrvaneManager>();
    RegisterComponentService<ILoadingCurtainManager>();
    CreateService<ITutorialsManager, TutorialsManager>();
    CreateService<IConfigsProvider, ConfigsProvider>();
    CreateService<IGameFactory, GameFactory>();
    CreateService<IIndicatorsProvider, IndicatorsProvider>();
    CreateService<IMissionsManager, MissionsManager>();
    CreateService<ITimeController, TimeController>();
    CreateService<IAnalyticsMediator, AnalyticsMediator>();
    CreateService<IPlayerController, PlayerController>();
    CreateService<IFlyingItemsSpawner, FlyingItemsSpawner>();
    RegisterComponentService<IZoomDetector>();
    CreateService<IGlobalUpgradesManager, GlobalUpgradesManager>();
    // Key and implementation are the same class here, so consumers ask for the concrete type.
    CreateService<LawnMowersDataProvider, LawnMowersDataProvider>();
    CreateService<IBoostersManager, BoostersesManager>();
}

// try_emplace leaves an existing entry untouched, so a duplicate key throws and the first service
// stays registered.
void ServicesLocator::Add(std::type_index serviceType, IService* service) {
    if (!services.try_emplace(serviceType, service).second)
        throw engine::ArgumentError("An item with the same key has already been added. Key: " +
                                    TypeDisplayName(serviceType));
}

// An unknown type throws, while a key registered with an empty service returns nullptr, so a null
// result does not mean the key is absent.
IService* ServicesLocator::GetService(std::type_index serviceType) const {
    auto it = services.find(serviceType);
    if (it == services.end())
        throw engine::KeyNotFoundError("The given key '" + TypeDisplayName(serviceType) +
                                       "' was not present in the dictionary.");
    return it->second;
}

// Copies the pointers so that callers can run service code without iterating the live table, which
// that code might change. There is one element per key, so a service under two types would appear
// twice.
std::vector<IService*> ServicesLocator::Snapshot() const {
    std::vector<IService*> entries;
    entries.reserve(services.size());
    for (auto& [type, service] : services) entries.push_back(service);
    return entries;
}

std::vector<std::type_index> ServicesLocator::ServiceTypes() const {
    std::vector<std::type_index> types;
    types.reserve(services.size());
    for (auto& [type, service] : services) types.push_back(type);
    return types;
}

// ClassHierarchy reaches the Construct of base classes as well. An entry registered empty makes
// this throw, because the injector rejects a null reference in that mode.
void ServicesLocator::TryToInjectParametersForEachService() {
    for (auto* service : Snapshot()) ServicesInjector::Inject(service, InjectionMethod::ClassHierarchy);
}

void ServicesLocator::LoadAllServicesData() {
    // Services that are not ISaveable fail the cast and are passed over, as are empty entries.
    for (auto* service : Snapshot())
        if (auto* saveable = dynamic_cast<ISaveable*>(service)) saveable->Load();
}

// The progress manager is set aside during the loop and saved last, so changes the other saves
// make to the progress are still written. If a Save throws, the remaining services and the
// progress manager are not saved.
void ServicesLocator::SaveAllServicesData() {
    IPlayerProgressManager* progressManager = nullptr;
    for (auto* service : Snapshot()) {
        if (auto* manager = dynamic_cast<IPlayerProgressManager*>(service)) {
            progressManager = manager;
            // Skips the general branch, which could otherwise save the progress manager a second
            // time.
            continue;
        }
        if (auto* saveable = dynamic_cast<ISaveable*>(service)) saveable->Save();
    }
    if (progressManager) progressManager->Save();
}

}  // namespace lawn
