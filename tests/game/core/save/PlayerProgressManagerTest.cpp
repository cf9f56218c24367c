/*
 * Tests how the player's progress is loaded, completed, saved and cleared on top of real test
 * storage. Each test puts the storage into some state, through the manager or by writing a record
 * directly, then loads and inspects the record the manager offers. Saving and loading again is
 * done with a second manager over the same storage, so the values compared must have come from the
 * store and not from memory. Tests with bad input also check the log and the quarantine table.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/save/PlayerProgressJson.h"
#include "game/core/save/PlayerProgressManager.h"
#include "game/core/save/SaveLoadManager.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace lawn {
namespace {

using testing::CallConstruct;

// The constructor wires the manager to a SaveLoadManager in a scene but does not call Load, so
// that each test can prepare the storage first.
class PlayerProgressManagerTest : public ::testing::Test {
protected:
    PlayerProgressManagerTest() {
        auto* root = engine.sceneManager().LoadScene("Boot").CreateRoot("Saves");
        saveLoadManager = root->AddComponent<SaveLoadManager>();
        CallConstruct(manager, {saveLoadManager});
    }

    // A second manager over the same storage, as the next run would have.
    std::unique_ptr<PlayerProgressManager> NextRun() {
        // Loads at once, so whatever should be found must be stored before this call. It reuses
        // the fixture's SaveLoadManager; only the progress manager is new.
        auto next = std::make_unique<PlayerProgressManager>();
        CallConstruct(*next, {saveLoadManager});
        next->Load();
        return next;
    }

    int QuarantinedCopies(const std::string& key) {
        return testing::CountRows(storage.database, "SELECT count(*) FROM quarantine WHERE key = '" + key + "'");
    }

    // Declared first, so it exists before the engine and the managers and is destroyed after them.
    testing::TestStorage storage;
    engine::Engine engine;
    engine::LogCapture log;
    SaveLoadManager* saveLoadManager = nullptr;
    PlayerProgressManager manager;
};

// The completed record has every sub-record present. Boosters is present but empty, while the area
// list already holds Area1 as Bought.
TEST_F(PlayerProgressManagerTest, NothingStoredGivesTheCompletedDefaultRecord) {
    manager.Load();
    auto* progress = manager.PlayerProgress();
    EXPECT_EQ(progress->CurrentLevelNumber, 1);
    EXPECT_TRUE(progress->IsSoundEnabled);
    EXPECT_TRUE(progress->IsVibroEnabled);
    EXPECT_FALSE(progress->IsIntroPlayed);
    ASSERT_EQ(progress->Areas->AreasDataList.size(), 1u);
    EXPECT_EQ(progress->Areas->AreasDataList[0]->Id, AreaId::Area1);
    EXPECT_EQ(progress->Areas->AreasDataList[0]->CurrentState, PlayerProgress::AreasData::AreaData::State::Bought);
    ASSERT_NE(progress->Boosters, nullptr);
    EXPECT_TRUE(progress->Boosters->Boosters.empty());
    EXPECT_NE(progress->Currencies, nullptr);
    EXPECT_NE(progress->Tutorials, nullptr);
    EXPECT_NE(progress->GlobalUpgrades, nullptr);
    EXPECT_NE(progress->Missions, nullptr);
}

TEST_F(PlayerProgressManagerTest, SavedRecordComesBackWhole) {
    manager.Load();
    auto* progress = manager.PlayerProgress();
    progress->Currencies->BillsAmount = 18446744073709551615ull;
    progress->IsSoundEnabled = false;
    progress->Areas->TryInitializeAreaData(AreaId::Area2);
    // 4.5 is exact in binary, so the plain comparison after loading is enough.
    progress->Boosters->TryAddBoosterData(BoosterId::SpeedUp).ActiveTime.SetSilent(4.5f);
    manager.Save();

    auto next = NextRun();
    auto* loaded = next->PlayerProgress();
    EXPECT_EQ(loaded->Currencies->BillsAmount, 18446744073709551615ull);
    EXPECT_FALSE(loaded->IsSoundEnabled);
    // The default Area1 plus the Area2 added above.
    EXPECT_EQ(loaded->Areas->AreasDataList.size(), 2u);
    ASSERT_EQ(loaded->Boosters->Boosters.size(), 1u);
    EXPECT_EQ(loaded->Boosters->Boosters[0]->ActiveTime.Value(), 4.5f);
}

// FromJson leaves missing sub-records null, so the non-null ones here were filled in by the
// manager's Load. The gem count of 9 shows that completing a record does not replace what it
// already had.
TEST_F(PlayerProgressManagerTest, RecordsWithoutSubRecordsAreCompletedAndTheRestKept) {
    manager.Load();
    manager.PlayerProgress()->Currencies->GemsAmount = 9;
    nlohmann::json stored = ToJson(*manager.PlayerProgress());
    stored.erase("Boosters");
    stored.erase("Missions");
    // Written straight to the file, because the manager's own Save would write the complete record
    // again.
    storage.file.SetJson("progress", stored);

    auto next = NextRun();
    auto* loaded = next->PlayerProgress();
    ASSERT_NE(loaded->Boosters, nullptr);
    EXPECT_TRUE(loaded->Boosters->Boosters.empty());
    ASSERT_NE(loaded->Missions, nullptr);
    EXPECT_EQ(loaded->Currencies->GemsAmount, 9u);
}

// The JSON is well formed, but Currencies is text instead of an object.
TEST_F(PlayerProgressManagerTest, AnUnreadableRecordIsSetAsideAndTheGameStartsAfresh) {
    storage.file.SetJson("progress", nlohmann::json{{"Currencies", "not a record"}, {"CurrentLevelNumber", 7}});

    manager.Load();

    auto* progress = manager.PlayerProgress();
    // The stored level 7 was valid on its own, yet the result is 1: one bad member discards the
    // whole record, and nothing is salvaged from it.
    EXPECT_EQ(progress->CurrentLevelNumber, 1);
    ASSERT_NE(progress->Boosters, nullptr);
    EXPECT_TRUE(log.Contains("The saved progress could not be read", engine::LogLevel::Error));
    EXPECT_FALSE(storage.file.Has("progress"));
    EXPECT_EQ(QuarantinedCopies("progress"), 1);

    // The next save writes the fresh record beside the kept copy.
    manager.Save();
    EXPECT_TRUE(storage.file.Has("progress"));
    EXPECT_EQ(QuarantinedCopies("progress"), 1);
}

// Code may still hold pointers from before the clear, so Clear must make a new record without
// destroying or resetting the old one.
TEST_F(PlayerProgressManagerTest, ClearStartsAFreshRecordAndTheOldOneStaysReadable) {
    manager.Load();
    auto* old = manager.PlayerProgress();
    // Taken before the clear, to check that pointers to sub-records stay usable as well as the
    // pointer to the record.
    auto* oldAreas = old->Areas.get();
    old->Currencies->BillsAmount = 40;

    manager.Clear();

    auto* fresh = manager.PlayerProgress();
    // A different address proves that the record was replaced and not reset in place; the old
    // amount of 40 below depends on that.
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->Currencies->BillsAmount, 0u);
    ASSERT_NE(fresh->Boosters, nullptr);
    EXPECT_EQ(oldAreas->AreasDataList.size(), 1u);
    EXPECT_EQ(old->Currencies->BillsAmount, 40u);
}

}  // namespace
}  // namespace lawn
