// Saved progress that cannot be used, row by row: each is set aside (kept in the quarantine table
// with the grass it belongs to), logged, and the game starts from a new record. None may throw,
// crash, hang or be overwritten by the next save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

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

using nlohmann::json;

std::string Cbor(const json& value) {
    auto bytes = json::to_cbor(value);
    return std::string(bytes.begin(), bytes.end());
}

// A record the game could have written, changed by `edit`.
std::string RecordWith(const std::function<void(json&)>& edit) {
    // Starts from a real record with one worker in Area1, because the edits on worker fields need
    // an existing entry to change. Everything outside the edit stays as ToJson wrote it, so a
    // rejection can be traced to the edited value.
    PlayerProgress progress(1);
    progress.Areas->GetAreaData(AreaId::Area1)->GetFactoryData(BuildingId::LawnMowersOffice1).AddWorkerData(
        1, engine::Vector3(1, 0, 2), engine::Color(1, 0, 0, 1), true);
    json record = ToJson(progress);
    edit(record);
    return Cbor(record);
}

// Returns a reference into the record, so assigning through it edits the record itself. The path
// relies on the worker added in RecordWith. Non-const operator[] creates missing members instead
// of failing, so after a key is renamed an edit would land in a new, unrelated member.
json& FirstWorker(json& record) {
    return record["Areas"]["AreasDataList"][0]["CharactersFactoriesData"][0]["WorkersData"][0];
}

// One stored row, described as the table holds it. The type number and the kind of value are set
// independently, which lets a row pair a number with a value that does not belong to it.
struct Row {
    const char* what;
    int type;  // the stored type number (9 is Json)
    std::variant<std::string, std::int64_t> value;  // a blob, or an integer
    bool asText = false;
};

