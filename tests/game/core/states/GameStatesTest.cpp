// The states after start-up, driven through the real machine and services, with the UI factory
// and the curtain as fakes.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Engine.h"
#include "game/core/levels/ILevelsGenerator.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/states/BootstrapState.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/InitializationState.h"
#include "game/core/states/IntroState.h"
#include "game/core/states/LevelCompletedState.h"
#include "game/core/states/LevelFailedState.h"
#include "game/core/states/LevelLoadingState.h"
#include "game/core/states/LevelLoopState.h"
#include "game/tutorials/ITutorialsManager.h"
#include "game/ui/CompletedWindow.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/HUD.h"
#include "game/ui/IntroSceneUI.h"
#include "game/ui/LevelLoadingWindow.h"
#include "game/ui/UI.h"
#include "tests/game/core/states/StateTestSupport.h"

namespace lawn {
namespace {

using test::CallLog;

// Every test starts with the services initialised, the configs loaded and the fake UI built, but
// with no state entered by the fixture itself. The fakes write their calls into one shared log, so
// a test can check the order of calls across different services.
class GameStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the locator sets up the services first, and the machine is
        // initialised after them, as its states work with those services.
        hierarchy = test::BuildHierarchyWithFakes(world.CreateActiveScene("Test"), log);
        hierarchy.locator->Initialize(hierarchy.machine);
        hierarchy.machine->Initialize();
        // The play state starts the mission chain and the tutorials, which read their configs.
        hierarchy.locator->GetService<IConfigsProvider>()->LoadConfigsNow();
        // The locator returns the interface; the cast reaches the fake's own members, such as the
        // built windows and the pending intro completion.
        uiFactory = dynamic_cast<test::FakeUIFactory*>(hierarchy.locator->GetService<IUIFactory>());
        uiFactory->BuildUI();
        machine = hierarchy.machine;
        // Drops whatever the set-up recorded, so each test compares the log with its own calls
        // alone.
        log.clear();
    }

    // Fetches the record anew at each call instead of keeping a reference, so a test sees the one
    // the manager holds at that moment.
    PlayerProgress& Progress() { return *hierarchy.locator->GetService<IPlayerProgressManager>()->PlayerProgress(); }
    template <class T>
    bool IsCurrent() const {
        // Comparing addresses is enough, because the machine hands out the state object it holds
        // for the type.
        return machine->CurrentState() == machine->GetState<T>();
    }
    void Frames(int count) { world.Engine().RunFrames(count); }

    test::TestWorld world;
    CallLog log;
    test::ServicesHierarchy hierarchy;
    test::FakeUIFactory* uiFactory = nullptr;
    GameStateMachine* machine = nullptr;
};

TEST_F(GameStatesTest, TheMachineHoldsTheSevenStates) {
    EXPECT_NE(machine->GetState<BootstrapState>(), nullptr);
    EXPECT_NE(machine->GetState<InitializationState>(), nullptr);
    EXPECT_NE(machine->GetState<IntroState>(), nullptr);
    EXPECT_NE(machine->GetState<LevelLoopState>(), nullptr);
    EXPECT_NE(machine->GetState<LevelCompletedState>(), nullptr);
    EXPECT_NE(machine->GetState<LevelFailedState>(), nullptr);
    EXPECT_NE(machine->GetState<LevelLoadingState>(), nullptr);
}

// Records just the call the play state is expected to make. Starting or stopping a single tutorial
// leaves no trace in the log, so a test can't notice it here.
class RecordingTutorials : public ITutorialsManager, public test::Recorder {
public:
    using Recorder::Recorder;
    void StartTutorial(TutorialId) override {}
    void StopTutorial(TutorialId) override {}
    void TryStartAllUncompletedTutorials() override { Record("tutorials.TryStartAllUncompletedTutorials"); }
};

