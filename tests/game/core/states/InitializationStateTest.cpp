/*
 * Tests the start-up state from entering it to the hand-over to the intro or the play state. The
 * fixture gives the state recording fakes, and their shared log shows which service was called and
 * when. Enter begins four asynchronous start-ups, which the tests finish by hand. After the fourth
 * the state asks for the Main scene; the scene's callback starts the city factory, and the
 * factory's callback ends the start-up. The callbacks have to be fired in that order, since each
 * later one is handed over only while an earlier one runs.
 */
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/states/InitializationState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "game/city/CameraAgent.h"
#include "game/city/LawnMowersDataProvider.h"
#include "game/city/Map.h"
#include "game/city/map/Area.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/IntroState.h"
#include "game/core/states/LevelLoopState.h"
#include "game/ui/HUD.h"
#include "game/ui/UI.h"
#include "tests/game/city/map/MapTestSupport.h"
#include "tests/game/core/states/StateTestSupport.h"

namespace lawn {
namespace {

using test::CallLog;
using ::testing::NiceMock;

// Holds the fakes as members and hands their addresses to the state, so a test drives and inspects
// the same objects the state works with. log stands before the recorders because they are built
// from it, and since members die in reverse order it also outlives them.
class InitializationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        hierarchy = test::BuildHierarchyWithFakes(world.CreateActiveScene("Initial"), log);
        hierarchy.locator->Initialize(hierarchy.machine);
        hierarchy.machine->Initialize();
        // The play state starts the mission chain and the tutorials, which read their configs.
        hierarchy.locator->GetService<IConfigsProvider>()->LoadConfigsNow();
        ui = hierarchy.locator->GetService<IUIFactory>();
        // ui and uiFactory point to one object: the state gets the interface, the tests use the
        // fake behind it. The cast gives null if the locator holds another kind of factory.
        uiFactory = dynamic_cast<test::FakeUIFactory*>(ui);
        // The mock is built without the log, so this action writes the entry that gives
        // currency.Initialize its place among the fakes' calls.
        ON_CALL(currencies, Initialize()).WillByDefault([this] { log.push_back("currency.Initialize"); });
        test::ConstructWith(mowers, {&configs, &progress, &factory, &upgrades});
        state = NewState();
        log.clear();
    }

    std::unique_ptr<InitializationState> NewState() {
        auto created = std::make_unique<InitializationState>();
        test::ConstructWith(*created, {hierarchy.machine, &camera, &input, ui, &effects,
                                       hierarchy.locator->GetService<ILoadingCurtainManager>(), &graphics, &sdk,
                                       &scenes, hierarchy.locator, &configs, &factory, &currencies, &progress,
                                       &missions, &analytics, hierarchy.locator->GetService<ICoroutineRunner>(),
                                       &player, &upgrades, &mowers});
        return created;
    }

    // Readiness off, callbacks forgotten, as before a fresh start-up.
    void ResetStartups() {
        // The flags belong to the fakes and outlive a state, so left at true they would leave the
        // next state's gate partly open from the start.
        sdk.ready = false;
        analytics.ready = false;
        effects.ready = false;
        uiFactory->ui = nullptr;
    }

    void CompleteUI() {
        // BuildUI comes first, because the callback makes the state test its gate at once and the
        // UI has to be there by then. The callback is called unguarded: with no Enter before it,
        // it is empty and throws std::bad_function_call.
        uiFactory->BuildUI();
        uiFactory->initializeCompletion();
    }

    int MainSceneLoads() const { return static_cast<int>(std::count(log.begin(), log.end(), "scenes.Load Main")); }

    test::TestWorld world;
    CallLog log;
    test::ServicesHierarchy hierarchy;
    IUIFactory* ui = nullptr;
    test::FakeUIFactory* uiFactory = nullptr;
    test::FakeSDK sdk{log, "sdk"};
    test::FakeAnalytics analytics{log, "analytics"};
    test::FakeEffects effects{log, "effects"};
    test::FakeCameraManager camera{log};
    test::FakeInput input{log};
    test::FakeGraphics graphics{log};
    test::FakeSceneLoader scenes{log};
    // The state and the mowers provider get this fake; the play state reads the configs that SetUp
    // loads through the locator.
    test::FakeConfigs configs{log};
    test::FakeGameFactory factory{log};
    NiceMock<test::MockCurrencyManager> currencies;
    test::FakeProgress progress;
    test::FakeMissions missions{log};
    test::FakePlayerController player{log};
    test::FakeUpgrades upgrades{log};
    LawnMowersDataProvider mowers;
    std::unique_ptr<InitializationState> state;
};

