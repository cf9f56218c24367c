/*
 * Lets a test play the part of the services around a game state and decide when their asynchronous
 * work ends. Recorded calls go as "service.Method" texts into one CallLog that the test owns, so
 * the order across services can be compared as a single list. Methods that take a completion
 * callback mostly store it, and nothing goes on until the test fires it. Methods that matter
 * little to these tests do nothing or answer null or false without leaving an entry, so a missing
 * entry does not prove that such a method was not called.
 */
#pragma once
// Recording fakes for the services the game states drive, and the bootstrap hierarchy with the
// UI factory and the loading curtain replaced by two of them (the states find those two through
// the locator; the rest they get from the real services).
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Errors.h"
#include "engine/object/Component.h"
#include "engine/routine/Task.h"
#include "game/analytics/IAnalyticsMediator.h"
#include "game/analytics/ISDKManager.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "tests/game/city/input/InputControllerStub.h"
#include "game/city/IPlayerController.h"
#include "game/city/MapConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/factory/IGraphicsManager.h"
#include "game/core/factory/ILoadingCurtainManager.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ISceneLoader.h"
#include "game/progression/IGlobalUpgradesManager.h"
#include "game/progression/IMissionsManager.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/IUIFactory.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/core/currencies/MockCurrencyManager.h"

namespace lawn::test {

using CallLog = std::vector<std::string>;

// Keeps a plain pointer to the caller's log, which must outlive the recorder. Record can be const
// because it changes the log behind the pointer, not the recorder, so const methods of the fakes
// may record too.
class Recorder {
public:
    explicit Recorder(CallLog& log) : log(&log) {}
    void Record(const std::string& call) const { log->push_back(call); }

private:
    CallLog* log;
};

// A start-up that completes when the test says so.
template <class Interface>
class FakeStartup : public Interface, public Recorder {
public:
    FakeStartup(CallLog& log, std::string name) : Recorder(log), name(std::move(name)) {}
    bool IsReady() const override { return ready; }
    void Initialize(std::function<void()> onInitialized) override {
        Record(name + ".Initialize");
        // Only the newest callback is kept, and ready stays as it was: a test that enters a second
        // state has to reset the flag itself.
        completion = std::move(onInitialized);
    }
    // Marks itself ready just before it reports, as the real ones do.
    void Complete() {
        // The order matters because the callback asks IsReady again. With the flag set afterwards,
        // the last start-up to complete would still count as missing and the gate would stay shut.
        // Before Initialize there is no callback, and only the flag changes.
        ready = true;
        if (completion) completion();
    }
    bool ready = false;
    // Not cleared when it is fired, so calling Complete twice reports twice; the tests use this to
    // imitate a repeated ready signal.
    std::function<void()> completion;
    std::string name;
};
using FakeSDK = FakeStartup<ISDKManager>;
class FakeAnalytics : public FakeStartup<IAnalyticsMediator> {
public:
    using FakeStartup::FakeStartup;
    void SendProgressionEvent(EventProgressionType, EventLevelType, AreaId) override {}
    void SendWorkerUnpackedEvent(BuildingId) override {}
    void SendBuildingUpgradedEvent(BuildingId) override {}
    void SendGlobalUpgradeBoughtEvent(GlobalUpgradeId) override {}
    // The start-up tests send nothing that waits.
    void WhenReady(std::function<void()>) override {}
};
class FakeEffects : public FakeStartup<IEffectsFactory> {
public:
    using FakeStartup::FakeStartup;
    // Throws from the call itself instead of returning a failed task, so an unexpected request for
    // an effect shows up where it is made.
    engine::Task<ParticlesEffect*> GetEffect(EffectsId) override {
        throw engine::NotImplementedError("the start-up tests play no effect");
    }
};

// Unlike the Recorder-based fakes this is a component, added to an object without constructor
// arguments. Its log therefore starts as null and is set afterwards; calls made before that are
// dropped silently.
class FakeUIFactory : public engine::Component, public IUIFactory {
public:
    static void DescribeType(engine::TypeBuilder<FakeUIFactory>& type);
    // The return type is written with its namespace because inside this class the plain name UI
    // means the method. The same goes for IntroSceneUI here and for Map and PlayerProgress in the
    // fakes below.
    lawn::UI* UI() const override { return ui; }
    lawn::IntroSceneUI* IntroSceneUI() const override { return intro; }
    void Initialize(std::function<void()> onComplete) override;
    void SpawnIntroSceneUI(std::function<void()> onComplete) override;
    void DestroyIntroSceneUI() override { Record("ui.DestroyIntroSceneUI"); }
    lawn::TutorialViewMask* TutorialMask() const override { return nullptr; }
    lawn::TutorialViewTap* TutorialTap() const override { return nullptr; }
    lawn::TutorialViewZoom* TutorialZoom() const override { return nullptr; }
    lawn::TutorialViewMove* TutorialMove() const override { return nullptr; }
    // The tutorial spawners drop their callbacks without firing them, so code that waits for a
    // tutorial view does not go on under this fake.
    void SpawnTutorialMask(std::function<void()>) override {}
    void DestroyTutorialMask() override {}
    void SpawnTutorialTap(std::function<void()>) override {}
    void DestroyTutorialTap() override {}
    void SpawnTutorialMove(std::function<void()>) override {}
    void DestroyTutorialMove() override {}
    void SpawnTutorialZoom(std::function<void()>) override {}
    void DestroyTutorialZoom() override {}
    // The UI root with its four windows, under a new root of the active scene.
    void BuildUI();
    void Record(const std::string& call) const {
        if (log) log->push_back(call);
    }