// The mission and the tutorials start on a screen that shows the HUD and takes input.
TEST_F(GameStatesTest, ThePlayStateLiftsTheCurtainOpensTheHudAndEnablesThePlayerBeforeMissionAndTutorials) {
    // The fakes are declared before the state that points to them, so they outlive it.
    test::FakeMissions missions{log};
    test::FakePlayerController player{log};
    RecordingTutorials tutorials{log};
    // OnOpen is shared by all windows, hence the check that it is the HUD that opened. Its entry
    // goes into the same log as the fakes' calls, which fixes its place between the curtain and
    // the player.
    auto opened = UIWindow::OnOpen.Subscribe([this](UIWindow* window) {
        if (window == uiFactory->ui->HUD) log.push_back("hud.Open");
    });
    LevelLoopState state;
    // The services must follow the parameter order of the state's Construct, as they are passed on
    // as untyped pointers. The third is left null because this path doesn't need it. The curtain
    // comes from the hierarchy, where it is already a fake writing to the same log.
    test::ConstructWith(state, {machine, uiFactory, nullptr, &tutorials, &missions,
                                hierarchy.locator->GetService<ILoadingCurtainManager>(), &player});
    // Entered directly and not through the machine, whose current state stays as it was.
    state.Enter();
    // Compares the whole log, so an extra call fails the test as surely as a wrong order.
    EXPECT_EQ(log, (CallLog{"curtain.Hide", "hud.Open", "player.Enable", "missions.StartNextMission",
                            "tutorials.TryStartAllUncompletedTutorials"}));
}

TEST_F(GameStatesTest, TheIntroLiftsTheCurtainOnceItsOverlayHasLoadedAndPlaysOnAfterItFades) {
    machine->Enter<IntroState>();
    Frames(3);
    EXPECT_EQ(log, CallLog{"ui.SpawnIntroSceneUI"});  // the curtain stays while the overlay loads

    // The fake factory spawns nothing itself. The overlay has to be in place before the completion
    // is called, since the state looks for it then; the next test shows what happens when it is
    // missing.
    uiFactory->intro = world.Engine().sceneManager().GetActiveScene().CreateRoot("Intro")->AddComponent<IntroSceneUI>();
    uiFactory->spawnIntroCompletion();
    Frames(2);
    EXPECT_EQ(log, (CallLog{"ui.SpawnIntroSceneUI", "curtain.Hide"}));
    EXPECT_TRUE(IsCurrent<IntroState>());
    // Lifting the curtain doesn't count as having seen the intro: the record changes once the
    // overlay has faded out.
    EXPECT_FALSE(Progress().IsIntroPlayed);

    uiFactory->intro->OnFadedOut().Invoke();
    Frames(2);
    EXPECT_TRUE(Progress().IsIntroPlayed);
    EXPECT_TRUE(IsCurrent<LevelLoopState>());
    EXPECT_TRUE(uiFactory->ui->HUD->IsOpen());
    // The state must let go of the overlay's event when it leaves, or a later fade would act on a
    // state no longer current.
    EXPECT_FALSE(uiFactory->intro->OnFadedOut().HasSubscribers());
}

TEST_F(GameStatesTest, AnIntroOverlayTemplateWithoutItsComponentIsAClearError) {
    engine::LogCapture logged;
    machine->Enter<IntroState>();
    uiFactory->spawnIntroCompletion();  // the spawn delivered nothing
    Frames(2);
    // The error doesn't escape from the frames that ran the intro; the state keeps it, and the
    // test reads it from there.
    auto& failure = machine->GetState<IntroState>()->Failure();
    ASSERT_TRUE(failure.HasFailed());
    EXPECT_EQ(failure.Message(), "The intro overlay template has no IntroSceneUI component");
    // The intro isn't marked as played and the machine doesn't move on, so a failed overlay can't
    // pass for a finished one.
    EXPECT_FALSE(Progress().IsIntroPlayed);
    EXPECT_TRUE(IsCurrent<IntroState>());
}

TEST_F(GameStatesTest, LevelCompletedClaimsIntoLevelLoadingAndLetsGoOfTheWindowWhenLeft) {
    auto& window = *uiFactory->ui->CompletedWindow;
    machine->Enter<LevelCompletedState>();
    EXPECT_TRUE(window.IsOpen());
    window.OnRewardReceived().Invoke();
    // No frame has run since the reward event, so the switch happens inside Invoke. The state
    // therefore unsubscribes while the event is still calling its handlers.
    EXPECT_TRUE(IsCurrent<LevelLoadingState>());
    // Level loading needs its action before it is entered, and the completed state is the one that
    // sets it.
    EXPECT_EQ(machine->GetState<LevelLoadingState>()->CurrentAction(), LevelLoadingState::Action::SpawnNextLevel);
    EXPECT_FALSE(window.OnRewardReceived().HasSubscribers());
    EXPECT_TRUE(uiFactory->ui->LevelLoadingWindow->IsOpen());
}