TEST_F(InitializationStateTest, EnterPreparesTheServicesInOrderAndStartsTheFourStartups) {
    state->Enter();
    // The whole log is compared, so an extra call fails just as a missing or misplaced one does.
    // None of the four start-ups is completed here, so no scene load appears.
    EXPECT_EQ(log, (CallLog{"curtain.Show", "configs.LoadConfigsNow", "upgrades.InitializeGlobalUpgradesData",
                            "camera.Initialize", "currency.Initialize", "graphics.SetQuality", "player.Disable",
                            "player.Initialize", "input.Initialize", "input.DisableEventSystem",
                            "effects.Initialize", "ui.Initialize", "sdk.Initialize", "analytics.Initialize"}));
    EXPECT_NE(camera.camera, nullptr);
    std::vector<AreaId> areas;
    for (auto& area : progress.record.Areas->AreasDataList) areas.push_back(area->Id);
    EXPECT_EQ(areas, (std::vector<AreaId>{AreaId::Area1, AreaId::Area2}));

    log.clear();
    state->Exit();
    EXPECT_EQ(log, CallLog{"input.EnableEventSystem"});
}

// Each completion re-tests all four; whichever comes last loads "Main", and only once, even when
// a start-up reports again afterwards.
TEST_F(InitializationStateTest, TheGateLoadsMainOnceAfterTheLastOfTheFourInEveryOrder) {
    // next_permutation has to start from the sorted order to visit all 4! = 24; it returns false
    // when it wraps back to that order, which ends the loop.
    std::array<int, 4> order = {0, 1, 2, 3};
    int orders = 0;
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        ResetStartups();
        // Every order needs a fresh state, as the old one has already requested its scene and
        // would not do so again. Enter then replaces the callbacks the fakes still hold from the
        // round before.
        state = NewState();
        state->Enter();
        log.clear();
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(MainSceneLoads(), 0);
            switch (order[i]) {
                case 0: sdk.Complete(); break;
                case 1: CompleteUI(); break;
                case 2: effects.Complete(); break;
                default: analytics.Complete(); break;
            }
        }
        EXPECT_EQ(MainSceneLoads(), 1);
        EXPECT_TRUE(state->IsMainSceneRequested());
        EXPECT_TRUE(state->WaitingFor().empty());
        sdk.Complete();  // an SDK may call its ready listener more than once
        state->TryToLoadMainScene();
        EXPECT_EQ(MainSceneLoads(), 1);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 24);
}

TEST_F(InitializationStateTest, WaitingForNamesWhatTheGateStillLacksInTestOrder) {
    state->Enter();
    EXPECT_EQ(state->WaitingFor(), (std::vector<std::string>{"SDK", "UI", "effects", "analytics"}));
    CompleteUI();
    analytics.Complete();
    // The names keep the gate's order, not that of completion: UI and analytics drop out, the
    // other two stay as they stood.
    EXPECT_EQ(state->WaitingFor(), (std::vector<std::string>{"SDK", "effects"}));
    EXPECT_EQ(MainSceneLoads(), 0);
}

class AfterTheGate : public InitializationStateTest {
protected:
    void OpenTheGate() {
        state->Enter();
        sdk.Complete();
        CompleteUI();
        effects.Complete();
        analytics.Complete();
        log.clear();
    }
    void RunToTheEnd() {
        // loaded was stored when the gate opened. Firing it makes the state call
        // factory.Initialize, which stores the completion fired next; swapped, that completion
        // would still be empty.
        scenes.loaded();
        factory.completion();
    }
};