// The rows damage different layers: bytes that do not decode, records that decode but hold an
// impossible value or shape, and rows whose stored type is wrong. In the last row the record
// itself is intact and only its type number, 42, is at fault.
std::vector<Row> DamagedRows() {
    // CBOR keeps a NaN as a floating-point number, while JSON text would write it as null. The
    // infinity row goes the other way and uses the string form, so both spellings of a non-finite
    // value are tried.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {
        {"an array declaring 2^63 elements in 9 bytes", 9, std::string("\x9B\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 9)},
        {"arrays nested 160,000 deep", 9, std::string(160000, '\x81') + "\xF6"},
        {"a map declaring 2^32 members", 9, std::string("\xBA\xFF\xFF\xFF\xFF", 5)},
        {"bytes that are no CBOR", 9, std::string("hello, world")},
        {"a value larger than any record", 9, Cbor(json::binary(std::vector<std::uint8_t>(5 << 20, 7)))},
        {"an area state of 77", 9, RecordWith([](json& r) { r["Areas"]["AreasDataList"][0]["CurrentState"] = 77; })},
        {"an area state of -1", 9, RecordWith([](json& r) { r["Areas"]["AreasDataList"][0]["CurrentState"] = -1; })},
        {"a worker position of NaN", 9, RecordWith([&](json& r) { FirstWorker(r)["Position"][0] = nan; })},
        {"a worker position of infinity", 9, RecordWith([](json& r) { FirstWorker(r)["Position"][2] = "Infinity"; })},
        {"a record that is not an object", 9, Cbor(json::array({1, 2}))},
        {"the record stored as text", 7, std::string("{\"CurrentLevelNumber\": 3}"), true},
        {"the record stored as a number", 1, std::int64_t{3}},
        {"an unknown stored type", 42, RecordWith([](json&) {})},
    };
}

class DamagedSaveTest : public ::testing::Test {
protected:
    // Reads the engine member, so engine has to stay declared before scene: members are
    // initialized in declaration order.
    DamagedSaveTest() : scene(&engine.sceneManager().LoadScene("Boot")) {}

    SaveLoadManager* NewSaveLoadManager() { return scene->CreateRoot("Saves")->AddComponent<SaveLoadManager>(); }

    // Inserts with plain SQL instead of the storage's setters, so that any type number can stand
    // beside any value.
    void Put(testing::TestStorage& storage, const Row& row) {
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(storage.database.Connection(),
                                     "INSERT INTO save_values (key, type, value) VALUES ('progress', ?1, ?2)", -1, &st,
                                     nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(st, 1, row.type);
        // get_if gives null when the variant holds the integer, which sends that row to the int64
        // binding below.
        if (const auto* bytes = std::get_if<std::string>(&row.value)) {
            if (row.asText)
                sqlite3_bind_text(st, 2, bytes->data(), static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_blob(st, 2, bytes->data(), static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(st, 2, std::get<std::int64_t>(row.value));
        }
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        // The grass painted under that record.
        storage.settings.SetString("Area1", "painted grass");
        // Two settings keys are written, which is why the test expects exactly two quarantined
        // settings rows.
        storage.settings.SetString("Area2", "more painted grass");
    }

    static int Count(testing::TestStorage& storage, const std::string& sql) {
        return testing::CountRows(storage.database, sql);
    }

    engine::Engine engine;
    engine::Scene* scene;
};

// Storage, log and manager are made anew for each row, so the quarantine counts start at zero and
// an error logged for one row cannot satisfy the check for the next.
TEST_F(DamagedSaveTest, EachDamagedRecordIsSetAsideWithItsGrassAndTheGameStartsAfresh) {
    for (const Row& row : DamagedRows()) {
        SCOPED_TRACE(row.what);
        testing::TestStorage storage;
        engine::LogCapture log;
        // A failed ASSERT inside Put only returns from Put. This wrapper turns it into a stop of
        // the test itself, which would otherwise go on with nothing stored.
        ASSERT_NO_FATAL_FAILURE(Put(storage, row));
        PlayerProgressManager manager;
        testing::CallConstruct(manager, {NewSaveLoadManager()});

        ASSERT_NO_THROW(manager.Load());

        auto* progress = manager.PlayerProgress();
        ASSERT_NE(progress, nullptr);
        ASSERT_NE(progress->Boosters, nullptr);
        ASSERT_EQ(progress->Areas->AreasDataList.size(), 1u);
        // Rows built by RecordWith carry a factory with a worker, so an empty list shows that no
        // part of the damaged record leaked into the new one.
        EXPECT_TRUE(progress->Areas->AreasDataList[0]->CharactersFactoriesData.empty());
        // The text row holds level 3, so a 1 here also shows that its content was not read after
        // all.
        EXPECT_EQ(progress->CurrentLevelNumber, 1);
        EXPECT_TRUE(log.Contains("The saved progress could not be read", engine::LogLevel::Error));
        EXPECT_FALSE(storage.file.Has("progress"));
        EXPECT_FALSE(storage.settings.HasKey("Area1"));
        EXPECT_FALSE(storage.settings.HasKey("Area2"));
        EXPECT_EQ(Count(storage, "SELECT count(*) FROM quarantine WHERE store = 'save_values' AND key = 'progress'"), 1);
        EXPECT_EQ(Count(storage, "SELECT count(*) FROM quarantine WHERE store = 'settings'"), 2);

        // The next save writes the new record beside the kept copy.
        manager.Save();
        EXPECT_TRUE(storage.file.Has("progress"));
        // One progress row plus two settings rows make three. The same total after saving means
        // the save neither removed a kept copy nor added another.
        EXPECT_EQ(Count(storage, "SELECT count(*) FROM quarantine"), 3);
    }
}

// The counterpart of the damaged rows: grass must leave the settings only together with a rejected
// record, and a normal load must log no error.
TEST_F(DamagedSaveTest, AReadableRecordKeepsItsGrass) {
    testing::TestStorage storage;
    engine::LogCapture log;
    storage.file.SetJson("progress", ToJson(PlayerProgress(1)));
    storage.settings.SetString("Area1", "painted grass");
    PlayerProgressManager manager;
    testing::CallConstruct(manager, {NewSaveLoadManager()});
    manager.Load();
    EXPECT_TRUE(storage.file.Has("progress"));
    EXPECT_TRUE(storage.settings.HasKey("Area1"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace lawn