    CallLog* log = nullptr;
    lawn::UI* ui = nullptr;
    lawn::IntroSceneUI* intro = nullptr;
    // Fired by the test, after BuildUI, so that UI() already has a result when the listener looks.
    std::function<void()> initializeCompletion;
    std::function<void()> spawnIntroCompletion;
};

// Keeps no visible state, so hiding an already hidden curtain is recorded again: two Hide calls
// give two entries.
class FakeCurtain : public engine::Component, public ILoadingCurtainManager {
public:
    static void DescribeType(engine::TypeBuilder<FakeCurtain>& type);
    void Show() override { Record("curtain.Show"); }
    void Hide() override { Record("curtain.Hide"); }
    void Record(const std::string& call) const {
        if (log) log->push_back(call);
    }
    CallLog* log = nullptr;
};

class FakeGraphics : public IGraphicsManager, public Recorder {
public:
    using Recorder::Recorder;
    // Neither distance setter leaves an entry; a test that cares about them has to add one.
    void SetShadowDistance(float) override {}
    void SetFogDistance(float, float) override {}
    void SetQuality() override { Record("graphics.SetQuality"); }
};

class FakeInput : public InputControllerStub, public Recorder {
public:
    using Recorder::Recorder;
    void Initialize() override { Record("input.Initialize"); }
    void DisableEventSystem() override { Record("input.DisableEventSystem"); }
    void EnableEventSystem() override { Record("input.EnableEventSystem"); }
};

class FakePlayerController : public IPlayerController, public Recorder {
public:
    using Recorder::Recorder;
    bool IsEnabled() const override { return enabled; }
    void Disable() override { Record("player.Disable"); }
    void Enable() override { Record("player.Enable"); }
    void Initialize() override { Record("player.Initialize"); }
    UpgradeableBuilding* CurrentUpgradeableBuilding() const override { return nullptr; }
    // Set by the test alone. Disable and Enable only record, so IsEnabled still answers true after
    // Disable.
    bool enabled = true;
};

class FakeCameraManager : public ICameraManager, public Recorder {
public:
    using Recorder::Recorder;
    CameraAgent* MainCamera() const override { return camera; }
    void AddVirtualCamera(VirtualCamera*) override {}
    void SelectVirtualCamera(VirtualCameraId) override {}
    void Initialize(CameraAgent* agent) override {
        Record("camera.Initialize");
        camera = agent;
    }
    VirtualCamera* GetVirtualCamera(VirtualCameraId) const override { return nullptr; }
    VirtualCamera* TryGetVirtualCamera(VirtualCameraId) const override { return nullptr; }
    engine::Camera* UICamera() const override { return nullptr; }
    void SelectVirtualCamera(VirtualCamera*) override {}
    // Null until Initialize hands an agent over, so a test can tell from it whether the state
    // found a main camera.
    CameraAgent* camera = nullptr;
};

class FakeConfigs : public IConfigsProvider, public Recorder {
public:
    explicit FakeConfigs(CallLog& log);
    // Only LoadConfigsNow is recorded. This overload drops its callback, so a caller waiting for
    // it would wait for good, while the task overload is complete at once.
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override;
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override { Record("configs.LoadConfigsNow"); }
    MapConfig mapConfig;
};

class FakeProgress : public IPlayerProgressManager {
public:
    FakeProgress() : record(1) {}
    // The interface hands out a changeable record from a const method, hence the const_cast. It is
    // valid because record is not itself const, as long as the fake is not declared const. Changes
    // stay in memory, since Save, Load and Clear do nothing.
    lawn::PlayerProgress* PlayerProgress() const override { return const_cast<lawn::PlayerProgress*>(&record); }
    void Clear() override {}
    void Load() override {}
    void Save() override {}
    lawn::PlayerProgress record;
};

class FakeSceneLoader : public ISceneLoader, public Recorder {
public:
    using Recorder::Recorder;
    bool IsInitialSceneLoaded() const override { return false; }
    bool IsMainSceneLoaded() const override { return false; }
    engine::Scene& GetActiveScene() const override;
    // The two named loads below end up here, so LoadMainSceneAsync is recorded as "scenes.Load
    // Main". The progress callback is dropped, and a second load replaces the stored onLoaded of
    // the first.
    void LoadSceneAsync(std::string sceneName, std::function<void(float)>, std::function<void()> onLoaded) override {
        Record("scenes.Load " + sceneName);
        loaded = std::move(onLoaded);
    }
    void LoadInitialSceneAsync(std::function<void(float)> onLoading, std::function<void()> onLoaded) override {
        LoadSceneAsync("Initial", std::move(onLoading), std::move(onLoaded));
    }
    void LoadMainSceneAsync(std::function<void(float)> onLoading, std::function<void()> onLoaded) override {
        LoadSceneAsync("Main", std::move(onLoading), std::move(onLoaded));
    }
    std::function<void()> loaded;
};

class FakeGameFactory : public IGameFactory, public Recorder {
public:
    using Recorder::Recorder;
    // This overload waits until the test fires completion; the task overload below is complete at
    // once and records nothing.
    void Initialize(std::function<void()> onComplete) override {
        Record("factory.Initialize");
        completion = std::move(onComplete);
    }
    lawn::Map* Map() const override { return map; }
    CameraTargetMover* CameraTarget() const override { return nullptr; }
    engine::Task<void> Initialize() override { return engine::Task<void>::CompletedTask(); }
    void Load() override {}
    void Save() override {}
    // What the city template offers as its map. Left null, it stands for a template without one.
    lawn::Map* map = nullptr;
    std::function<void()> completion;
};

class FakeMissions : public IMissionsManager, public Recorder {
public:
    using Recorder::Recorder;
    void StartNextMission() override { Record("missions.StartNextMission"); }
    void Initialize() override { Record("missions.Initialize"); }
    MissionData* GetMissionData(MissionId) const override { return nullptr; }
    MissionConfig* GetMissionConfig(MissionId) const override { return nullptr; }
    bool IsMissionCompleted(MissionId) const override { return false; }
    PlayerProgress::MissionsData* GetMissionsData() const override { return nullptr; }
    lawn::MissionsConfig* GetMissionsConfig() const override { return nullptr; }
    // Returns false without writing the output argument, so the caller's pointer keeps its earlier
    // value.
    bool TryGetMissionData(MissionId, MissionData*&) const override { return false; }
};

class FakeUpgrades : public IGlobalUpgradesManager, public Recorder {
public:
    using Recorder::Recorder;
    // Records before running the hook, so this entry stands ahead of anything the hook logs. An
    // empty hook is skipped.
    void RestoreBoughtUpgrades() override {
        Record("upgrades.RestoreBoughtUpgrades");
        if (onRestore) onRestore();
    }
    void InitializeGlobalUpgradesData() override { Record("upgrades.InitializeGlobalUpgradesData"); }
    // Only records: onAnyUpgradeApplied is not raised here, so a listener hears nothing unless the
    // test raises the event itself.
    void ApplyNewUpgrade(GlobalUpgradeId) override { Record("upgrades.ApplyNewUpgrade"); }
    bool IsUpgradeAvailable(const GlobalUpgradeConfig*) const override { return false; }
    bool IsUpgradeAvailable(GlobalUpgradeId) const override { return false; }
    engine::Event<const GlobalUpgradeConfig*>& OnAnyUpgradeApplied() override { return onAnyUpgradeApplied; }
    engine::Event<const GlobalUpgradeConfig*> onAnyUpgradeApplied;
    // What restoring does besides being recorded.
    std::function<void()> onRestore;
};

// Registers the two component fakes (idempotent).
void RegisterStateFakes();
// The game's component services, the UI factory and the curtain being the fakes; adds a main
// camera to the scene.
ServicesHierarchy BuildHierarchyWithFakes(engine::Scene& scene, CallLog& log);

}  // namespace lawn::test