TEST_F(AfterTheGate, AFirstRunStartsTheCityThenTheIntroWithTheCurtainUp) {
    factory.map = world.CreateActiveScene("Main").CreateRoot("City")->AddComponent<Map>();
    OpenTheGate();
    RunToTheEnd();
    EXPECT_EQ(log, (CallLog{"factory.Initialize", "missions.Initialize", "upgrades.RestoreBoughtUpgrades",
                            "ui.SpawnIntroSceneUI"}));
    EXPECT_EQ(hierarchy.machine->CurrentState(), hierarchy.machine->GetState<IntroState>());
    EXPECT_FALSE(state->Failure().HasFailed());
}

TEST_F(AfterTheGate, ALaterRunHidesTheCurtainAndPlays) {
    progress.record.IsIntroPlayed = true;
    factory.map = world.CreateActiveScene("Main").CreateRoot("City")->AddComponent<Map>();
    OpenTheGate();
    RunToTheEnd();
    // The play state hides the curtain a second time.
    EXPECT_EQ(log, (CallLog{"factory.Initialize", "missions.Initialize", "upgrades.RestoreBoughtUpgrades",
                            "curtain.Hide", "curtain.Hide"}));
    EXPECT_EQ(hierarchy.machine->CurrentState(), hierarchy.machine->GetState<LevelLoopState>());
    EXPECT_TRUE(uiFactory->ui->HUD->IsOpen());
    EXPECT_FALSE(state->Failure().HasFailed());
}

// Restoring announces nothing, so the income the game starts with is the one counted before it.
TEST_F(AfterTheGate, TheMowersIncomeIsCountedBeforeTheBoughtUpgradesAreRestored) {
    progress.record.IsIntroPlayed = true;
    engine::Scene& main = world.CreateActiveScene("Main");
    factory.map = main.CreateRoot("City")->AddComponent<Map>();
    // The office stands in a map of its own, which the city's start-up leaves alone.
    engine::SceneObject* offices = main.CreateRoot("Offices", false);
    Map* officesMap = offices->AddComponent<Map>();
    Area* area = offices->CreateChild("Area1")->AddComponent<Area>();
    area->Id = AreaId::Area1;
    officesMap->Areas.emplace_back(area);
    auto* office = area->sceneObject().CreateChild("Office")->AddComponent<test::TestOffice>();
    office->Id = BuildingId::LawnMowersOffice1;
    office->income = Price{Currency(CurrencyId::Bills, 10)};
    area->SetBuildings({engine::Ref<Building>(office)});
    test::FakeGameFactory officesFactory{log};
    officesFactory.map = officesMap;
    // Built again in place: the state already holds this provider's address, so it counts income
    // on the offices' map while the city itself starts from factory.map.
    test::ConstructWith(mowers, {&configs, &progress, &officesFactory, &upgrades});
    // A restored income upgrade doubles what the office pays.
    upgrades.onRestore = [office] { office->income = Price{Currency(CurrencyId::Bills, 20)}; };

    OpenTheGate();
    // Edited between the two steps: after Enter the record holds Area1, and the workers must be
    // there before RunToTheEnd counts the income.
    auto& data = *progress.record.Areas->GetAreaData(AreaId::Area1);
    data.CurrentState = PlayerProgress::AreasData::AreaData::State::Bought;
    for (int worker = 1; worker <= 2; ++worker)
        data.GetFactoryData(BuildingId::LawnMowersOffice1).AddWorkerData(worker, {}, engine::Color::White(), false);
    RunToTheEnd();
    EXPECT_EQ(hierarchy.machine->CurrentState(), hierarchy.machine->GetState<LevelLoopState>());
    // Two workers at 10 bills give 20. Counted after onRestore had raised the office to 20, the
    // same workers would give 40.
    EXPECT_EQ(mowers.CurrentBillsIncome(), 20u);
}

// factory.map stays null here. The state both keeps the failure and logs it, and enters no next
// state, so the machine has no current one.
TEST_F(AfterTheGate, ACityTemplateWithoutAMapStopsTheStartupWithAClearError) {
    engine::LogCapture logged;
    OpenTheGate();
    RunToTheEnd();
    ASSERT_TRUE(state->Failure().HasFailed());
    EXPECT_EQ(state->Failure().Message(), "The city template has no Map component");
    EXPECT_EQ(hierarchy.machine->CurrentState(), nullptr);
    EXPECT_TRUE(logged.Contains("The city template has no Map component", engine::LogLevel::Error));
}

}  // namespace
}  // namespace lawn
