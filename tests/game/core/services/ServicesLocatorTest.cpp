/*
 * Checks how the services locator fills its table from a bootstrap hierarchy, looks services up,
 * and runs the load and save passes over them. Tests build the hierarchy first and call Initialize
 * themselves, so they can add, hide or leave out component services in between. A spy level
 * generator takes the place of the standard one and writes down what had already happened when its
 * Load and Save were called. From its notes the tests read the order of the passes, and from its
 * Construct count whether injection was reached.
 */
#include "game/core/services/ServicesLocator.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SaveFile.h"
#include "game/analytics/IAnalyticsMediator.h"
#include "game/analytics/ISDKManager.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/city/IInputJoyStick.h"
#include "game/city/IInputSlider.h"
#include "game/city/IPlayerController.h"
#include "game/city/IZoomDetector.h"
#include "game/city/LawnMowersDataProvider.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/GameFactory.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/factory/IGameManager.h"
#include "game/core/factory/IGraphicsManager.h"
#include "game/core/factory/ILoadingCurtainManager.h"
#include "game/core/levels/ILevelsGenerator.h"
#include "game/core/levels/LevelsGeneratorAssets.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/scenes/ISceneLoader.h"
#include "game/core/scenes/IUpdateProvider.h"
#include "game/core/scenes/UpdateProvider.h"
#include "game/city/ZoomDetector.h"
#include "game/core/services/Injection.h"
#include "game/core/sound/ISoundManager.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/time/ITimeController.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/progression/IBoostersManager.h"
#include "game/progression/IGlobalUpgradesManager.h"
#include "game/progression/IIndicatorsProvider.h"
#include "game/progression/IMissionsManager.h"
#include "game/tutorials/ITutorialsManager.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/IFlyingItemsSpawner.h"
#include "game/ui/IUIFactory.h"
#include "nlohmann/json.hpp"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// What the save passes did, in order.
std::vector<std::string> saveLog;

// The level generator of the hierarchy, watching the load and save passes.
class SpyLevelsGenerator : public LevelsGeneratorAssets {
public:
    static void DescribeType(engine::TypeBuilder<SpyLevelsGenerator>& type) {
        type.Base<LevelsGeneratorAssets>().Factory();
        DescribeConstruct(type, &SpyLevelsGenerator::Construct);
    }
    void Load() override {
        // Goes through the static instance, which therefore has to be set before Initialize starts
        // its load pass.
        auto* manager = ServicesLocator::Instance()->GetService<IPlayerProgressManager>();
        // The progress record is null until its manager has loaded, so its presence shows that the
        // manager came earlier in the pass.
        saveLog.push_back(manager->PlayerProgress() ? "load after progress" : "load before progress");
        LevelsGeneratorAssets::Load();
    }
    void Save() override {
        // The "progress" key appears in the file once the progress manager has saved, so its
        // absence means that this service was saved first.
        saveLog.push_back(saveFile->Has("progress") ? "save after progress" : "save before progress");
        LevelsGeneratorAssets::Save();
        // Changes the record after the base class has saved. The 7 can reach the file only if the
        // progress manager stores the record later in the same pass.
        ServicesLocator::Instance()->GetService<IPlayerProgressManager>()->PlayerProgress()->CurrentLevelNumber = 7;
    }
    int constructCalls = 0;
    // Save reads through this pointer, so a test that runs a save pass has to set it first.
    engine::SaveFile* saveFile = nullptr;

private:
    void Construct(IUpdateProvider* updateProvider) { ++constructCalls; }
};

class ServicesLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registered name starts with "Test", unlike the class name, so that the check over
        // the game's own registered types skips it.
        engine::TypeRegistry::Instance().Describe<SpyLevelsGenerator>("TestSpyLevelsGenerator");
        saveLog.clear();
    }

    // Returns the hierarchy with the locator not yet initialized. The callback decides which
    // component services go under it, by default the full standard set.
    test::ServicesHierarchy Build(const test::ComponentServices& add = test::AddGameComponentServices) {
        return test::BuildServicesHierarchy(world.CreateActiveScene("Test"), add);
    }

    test::TestWorld world;
};

// Expands in the order the types are written, so the result can be compared with the locator's
// table including its order.
template <class... T>
std::vector<std::type_index> Types() {
    return {std::type_index(typeid(T))...};
}

TEST_F(ServicesLocatorTest, RegistersTheThirtyFiveServicesInTableOrder) {
    auto hierarchy = Build();
    hierarchy.locator->Initialize(hierarchy.machine);

    auto expected = Types<ServicesLocator, GameStateMachine, ICoroutineRunner, IUpdateProvider, ISceneLoader,
                          SaveLoadManager, IPlayerProgressManager, IGameManager, IGraphicsManager, IInputController,
                          IInputSlider, ICameraManager, IInputJoyStick, ICurrencyManager, IAssetsProvider,
                          ILevelsGenerator, IVibrationController, ISoundManager, IEffectsFactory, IUIFactory,
                          ISDKManager, ILoadingCurtainManager, ITutorialsManager, IConfigsProvider, IGameFactory,
                          IIndicatorsProvider, IMissionsManager, ITimeController, IAnalyticsMediator,
                          IPlayerController, IFlyingItemsSpawner, IZoomDetector, IGlobalUpgradesManager,
                          LawnMowersDataProvider, IBoostersManager>();
    // Comparing the vectors checks the number, the keys and the order at once. The order matters
    // because the load pass follows it.
    EXPECT_EQ(hierarchy.locator->ServiceTypes(), expected);
    EXPECT_EQ(ServicesLocator::Instance(), hierarchy.locator);
    for (auto type : expected) EXPECT_NE(hierarchy.locator->GetService(type), nullptr);
}