TEST_F(GameStatesTest, LevelLoadingReturnsToPlayWhenTheGeneratorReportsALevel) {
    auto* generator = hierarchy.locator->GetService<ILevelsGenerator>();
    // Has to come before Enter, which reads the action; without it the state logs an error and
    // stays put.
    machine->GetState<LevelLoadingState>()->SetAction(LevelLoadingState::Action::SpawnNextLevel);
    int before = generator->CurrentLevelNumber();
    machine->Enter<LevelLoadingState>();
    // Entering already moves the number on by one, before any level is reported as spawned.
    EXPECT_EQ(generator->CurrentLevelNumber(), before + 1);
    // The test raises the event in the generator's place. A null level will do, as the state takes
    // the event as a signal to go back to play.
    generator->OnLevelSpawned().Invoke(nullptr);
    EXPECT_TRUE(IsCurrent<LevelLoopState>());
    EXPECT_FALSE(generator->OnLevelSpawned().HasSubscribers());
}

TEST_F(GameStatesTest, LevelLoadingWithoutAnActionLogsAndStays) {
    engine::LogCapture logged;
    machine->Enter<LevelLoadingState>();
    EXPECT_TRUE(logged.Contains("Action needs to be set before entering LevelLoadingState.", engine::LogLevel::Error));
    EXPECT_TRUE(IsCurrent<LevelLoadingState>());
    // The window opens even though there is nothing to load.
    EXPECT_TRUE(uiFactory->ui->LevelLoadingWindow->IsOpen());
}

TEST_F(GameStatesTest, LevelFailedShowsTheGameOverWindowAndItsNextGoesBackToPlay) {
    // Goes through play first so that the HUD is open and its closing can be seen; clearing the
    // log then drops the calls made on the way.
    machine->Enter<LevelLoopState>();
    log.clear();
    machine->Enter<LevelFailedState>();
    GameOverWindow& window = *uiFactory->ui->GameOverWindow;
    EXPECT_TRUE(window.IsOpen());
    EXPECT_FALSE(uiFactory->ui->HUD->IsOpen());
    // Failing a level doesn't take the input away from the player.
    EXPECT_TRUE(hierarchy.locator->GetService<IPlayerController>()->IsEnabled());
    window.OnNextButtonClicked().Invoke();
    EXPECT_TRUE(IsCurrent<LevelLoopState>());
    EXPECT_FALSE(window.OnNextButtonClicked().HasSubscribers());
    EXPECT_TRUE(uiFactory->ui->HUD->IsOpen());
    EXPECT_FALSE(window.IsOpen());
    // The one entry comes from entering play again. The player and missions of this hierarchy
    // don't write to the log, unlike the fakes built by hand for the play state's own test.
    EXPECT_EQ(log, CallLog{"curtain.Hide"});
}

// "Initial" already active: the initialization state is entered from inside the bootstrap
// state's Enter, and both switches report it.
TEST_F(GameStatesTest, BootstrapInTheActiveInitialSceneEntersInitializationAtOnce) {
    // With this scene already active, bootstrap has no load to wait for and moves on within its
    // own Enter.
    world.CreateActiveScene("Initial");
    std::vector<IState*> changes;
    machine->OnStateChanged().Add([&](IState* state) { changes.push_back(state); });
    machine->Enter<BootstrapState>();
    auto* initialization = machine->GetState<InitializationState>();
    EXPECT_TRUE(IsCurrent<InitializationState>());
    EXPECT_FALSE(initialization->Failure().HasFailed()) << initialization->Failure().Message();
    // Fatal on failure, because the lines below index into the list.
    ASSERT_EQ(changes.size(), 2u);
    // The inner switch finishes and reports first. When the outer one then reports, the current
    // state is already initialization, so both entries name it and the bootstrap state doesn't
    // appear.
    EXPECT_EQ(changes[0], initialization);
    EXPECT_EQ(changes[1], initialization);
}

}  // namespace
}  // namespace lawn
