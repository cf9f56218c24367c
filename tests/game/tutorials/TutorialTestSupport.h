#pragma once
// A small world for the tutorial tests: an engine stepped frame by frame, the overlays built in
// code under a UI root with a canvas and a UI camera, and stand-ins for the services the
// tutorials read. Tutorials are built directly and handed the stand-ins class level by class
// level, as the injector would hand the registered services.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/city/ICameraManager.h"
#include "game/city/MapConfig.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/IZoomDetector.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/progression/IBoostersManager.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialsConfig.h"
#include "game/tutorials/TutorialsManager.h"
#include "game/ui/IUIFactory.h"
#include "tests/game/city/buildings/BuildingTestSupport.h"
#include "tests/game/city/input/InputControllerStub.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/core/states/StateTestSupport.h"
#include "tests/game/progression/globalupgrades/GlobalUpgradesTestSupport.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace lawn {
class AreaClearedPopup;
class GlobalUpgradesPopup;
class HUD;
class HyperCasualButton;
class HyperCasualButtonCoolingTimer;
class LawnMower;
class SpeedUpBooster;
class TextBubblePopup;
}  // namespace lawn

#include "tests/game/ui/UiStubs.h"

namespace lawn::test {

using TutorialCameras = StubCameraManager;

class TutorialRunner : public ICoroutineRunner {
public:
    engine::RoutineHandle StartCoroutine(engine::Routine routine) override { return runner.StartCoroutine(std::move(routine)); }
    void StopCoroutine(const engine::RoutineHandle& handle) override { runner.StopCoroutine(handle); }
    engine::RoutineRunner runner{"Tutorials"};
};

class TutorialProgress : public IPlayerProgressManager {
public:
    TutorialProgress() : record(1) {
        record.Tutorials = std::make_unique<PlayerProgress::TutorialsData>();
        record.GlobalUpgrades = std::make_unique<GlobalUpgradesData>();
    }
    lawn::PlayerProgress* PlayerProgress() const override { return const_cast<lawn::PlayerProgress*>(&record); }
    void Clear() override {}
    void Load() override {}
    void Save() override {}
    std::vector<TutorialId>& Completed() { return record.Tutorials->CompletedTutorials; }
    lawn::PlayerProgress record;
};

class TutorialConfigs : public IConfigsProvider {
public:
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override;
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}
    TutorialsConfig tutorials;
    MapConfig map;
    OwnedUpgrades upgrades;
    CharactersConfig characters;
};


class TutorialZoomDetector : public IZoomDetector {
public:
    float Zoom() const override { return zoom; }
    float zoom = 0.0f;
};

// Spawns the overlays at once from code; counts spawns and destructions.
class TutorialUIFactory : public IUIFactory {
public:
    lawn::UI* UI() const override { return ui; }
    lawn::IntroSceneUI* IntroSceneUI() const override { return nullptr; }
    void Initialize(std::function<void()>) override {}
    void SpawnIntroSceneUI(std::function<void()>) override {}
    void DestroyIntroSceneUI() override {}
    TutorialViewMask* TutorialMask() const override { return mask; }
    TutorialViewTap* TutorialTap() const override { return tap; }
    TutorialViewZoom* TutorialZoom() const override { return zoom; }
    TutorialViewMove* TutorialMove() const override { return move; }
    void SpawnTutorialMask(std::function<void()>) override;
    void DestroyTutorialMask() override {}
    void SpawnTutorialTap(std::function<void()>) override;
    void DestroyTutorialTap() override {}
    void SpawnTutorialMove(std::function<void()>) override;
    void DestroyTutorialMove() override;
    void SpawnTutorialZoom(std::function<void()>) override;
    void DestroyTutorialZoom() override;

    lawn::UI* ui = nullptr;
    engine::SceneObject* container = nullptr;
    // Every view is built with these.
    std::vector<IService*> viewServices;
    TutorialViewMask* mask = nullptr;
    TutorialViewTap* tap = nullptr;
    TutorialViewMove* move = nullptr;
    TutorialViewZoom* zoom = nullptr;
    bool maskUseBlocks = true;
    // The hole a new mask starts with.
    engine::Vector2 maskHole{120.0f, 120.0f};
    int destroyedMoves = 0;
    int destroyedZooms = 0;
};

