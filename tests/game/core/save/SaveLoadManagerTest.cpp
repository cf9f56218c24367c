/*
 * Tests when the game saves and what the save manager's storage calls do. The fixture builds a
 * small scene with a state machine, a SaveLoadManager and a progress manager, and hooks OnSave to
 * count saves and write a marker value. Tests then enter a state, change the focus or run frames,
 * and read the counter and the marker. Others call the typed Save, Load and Delete directly, or
 * wipe everything and check that nothing is written afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"
#include "game/core/save/PlayerProgressJson.h"
#include "game/core/save/PlayerProgressManager.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/InitializationState.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace lawn {
namespace {

using testing::CallConstruct;

// Stand-ins for the states: only their classes matter to the save manager.
class QuietInitializationState : public InitializationState {
public:
    void Enter() override {}
    void Exit() override {}
};
// Derives from IState directly, so it stands for any state that is not the initialization state.
class QuietPlayState : public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

class SaveLoadManagerTest : public ::testing::Test {
protected:
    SaveLoadManagerTest() {
        // Types are registered before the components and states that use them are added below.
        RegisterGameTypes();
        auto& types = engine::TypeRegistry::Instance();
        types.Register<QuietInitializationState>("TestQuietInitializationState");
        types.Register<QuietPlayState>("TestQuietPlayState");

        auto* root = engine.sceneManager().LoadScene("Boot").CreateRoot("Bootstrapper");
        locator = root->AddComponent<ServicesLocator>();
        machine = root->AddComponent<GameStateMachine>();
        saveLoadManager = root->AddComponent<SaveLoadManager>();
        // The two managers refer to each other. This works because progressManager, a member,
        // already exists when the constructor body runs. Load comes only after both have been
        // wired.
        CallConstruct(*saveLoadManager, {machine, locator, &progressManager});
        CallConstruct(progressManager, {saveLoadManager});
        progressManager.Load();
        machine->AddState<QuietInitializationState>();
        machine->AddState<QuietPlayState>();
        // Stands in for the game's own save handlers. The flag is read while the event runs, since
        // that is the only moment at which an open save pass can be seen; the marker shows that a
        // value written from a handler reaches the file.
        saveLoadManager->OnSave.Add([this] {
            ++saves;
            savedInsidePass = storage.file.InSavePass();
            saveLoadManager->Save("marker", 7);
        });
    }

    testing::TestStorage storage;
    engine::Engine engine;
    engine::LogCapture log;
    ServicesLocator* locator = nullptr;
    GameStateMachine* machine = nullptr;
    SaveLoadManager* saveLoadManager = nullptr;
    PlayerProgressManager progressManager;
    int saves = 0;
    bool savedInsidePass = false;
};

TEST_F(SaveLoadManagerTest, LosingFocusDuringInitializationSavesNothing) {
    machine->Enter<QuietInitializationState>();
    engine.SetFocus(false);
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(storage.file.Has("marker"));
}

// The pass must be open while handlers write and closed once the focus change returns. Regaining
// focus must not save a second time.
TEST_F(SaveLoadManagerTest, LosingFocusElsewhereSavesInOnePass) {
    machine->Enter<QuietPlayState>();
    engine.SetFocus(false);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(savedInsidePass);
    EXPECT_FALSE(storage.file.InSavePass());
    EXPECT_EQ(storage.file.GetInt("marker"), 7);

    engine.SetFocus(true);
    EXPECT_EQ(saves, 1);
}

TEST_F(SaveLoadManagerTest, PlaySavesEveryIntervalAndAFocusLossStartsTheIntervalAgain) {
    machine->Enter<QuietPlayState>();
    // Counts 60 frames to a second. The checks below stop two frames short of the interval and
    // then run four more, which leaves a margin of two frames for rounding on either side.
    const int framesPerInterval = static_cast<int>(SaveLoadManager::AutosaveIntervalSeconds * 60.0f);
    engine.RunFrames(framesPerInterval - 2);
    EXPECT_EQ(saves, 0);
    engine.RunFrames(4);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(storage.file.GetInt("marker"), 7);

    // Half an interval has passed when the focus loss saves. Without a restart the next autosave
    // would come after about another half, well inside the frames run below, and the count would
    // not stay at 2.
    engine.RunFrames(framesPerInterval / 2);
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_EQ(saves, 2);
    engine.RunFrames(framesPerInterval - 2);
    EXPECT_EQ(saves, 2);
    engine.RunFrames(4);
    EXPECT_EQ(saves, 3);
}

TEST_F(SaveLoadManagerTest, TheInitializationStateIsNeverAutosaved) {
    machine->Enter<QuietInitializationState>();
    // Three whole intervals, so a save that was merely late would still be caught.
    engine.RunFrames(static_cast<int>(3 * SaveLoadManager::AutosaveIntervalSeconds * 60.0f));
    EXPECT_EQ(saves, 0);
}

// No state has been entered here. Only the initialization state blocks saving; having no state at
// all does not.
TEST_F(SaveLoadManagerTest, BeforeAnyStateAFocusLossSaves) {
    engine.SetFocus(false);
    EXPECT_EQ(saves, 1);
}

TEST_F(SaveLoadManagerTest, TypedValuesRoundTripAndAbsentKeysGiveTheDefault) {
    const engine::DateTime start(2024, 5, 6, 7, 8, 9, 0, engine::DateTimeKind::Local);
    saveLoadManager->Save("TimerRealtime3.StartTime", start);
    saveLoadManager->Save("TimerRealtime3.Duration", 12.5f);
    EXPECT_EQ(saveLoadManager->Load("TimerRealtime3.StartTime", engine::DateTime()).Ticks(), start.Ticks());
    EXPECT_EQ(saveLoadManager->Load("TimerRealtime3.Duration", 0.0f), 12.5f);
    // This key was never saved, so the result must be the caller's default.
    EXPECT_EQ(saveLoadManager->Load("TimerRealtime4.Duration", 3.0f), 3.0f);

    saveLoadManager->Delete("TimerRealtime3.Duration");
    // The default differs from both the stored 12.5 and the earlier default of 0, so neither a
    // leftover value nor a fixed zero could pass.
    EXPECT_EQ(saveLoadManager->Load("TimerRealtime3.Duration", -1.0f), -1.0f);
}

TEST_F(SaveLoadManagerTest, ClearAllSavesEmptiesBothStoresAndStartsAFreshRecord) {
    storage.file.SetInt("IdleSystem", 4);
    storage.settings.SetString("Area1", "texture");
    // Puts a record in the file so that there is one to delete. The amount set on the next line
    // exists only in memory, and its return to 0 shows that the live record is replaced too.
    progressManager.Save();
    progressManager.PlayerProgress()->Currencies->BillsAmount = 500;

    saveLoadManager->ClearAllSaves();

    EXPECT_FALSE(storage.file.Has("IdleSystem"));
    EXPECT_FALSE(storage.file.Has("progress"));
    EXPECT_FALSE(storage.settings.HasKey("Area1"));
    auto* fresh = progressManager.PlayerProgress();
    EXPECT_EQ(fresh->Currencies->BillsAmount, 0u);
    ASSERT_NE(fresh->Boosters, nullptr);
    EXPECT_TRUE(log.Contains("Saves are deleted!", engine::LogLevel::Error));
}

// The game on screen still holds what was wiped: neither a focus loss nor an autosave may write it
// back, so the next start is a new game.
TEST_F(SaveLoadManagerTest, AfterClearingTheSavesNothingIsSavedAgainInThisRun) {
    // Entered so that a focus loss and the autosave timer would both normally save; otherwise the
    // test could pass for the wrong reason.
    machine->Enter<QuietPlayState>();
    saveLoadManager->ClearAllSaves();
    engine.SetFocus(false);
    engine.RunFrames(static_cast<int>(2 * SaveLoadManager::AutosaveIntervalSeconds * 60.0f));
    // The counter stays at zero because OnSave is not even raised, so no handler gets the chance
    // to write.
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(storage.file.Has("marker"));
    EXPECT_FALSE(storage.file.Has("progress"));
}

}  // namespace
}  // namespace lawn