TEST_F(ServicesLocatorTest, LooksUpExactKeysOnly) {
    auto hierarchy = Build();
    hierarchy.locator->Initialize(hierarchy.machine);
    auto& locator = *hierarchy.locator;

    EXPECT_EQ(locator.GetService<ServicesLocator>(), &locator);
    EXPECT_EQ(locator.GetService<GameStateMachine>(), hierarchy.machine);
    EXPECT_EQ(locator.GetService<IUpdateProvider>(), hierarchy.services->GetComponent<UpdateProvider>());
    // The object behind the interface really is a GameFactory, yet asking for that class below
    // throws: a key is matched by its exact type, not by what the object could be converted to.
    EXPECT_NE(dynamic_cast<GameFactory*>(locator.GetService<IGameFactory>()), nullptr);
    EXPECT_NE(locator.GetService<SaveLoadManager>(), nullptr);
    EXPECT_NE(locator.GetService<LawnMowersDataProvider>(), nullptr);

    EXPECT_THROW(locator.GetService<GameFactory>(), engine::KeyNotFoundError);
    EXPECT_THROW(locator.GetService<UpdateProvider>(), engine::KeyNotFoundError);
    EXPECT_THROW(locator.GetService<IService>(), engine::KeyNotFoundError);
}

TEST_F(ServicesLocatorTest, LoadsInRegistrationOrderAndSavesTheProgressManagerLast) {
    SpyLevelsGenerator* spy = nullptr;
    auto hierarchy = Build([&](engine::SceneObject& services) {
        // Added before the standard set, because the first level generator found is the one
        // registered.
        spy = services.AddComponent<SpyLevelsGenerator>();
        spy->saveFile = &world.SaveFile();
        test::AddGameComponentServices(services);  // its own generator comes after the spy
    });
    hierarchy.locator->Initialize(hierarchy.machine);
    // The remaining checks mean nothing if the standard generator was registered instead, so the
    // test stops here in that case.
    ASSERT_EQ(hierarchy.locator->GetService<ILevelsGenerator>(), spy);
    EXPECT_EQ(saveLog, std::vector<std::string>{"load after progress"});

    // Removes the load entry so that the save pass is compared alone.
    saveLog.clear();
    hierarchy.locator->SaveAllServicesData();
    EXPECT_EQ(saveLog, std::vector<std::string>{"save before progress"});
    nlohmann::json stored;
    ASSERT_TRUE(world.SaveFile().TryGetJson("progress", stored));
    EXPECT_EQ(stored["CurrentLevelNumber"], 7);  // written into the record before it was stored
}

TEST_F(ServicesLocatorTest, ComponentServicesComeFromActiveObjectsOnly) {
    SpyLevelsGenerator* hidden = nullptr;
    auto hierarchy = Build([&](engine::SceneObject& services) {
        // The object is inactive while its component is otherwise usable, so being passed over can
        // only come from the inactive state.
        hidden = services.CreateChild("Hidden", false)->AddComponent<SpyLevelsGenerator>();
        test::AddGameComponentServices(services);
    });
    hierarchy.locator->Initialize(hierarchy.machine);
    EXPECT_NE(hierarchy.locator->GetService<ILevelsGenerator>(), hidden);
    // Being left out of the table also means being left out of injection.
    EXPECT_EQ(hidden->constructCalls, 0);
}

// Start-up must stop naming what is missing, before a single Construct runs.
TEST_F(ServicesLocatorTest, MissingOrInactiveComponentServicesStopInitializeByName) {
    // A service on an inactive object must be treated just like one that isn't there, so both
    // rounds expect the same message.
    for (bool inactive : {false, true}) {
        SCOPED_TRACE(inactive ? "inactive" : "missing");
        SpyLevelsGenerator* spy = nullptr;
        auto hierarchy = Build([&](engine::SceneObject& services) {
            spy = services.AddComponent<SpyLevelsGenerator>();
            // Leaves out two services that are far apart in the table, which shows that the check
            // collects every gap and does not stop at the first.
            test::AddGameComponentServicesExcept(services, Types<UpdateProvider, ZoomDetector>());
            if (inactive) {
                auto* off = services.CreateChild("Off", false);
                off->AddComponent<UpdateProvider>();
                off->AddComponent<ZoomDetector>();
            }
        });
        try {
            hierarchy.locator->Initialize(hierarchy.machine);
            ADD_FAILURE() << "Initialize went on without the update provider and the zoom detector";
        } catch (const engine::InvalidOperationError& e) {
            // The text is compared in full: it names the interfaces used as keys, not the
            // component classes, and lists them in table order.
            EXPECT_STREQ(e.what(),
                         "Bootstrap hierarchy is missing the active component services IUpdateProvider, IZoomDetector");
        }
        // The spy is present and active, so a count of zero shows that the check for gaps comes
        // before the first Construct.
        EXPECT_EQ(spy->constructCalls, 0);
    }
}

}  // namespace
}  // namespace lawn