class TutorialWorld : public ::testing::Test {
protected:
    TutorialWorld();
    ~TutorialWorld() override;

    engine::SceneObject* Root(const std::string& name);
    // A rectangle under the canvas.
    engine::RectTransform& UIRect(const std::string& name, engine::Vector2 position, engine::Vector2 size);
    void Frames(int count) { engine.RunFrames(count); }
    void Seconds(double seconds) { engine.RunFor(seconds); }

    // A config entry with the class of that name.
    TutorialConfig& AddConfig(TutorialId id, const std::string& script, std::vector<TutorialId> blocking = {});
    // The running instance of T under the manager, given the stand-ins.
    template <class T>
    std::shared_ptr<T> Make(const TutorialConfig& config, const std::vector<IService*>& own) {
        auto tutorial = std::make_shared<T>(config, &manager);
        ConstructWith<Tutorial>(*tutorial, {&runner, &progress, &configs});
        ConstructWith<T>(*tutorial, own);
        return tutorial;
    }
    bool IsCompleted(TutorialId id) const;

    engine::LogCapture log;
    TestWorld world;
    engine::Engine& engine = world.Engine();
    engine::Scene* scene = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    InputControllerStub input;
    TutorialRunner runner;
    TutorialProgress progress;
    TutorialConfigs configs;
    TutorialCameras cameras;
    TutorialUIFactory uiFactory;
    TutorialZoomDetector zoomDetector;
    TutorialsManager manager;
};

// The office a config names, never activated: its workers are the ones a test delivers.
class TutorialOffice : public CharactersFactory {
public:
    void Deliver(Character& character) { characters.emplace_back(&character); }
};

// Holds the boxes a test places; spawns nothing.
class TutorialBoosters : public IBoostersManager {
public:
    const BoostersDictionary& Boosters() const override { return boosters; }
    void TrySpawnSpeedUpBooster() override {}
    void TryDestroyBooster(BoosterId) override {}
    engine::Task<engine::Component*> SpawnBooster(BoosterId, engine::Vector3, BoosterFinder, std::type_index) override {
        throw engine::NotImplementedError("the tutorial tests place their boxes");
    }
    BoostersDictionary boosters;
};

// What the concrete tutorials point at: a map with one area and its offices, the HUD's upgrades
// and speed-up buttons, the speech bubble and the two popups the tutorials wait for, a wallet
// and the boosters. The camera target is missing, so camera moves do nothing.
class TutorialCityWorld : public TutorialWorld {
protected:
    TutorialCityWorld();
    ~TutorialCityWorld() override;

    // In Area1; its save entry and a config whose one level costs 10 Bills.
    TutorialOffice& AddOffice(BuildingId id);
    // A mower waiting in its delivery box, the office's next worker.
    LawnMower& DeliverMower(TutorialOffice& office);
    static void Unpack(LawnMower& mower);
    // The upgrade bought, as the purchase records it.
    void Buy(GlobalUpgradeId id);

    // Shown on exactly this target.
    bool MaskOn(const engine::Transform* target) const;
    bool TapOn(const engine::Transform* target) const;
    bool MaskShown() const;
    bool TapShown() const;
    engine::Vector2 Hole() const;
    bool BubbleOpen() const;

    std::vector<IService*> CityServices() { return {&gameFactory, &uiFactory}; }

    CallLog calls;
    FakeGameFactory gameFactory{calls};
    Wallet wallet;
    TutorialBoosters boosters;
    FakeUpgrades upgrades{calls};
    FakeVibration vibration;
    Map* map = nullptr;
    Area* area = nullptr;
    lawn::HUD* hud = nullptr;
    HyperCasualButton* upgradesButton = nullptr;
    HyperCasualButtonCoolingTimer* speedUpButton = nullptr;
    TextBubblePopup* bubble = nullptr;
    GlobalUpgradesPopup* upgradesPopup = nullptr;
    AreaClearedPopup* areaClearedPopup = nullptr;
    std::unique_ptr<engine::RuntimeAnimatorController> boxAnimations;
};

}  // namespace lawn::test
