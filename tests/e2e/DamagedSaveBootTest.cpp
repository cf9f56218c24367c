// The whole game started on a save that a few wrong values made unusable (an area in a state that
// does not exist): once such a record kept the start-up waiting for ever. It is set aside with its
// grass, and a new game starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/save/PlayerProgressJson.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/IntroState.h"
#include "tests/e2e/WholeGameFixture.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace lawn::app {
namespace {

class DamagedSaveBootTest : public WholeGameFixture {};

TEST_F(DamagedSaveBootTest, ARecordWithAnAreaStateThatDoesNotExistIsSetAsideAndANewGameStarts) {
    {
        engine::Database database(data.Path());
        PlayerProgress played(1);
        played.IsIntroPlayed = true;
        played.Currencies->BillsAmount = 5000;
        nlohmann::json record = ToJson(played);
        record["Areas"]["AreasDataList"][0]["CurrentState"] = 77;
        engine::SaveFile(database).SetJson("progress", record);
        engine::SettingsStore(database).SetString("Area1", "the grass of that game");
    }
    ASSERT_NO_FATAL_FAILURE(Boot(31));
    auto* machine = host->StateMachine();
    ASSERT_GT(RunUntil([&] { return machine->CurrentState() == machine->GetState<IntroState>(); },
                       60 * GameHost::FramesPerSecond),
              0)
        << "the start-up did not get past the gate: " << host->Status();
    EXPECT_FALSE(Progress().IsIntroPlayed);
    EXPECT_EQ(Bills(), 0u);
    host.reset();
    engine::Database database(data.Path());
    EXPECT_EQ(testing::CountRows(database, "SELECT count(*) FROM quarantine WHERE key IN ('progress', 'Area1')"), 2);
}

}  // namespace
}  // namespace lawn::app
