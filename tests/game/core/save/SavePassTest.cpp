// The focus-loss save of a booted game: every saveable service writes its part into the record
// before the progress manager stores it, all in one save pass.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/save/PlayerProgressJson.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/sound/ISoundManager.h"
#include "game/core/states/GameStateMachine.h"
#include "tests/game/core/save/SaveTestSupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// The services are built and initialized as a whole, and only then fetched from the locator. The
// progress manager is held through its interface, so the tests depend on no particular class.
class SavePassTest : public ::testing::Test {
protected:
    SavePassTest() {
        RegisterGameTypes();
        auto hierarchy = test::BuildServicesHierarchy(engine.sceneManager().LoadScene("Initial"));
        hierarchy.locator->Initialize(hierarchy.machine);
        locator = hierarchy.locator;
        saveLoadManager = locator->GetService<SaveLoadManager>();
        progress = locator->GetService<IPlayerProgressManager>();
    }

    // Parses what the save file holds, apart from the live record, so changes that never reached
    // storage cannot pass as saved.
    PlayerProgress Stored() {
        nlohmann::json stored;
        EXPECT_TRUE(storage.file.TryGetJson("progress", stored));
        return FromJson(stored);
    }

    testing::TestStorage storage;
    engine::Engine engine;
    engine::LogCapture log;
    ServicesLocator* locator = nullptr;
    SaveLoadManager* saveLoadManager = nullptr;
    IPlayerProgressManager* progress = nullptr;
};

TEST_F(SavePassTest, OnSaveThenEveryServiceThenTheRecordInOnePass) {
    bool inPass = false;
    saveLoadManager->OnSave.Add([&] {
        inPass = storage.file.InSavePass();
        // Set as late as possible: the 77 reaches the stored record only if OnSave is raised
        // before the progress manager writes.
        progress->PlayerProgress()->Currencies->BillsAmount = 77;
    });
    locator->GetService<ISoundManager>()->ToggleSounds();
    // Toggling changes the sound service but not yet the record, which still says true. The false
    // found in storage later must therefore have been copied over by the service during the pass.
    EXPECT_TRUE(progress->PlayerProgress()->IsSoundEnabled);

    engine.SetFocus(false);

    EXPECT_TRUE(inPass);
    EXPECT_FALSE(storage.file.InSavePass());
    PlayerProgress stored = Stored();
    EXPECT_EQ(stored.Currencies->BillsAmount, 77u);
    EXPECT_FALSE(stored.IsSoundEnabled);
}

// The running city still holds the old game after a clear (its grass, its workers): a focus loss
// must not write any of it back, so the wiped file stays wiped.
TEST_F(SavePassTest, AfterClearingAllSavesAFocusLossWritesNothingBack) {
    progress->PlayerProgress()->Currencies->GemsAmount = 12;
    engine.SetFocus(false);
    EXPECT_EQ(Stored().Currencies->GemsAmount, 12u);
    saveLoadManager->OnSave.Add([this] { storage.settings.SetString("Area1", "old grass"); });

    saveLoadManager->ClearAllSaves();
    EXPECT_FALSE(storage.file.Has("progress"));
    engine.SetFocus(true);
    engine.SetFocus(false);
    EXPECT_FALSE(storage.file.Has("progress"));
    EXPECT_FALSE(storage.settings.HasKey("Area1"));
    EXPECT_EQ(progress->PlayerProgress()->Currencies->GemsAmount, 0u);
}

}  // namespace
}  // namespace lawn
