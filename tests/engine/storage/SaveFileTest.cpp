/*
 * Checks that saved values come back exactly, that a group of writes lands whole or not at all,
 * and that a value which cannot be read is kept aside and not lost. SaveFile and SettingsStore
 * work on one Database, so a save pass begun through the SaveFile also covers settings. Writes
 * inside a pass are only gathered; they are made and written at the commit, either on the calling
 * thread or on a writer thread. Most tests confirm their result by reopening the database or by
 * looking through a raw SQLite connection, so that they judge the stored data and not an object's
 * memory.
 */
#include "engine/storage/SaveFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <thread>

#include "StorageTestSupport.h"
#include "engine/core/Errors.h"
#include "engine/storage/SaveFileJson.h"
#include "engine/storage/SettingsStore.h"

namespace engine::testing {
namespace {

using nlohmann::json;

// One value with the way to write it and the way to verify it. The check is run more than once,
// before and after a reopen, so it must not alter the value.
struct RoundTrip {
    std::string key;
    std::function<bool(SaveFile&)> write;
    std::function<void(SaveFile&)> check;
};

// Compares bit patterns, because a NaN never equals itself and the two zeros compare equal. The
// default of 1.5 matches none of the patterns in use, so a missing key cannot pass. The lambdas
// capture by value since they outlive this call.
RoundTrip FloatBits(std::uint32_t bits) {
    std::string key = "float." + std::to_string(bits);
    return {key, [=](SaveFile& f) { return f.SetFloat(key, std::bit_cast<float>(bits)); },
            [=](SaveFile& f) { EXPECT_EQ(std::bit_cast<std::uint32_t>(f.GetFloat(key, 1.5f)), bits) << key; }};
}

// The same for 64 bits. The key comes from the pattern, so 0x1 is stored as "double.1" and no two
// patterns share a key.
RoundTrip DoubleBits(std::uint64_t bits) {
    std::string key = "double." + std::to_string(bits);
    return {key, [=](SaveFile& f) { return f.SetDouble(key, std::bit_cast<double>(bits)); },
            [=](SaveFile& f) { EXPECT_EQ(std::bit_cast<std::uint64_t>(f.GetDouble(key, 1.5)), bits) << key; }};
}

template <class T>
RoundTrip Typed(std::string key, T value) {
    // The default is an empty T, so for false, an empty string or a zero date this check alone
    // also passes when the key is missing. The test closes that gap by asking Has for each key
    // after the reopen.
    return {key, [=](SaveFile& f) { return f.Save(key, value); },
            [=](SaveFile& f) { EXPECT_EQ(f.Load<T>(key, T{}), value) << key; }};
}

// Holds the largest unsigned and the smallest signed 64-bit number together. No single integer
// type fits both, and a detour through double would round the unsigned one.
json NestedJson() {
    return json{{"CurrentLevelNumber", 7},
                {"Currencies", {{"BillsAmount", std::numeric_limits<std::uint64_t>::max()}, {"IntelAmount", 0}}},
                {"Signed", std::numeric_limits<std::int64_t>::min()},
                {"Areas", {{"AreasDataList", json::array({{{"Id", 1}, {"RewardedBlocks", {3, 1, 2}}}, json::object()})}}},
                {"Text", "grün 草 \xF0\x9F\x8C\xB1"},
                {"Hue", 0.1f},
                {"Nothing", nullptr}};
}

std::vector<RoundTrip> ExtremeValues() {
    // Mostly the ends of each type's range. 2 to the power 63 is the first unsigned value that no
    // longer fits a signed 64-bit column. The string with a NUL inside is built with its length of
    // 3, since without it the text would end after one character. The empty key is a valid key as
    // well.
    std::vector<RoundTrip> cases = {
        Typed<std::int32_t>("int.min", std::numeric_limits<std::int32_t>::min()),
        Typed<std::int32_t>("int.max", std::numeric_limits<std::int32_t>::max()),
        Typed<std::int64_t>("long.min", std::numeric_limits<std::int64_t>::min()),
        Typed<std::int64_t>("long.max", std::numeric_limits<std::int64_t>::max()),
        Typed<std::uint64_t>("ulong.max", std::numeric_limits<std::uint64_t>::max()),
        Typed<std::uint64_t>("ulong.2^63", std::uint64_t{1} << 63),
        Typed<bool>("bool.true", true),
        Typed<bool>("bool.false", false),
        Typed<std::string>("string.empty", ""),
        Typed<std::string>("string.unicode", "Rasenmäher \xE8\x8A\x9D\xE7\x94\x9F \xF0\x9F\x9A\x9C"),
        Typed<std::string>("string.nul", std::string("a\0b", 3)),
        Typed<std::string>("string.long", std::string(300000, 'x')),
        Typed<DateTimeValue>("date.zero", DateTimeValue{}),
        Typed<DateTimeValue>("date.max.local", DateTimeValue{DateTimeValue::MaxTicks, 2}),
        Typed<DateTimeValue>("date.utc", DateTimeValue{638400000000000000, 1}),
        Typed<json>("json.nested", NestedJson()),
        Typed<json>("json.empty", json::object()),
        Typed<json>("json.null", json(nullptr)),
        {"", [](SaveFile& f) { return f.SetInt("", 42); }, [](SaveFile& f) { EXPECT_EQ(f.GetInt("", 0), 42); }},
        {"json.special", [](SaveFile& f) {
             // JSON text has no form for NaN or infinity, so this case passes only with a storage
             // form that keeps doubles as they are.
             return f.SetJson("json.special", json{{"nan", NAN}, {"inf", -INFINITY}, {"negzero", -0.0}, {"tiny", 5e-324}});
         },
         [](SaveFile& f) {
             json j;
             ASSERT_TRUE(f.TryGetJson("json.special", j));
             EXPECT_TRUE(std::isnan(j["nan"].get<double>()));
             EXPECT_EQ(j["inf"].get<double>(), -INFINITY);
             // Minus zero equals zero in a comparison, so only the sign bit can tell whether it
             // survived.
             EXPECT_TRUE(std::signbit(j["negzero"].get<double>()));
             EXPECT_EQ(j["tiny"].get<double>(), 5e-324);
         }},
    };
    // Quiet and signalling NaNs with payloads, both infinities, both zeros, the smallest
    // denormal and the largest finite value.
    for (std::uint32_t bits : {0x7FC00000u, 0x7FC00001u, 0xFFC00000u, 0x7F800001u, 0x7F800000u, 0xFF800000u,
                               0x80000000u, 0x00000000u, 0x00000001u, 0x7F7FFFFFu}) {
        cases.push_back(FloatBits(bits));
    }
    for (std::uint64_t bits : {0x7FF8000000000000ull, 0x7FF0000000000001ull, 0xFFF8000000000123ull,
                               0x7FF0000000000000ull, 0xFFF0000000000000ull, 0x8000000000000000ull, 0x1ull}) {
        cases.push_back(DoubleBits(bits));
    }
    return cases;
}

class SaveFileTest : public StorageTest {};

TEST_F(SaveFileTest, ExtremeValuesRoundTripAndPersistAcrossReopen) {
    auto cases = ExtremeValues();
    {
        Database db(dir.Path());
        SaveFile file(db);
        // Everything is written before anything is checked, so a write that disturbs another key
        // would show.
        for (auto& c : cases) ASSERT_TRUE(c.write(file)) << c.key;
        for (auto& c : cases) c.check(file);
    }
    Database db(dir.Path());
    SaveFile file(db);
    for (auto& c : cases) {
        // Needed for values that equal their own default, where the check by itself cannot notice
        // a missing row.
        EXPECT_TRUE(file.Has(c.key)) << c.key;
        c.check(file);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(SaveFileTest, AbsentKeysGiveTheDefault) {
    Database db(dir.Path());
    SaveFile file(db);
    EXPECT_FALSE(file.Has("missing"));
    EXPECT_EQ(file.GetInt("missing", -5), -5);
    EXPECT_EQ(file.GetString("missing", "dflt"), "dflt");
    EXPECT_EQ(file.Load<float>("missing", 2.5f), 2.5f);
    EXPECT_EQ(file.GetDateTime("missing", {12, 1}), (DateTimeValue{12, 1}));
    // Any value would do here as long as it is not what a failed read might leave behind; the read
    // must report false and not touch it.
    json out = 3;
    EXPECT_FALSE(file.TryGetJson("missing", out));
    EXPECT_EQ(out, 3);
    // A missing key is normal, as on a first run, and must stay out of the log.
    EXPECT_TRUE(log.Entries().empty());
}

// A value read as another type cannot be what the reader wants, and the reader's next save would
// overwrite it: it is set aside, not left to be lost.
TEST_F(SaveFileTest, ValueReadAsAnotherTypeGivesTheDefaultAndIsQuarantined) {
    Database db(dir.Path());
    SaveFile file(db);
    struct Mismatch {
        std::function<void(SaveFile&)> write;
        std::function<bool(SaveFile&)> readGivesDefault;
        const char* storedAs;
        const char* readAs;
    };
    // No conversion is made, not even a harmless one such as Int to Long. The defaults differ from
    // the stored values, so a silent conversion would fail the case. All cases share one key,
    // which works because each read removes the row before the next case writes.
    std::vector<Mismatch> mismatches = {
        {[](SaveFile& f) { f.SetLong("k", 5); }, [](SaveFile& f) { return f.GetInt("k", -1) == -1; }, "Long", "Int"},
        {[](SaveFile& f) { f.SetInt("k", 5); }, [](SaveFile& f) { return f.GetLong("k", -1) == -1; }, "Int", "Long"},
        {[](SaveFile& f) { f.SetInt("k", 5); }, [](SaveFile& f) { return f.GetULong("k", 9) == 9; }, "Int", "ULong"},
        {[](SaveFile& f) { f.SetFloat("k", 1); }, [](SaveFile& f) { return f.GetDouble("k", -1) == -1; }, "Float", "Double"},
        {[](SaveFile& f) { f.SetString("k", "7"); }, [](SaveFile& f) { return f.GetInt("k", -1) == -1; }, "String", "Int"},
        {[](SaveFile& f) { f.SetJson("k", json{{"a", 1}}); }, [](SaveFile& f) { return f.GetString("k", "d") == "d"; },
         "Json", "String"},
        {[](SaveFile& f) { f.SetBool("k", true); }, [](SaveFile& f) { return f.GetInt("k", -1) == -1; }, "Bool", "Int"},
        {[](SaveFile& f) { f.SetInt("k", 5); },
         [](SaveFile& f) {
             json j = "untouched";
             return !f.TryGetJson("k", j) && j == "untouched";
         },
         "Int", "Json"},
    };
    RawConnection raw(DbFile());
    for (auto& m : mismatches) {
        SCOPED_TRACE(std::string(m.storedAs) + " read as " + m.readAs);
        log.Clear();
        m.write(file);
        EXPECT_TRUE(m.readGivesDefault(file));
        EXPECT_FALSE(file.Has("k"));
        EXPECT_TRUE(log.Contains(std::string("\"k\" could not be read (stored as ") + m.storedAs + ", not as " + m.readAs,
                                 LogLevel::Error));
    }
    // One row for each case, which shows that repeated trouble with the same key adds rows and
    // does not replace them.
    EXPECT_EQ(raw.Rows("SELECT key FROM quarantine").size(), mismatches.size());
}

TEST_F(SaveFileTest, SaveByTypePicksTheStoredType) {
    Database db(dir.Path());
    SaveFile file(db);
    file.Save("i", 3);
    file.Save("l", std::int64_t{3});
    file.Save("u", std::uint64_t{3});
    file.Save("f", 3.0f);
    file.Save("d", 3.0);
    // A literal could also convert to bool through its pointer; reading it back as a string shows
    // that the text type was chosen.
    file.Save("s", "three");
    // Reads do not convert between types, so getting each value back also proves which type it was
    // stored as.
    EXPECT_EQ(file.GetInt("i"), 3);
    EXPECT_EQ(file.GetLong("l"), 3);
    EXPECT_EQ(file.GetULong("u"), 3u);
    EXPECT_EQ(file.GetFloat("f"), 3.0f);
    EXPECT_EQ(file.GetDouble("d"), 3.0);
    EXPECT_EQ(file.GetString("s"), "three");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // Re-saving a key with another type replaces it.
    file.Save("i", std::string("now text"));
    EXPECT_EQ(file.Load<std::string>("i", ""), "now text");
}

TEST_F(SaveFileTest, DateTimeKeepsTicksAndKind) {
    Database db(dir.Path());
    SaveFile file(db);
    const DateTime recovery(2024, 2, 29, 23, 59, 59, 999, DateTimeKind::Local);
    file.Save("TimerRealtime3.StartTime", recovery);
    file.Save("zero", DateTime());
    DateTime loaded = file.Load<DateTime>("TimerRealtime3.StartTime", DateTime());
    EXPECT_EQ(loaded.Ticks(), recovery.Ticks());
    EXPECT_EQ(loaded.Kind(), DateTimeKind::Local);
    // The raw form carries the kind as a number, where 2 is Local.
    EXPECT_EQ(file.GetDateTime("TimerRealtime3.StartTime"), (DateTimeValue{recovery.Ticks(), 2}));
    // The default is far from zero on purpose, so that a stored zero date cannot be confused with
    // a missing one.
    DateTime zero = file.GetDateTime("zero", DateTime::MaxValue());
    EXPECT_EQ(zero.Ticks(), 0);
    EXPECT_EQ(zero.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(file.GetDateTime("absent", DateTime::UnixEpoch()).Kind(), DateTimeKind::Utc);
}

TEST_F(SaveFileTest, DateOutsideTheRepresentableRangeIsRefused) {
    Database db(dir.Path());
    SaveFile file(db);
    // Ticks run from 0 to MaxTicks and kinds from 0 to 2. One step outside any of these throws,
    // and nothing is stored.
    EXPECT_THROW(file.SetDateTime("d", {-1, 0}), ArgumentOutOfRangeError);
    EXPECT_THROW(file.SetDateTime("d", {DateTimeValue::MaxTicks + 1, 0}), ArgumentOutOfRangeError);
    EXPECT_THROW(file.SetDateTime("d", {0, 3}), ArgumentOutOfRangeError);
    EXPECT_FALSE(file.Has("d"));
}

TEST_F(SaveFileTest, DeleteRemovesOneKeyAndDeleteAllEveryKeyButNoSetting) {
    Database db(dir.Path());
    SaveFile file(db);
    SettingsStore settings(db);
    file.SetInt("a", 1);
    file.SetInt("b", 2);
    // The same key name is used in both stores to show that they do not share keys.
    settings.SetInt("a", 10);

    EXPECT_TRUE(file.Delete("a"));
    // Deleting a key that is not there counts as success, since the result the caller wants
    // already holds.
    EXPECT_TRUE(file.Delete("never-there"));
    EXPECT_FALSE(file.Has("a"));
    EXPECT_EQ(file.GetInt("b"), 2);
    EXPECT_EQ(settings.GetInt("a"), 10);

    file.SetString("c", "x");
    EXPECT_TRUE(file.DeleteAll());
    EXPECT_FALSE(file.Has("b"));
    EXPECT_FALSE(file.Has("c"));
    EXPECT_TRUE(settings.HasKey("a"));
}

// Builds a known old state, changes it in every way a pass can, and checks that the old state is
// still whole. The checks open a Database of their own, so the tests close theirs before calling
// them.
class SavePassTest : public StorageTest {
protected:
    void WriteOldState() {
        Database db(dir.Path());
        SaveFile file(db);
        SettingsStore settings(db);
        file.SetInt("level", 1);
        file.SetString("keep", "old");
        settings.SetString("Area1", "old-texture");
    }
    // Overwrites one value, deletes one and adds one in the save, and overwrites one setting. A
    // partial rollback would miss at least one of these four.
    void ChangeEverything(SaveFile& file, SettingsStore& settings) {
        file.SetInt("level", 2);
        file.Delete("keep");
        file.SetString("new", "value");
        settings.SetString("Area1", "new-texture");
    }
    void ExpectOldState() {
        Database db(dir.Path());
        SaveFile file(db);
        SettingsStore settings(db);
        EXPECT_EQ(file.GetInt("level"), 1);
        EXPECT_EQ(file.GetString("keep"), "old");
        EXPECT_FALSE(file.Has("new"));
        EXPECT_EQ(settings.GetString("Area1"), "old-texture");
    }
};

TEST_F(SavePassTest, AbandonedPassKeepsTheOldStateOfBothStores) {
    WriteOldState();
    {
        Database db(dir.Path());
        SaveFile file(db);
        SettingsStore settings(db);
        file.BeginSavePass();
        // The pass was begun through the file, yet the settings written here belong to it too.
        ChangeEverything(file, settings);
        EXPECT_EQ(file.GetInt("level"), 1);  // a pass keeps its writes until it commits
        file.AbandonSavePass();
        EXPECT_FALSE(file.InSavePass());
        EXPECT_EQ(file.GetInt("level"), 1);
    }
    ExpectOldState();
}

TEST_F(SavePassTest, GuardDroppedUncommittedRollsBackAndCommittedGuardPersists) {
    WriteOldState();
    {
        Database db(dir.Path());
        SaveFile file(db);
        SettingsStore settings(db);
        {
            // The guard leaves its block without a commit, so its destructor has to roll back and
            // end the pass.
            SavePass pass(file);
            ChangeEverything(file, settings);
        }
        EXPECT_FALSE(file.InSavePass());
    }
    ExpectOldState();
    {
        Database db(dir.Path());
        SaveFile file(db);
        SettingsStore settings(db);
        // Declared after the database and both stores, so it is destroyed before them. After the
        // successful commit its destructor must leave the result alone.
        SavePass pass(file);
        ChangeEverything(file, settings);
        EXPECT_TRUE(pass.Commit());
    }
    Database db(dir.Path());
    SaveFile file(db);
    EXPECT_EQ(file.GetInt("level"), 2);
    EXPECT_FALSE(file.Has("keep"));
    EXPECT_EQ(SettingsStore(db).GetString("Area1"), "new-texture");
}

TEST_F(SavePassTest, ProcessKilledMidPassKeepsTheOldState) {
    WriteOldState();
    // Kept to prove later that the crash did reach the file; without that, the test would pass
    // without testing a recovery.
    const std::string oldBytes = ReadBytes(DbFile());
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Database db(dir.Path());
        SaveFile file(db);
        SettingsStore settings(db);
        file.BeginSavePass();
        ChangeEverything(file, settings);
        // More than SQLite's page cache holds, so pages of the pass reach the database file
        // before the end and only the journal can undo them.
        for (int i = 0; i < 64; ++i) file.SetString("bulk" + std::to_string(i), std::string(100000, 'b'));
        // The process dies while the commit is making the last value.
        settings.SetString("last", []() -> std::string { _exit(0); });
        file.CommitSavePass();
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // The crash left the pass half-written: a hot journal SQLite must replay on the next open.
    ASSERT_TRUE(fs::exists(DbFile().string() + "-journal"));
    ASSERT_FALSE(ReadBytes(DbFile()) == oldBytes) << "no page of the pass reached the file";
    // This is the first open after the crash, so it is the one in which SQLite rolls the
    // half-written pages back.
    ExpectOldState();
    Database db(dir.Path());
    EXPECT_FALSE(SaveFile(db).Has("bulk0"));
    // Recovery through the journal is ordinary work and must not be reported as damage.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SavePassTest, FailedWriteDoomsThePassAndNothingOfItLands) {
    WriteOldState();
    Database db(dir.Path());
    SaveFile file(db);
    RawConnection raw(DbFile());
    // Lets SQLite itself refuse a single key, so the failure arises in the middle of a real write
    // while other keys go through.
    raw.Exec("CREATE TRIGGER refuse BEFORE INSERT ON save_values WHEN NEW.key = 'poison' "
             "BEGIN SELECT RAISE(ABORT, 'disk says no'); END");

    file.BeginSavePass();
    EXPECT_TRUE(file.SetInt("level", 2));
    EXPECT_TRUE(file.SetInt("poison", 1));  // kept: it fails when the pass is written
    // Comes after the refused key, as "level" comes before it. Neither may land, so the failure
    // has to undo earlier writes and also stop later ones from being kept.
    EXPECT_TRUE(file.SetString("after", "x"));
    // The first place where the failure shows, because inside the pass the setters only report
    // that the write was gathered.
    EXPECT_FALSE(file.CommitSavePass());
    EXPECT_TRUE(log.Contains("disk says no", LogLevel::Error));
    EXPECT_TRUE(log.Contains("rolled back", LogLevel::Error));
    EXPECT_EQ(file.GetInt("level"), 1);
    EXPECT_FALSE(file.Has("after"));

    // Outside a pass a failed write costs only itself.
    EXPECT_FALSE(file.SetInt("poison", 1));
    EXPECT_TRUE(file.SetInt("level", 3));
    EXPECT_EQ(file.GetInt("level"), 3);
}

// The frame only gathers a pass; its values are made and written on the storage's writer thread,
// and whatever uses the storage next waits for that to end.
TEST_F(SavePassTest, APassCommittedInTheBackgroundIsWrittenOffTheCallersThreadAndReadsWaitForIt) {
    WriteOldState();
    Database db(dir.Path());
    SaveFile file(db);
    SettingsStore settings(db);
    std::thread::id madeOn;
    {
        SavePass pass(file);
        ChangeEverything(file, settings);
        // The 50 millisecond pause makes it likely that a read which does not wait would still
        // find the old state. The variable is captured by reference and has to outlive the write;
        // the read below waits for the write, so looking at it afterwards is no race.
        settings.SetString("Area2", [&madeOn] {
            madeOn = std::this_thread::get_id();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return std::string("encoded later");
        });
        pass.CommitInBackground();
    }
    // For the caller the pass is over as soon as it is handed over, even though its values may not
    // be made yet.
    EXPECT_FALSE(file.InSavePass());
    EXPECT_EQ(settings.GetString("Area2"), "encoded later");
    EXPECT_NE(madeOn, std::this_thread::get_id());
    EXPECT_EQ(file.GetInt("level"), 2);
    EXPECT_EQ(file.CompletedSavePasses(), 1u);
    // A failing background pass keeps the old state and says so.
    file.BeginSavePass();
    file.SetInt("level", 3);
    // An exception on the writer thread has no caller to reach, so it has to fail the whole pass
    // and end up in the log.
    settings.SetString("Area1", []() -> std::string { throw std::runtime_error("no encoder"); });
    file.CommitSavePassInBackground();
    // Reading the log does not wait for the storage, so without this wait the next check could run
    // before the error is written.
    file.WaitForSaves();
    EXPECT_TRUE(log.Contains("no encoder", LogLevel::Error));
    EXPECT_EQ(file.GetInt("level"), 2);
    // Only successful passes are counted, so the failed one leaves the number at 1.
    EXPECT_EQ(file.CompletedSavePasses(), 1u);
}

TEST_F(SavePassTest, PassesDoNotNest) {
    Database db(dir.Path());
    SaveFile file(db);
    EXPECT_THROW(file.CommitSavePass(), InvalidOperationError);
    EXPECT_THROW(file.AbandonSavePass(), InvalidOperationError);
    file.BeginSavePass();
    // The refused second begin leaves the first pass open, which is why the commit after it still
    // succeeds, even with nothing to write.
    EXPECT_THROW(file.BeginSavePass(), InvalidOperationError);
    EXPECT_TRUE(file.CommitSavePass());
    EXPECT_FALSE(file.InSavePass());
}

// A plain object to send through the JSON conversion. The two functions below it must stay in the
// same namespace, because the JSON library finds them by the type of their argument.
struct Record {
    int Level = 1;
    std::uint64_t Bills = 0;
    friend bool operator==(const Record&, const Record&) = default;
};
void to_json(json& j, const Record& r) { j = json{{"Level", r.Level}, {"Bills", r.Bills}}; }
// Both steps throw on bad input: at when the key is missing, get_to when the type is wrong. That
// exception is what marks a stored object as unconvertible, so reading leniently here would hide
// the damage.
void from_json(const json& j, Record& r) {
    j.at("Level").get_to(r.Level);
    j.at("Bills").get_to(r.Bills);
}

class QuarantineTest : public StorageTest {
protected:
    // The quarantine rows as (store, key, type, value, reason).
    std::vector<std::vector<std::string>> Quarantined() {
        RawConnection raw(DbFile());
        return raw.Rows("SELECT store, key, type, value, reason, quarantined_at FROM quarantine ORDER BY id");
    }
};

TEST_F(QuarantineTest, ObjectsRoundTripAndAnUnconvertibleOneIsQuarantined) {
    Database db(dir.Path());
    SaveFile file(db);
    Record saved{12, std::numeric_limits<std::uint64_t>::max()};
    ASSERT_TRUE(SaveObject(file, "progress", saved));
    EXPECT_EQ(LoadObject(file, "progress", Record{}), saved);
    // A missing object gives the caller's default, not a default-built Record.
    EXPECT_EQ(LoadObject(file, "absent", Record{3, 4}), (Record{3, 4}));

    // Valid JSON of the wrong shape: the value itself reads well and only the conversion fails.
    // Level is read first, so the recorded reason is its type and not the missing Bills.
    json wrongShape = {{"Level", "twelve"}};
    file.SetJson("progress", wrongShape);
    EXPECT_EQ(LoadObject(file, "progress", Record{}), Record{});
    EXPECT_FALSE(file.Has("progress"));
    EXPECT_TRUE(log.Contains("\"progress\" could not be read", LogLevel::Error));
    EXPECT_TRUE(log.Contains(DbFile().string(), LogLevel::Error));

    auto rows = Quarantined();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "save_values");
    EXPECT_EQ(rows[0][1], "progress");
    EXPECT_EQ(rows[0][2], "9");
    auto cbor = json::to_cbor(wrongShape);
    // The stored CBOR bytes are kept unchanged, so the value can still be recovered from the
    // quarantine.
    EXPECT_EQ(rows[0][3], std::string(cbor.begin(), cbor.end()));
    EXPECT_NE(rows[0][4].find("type must be number"), std::string::npos) << rows[0][4];
    EXPECT_THAT(rows[0][5], ::testing::MatchesRegex(R"([0-9]{4}-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]{3}Z)"));
}

TEST_F(QuarantineTest, QuarantineKeepsEveryCopyAndSurvivesDeleteAll) {
    Database db(dir.Path());
    SaveFile file(db);
    file.SetString("k", "first");
    // Setting a value aside by hand also frees its key, so the key can be written again and set
    // aside a second time.
    EXPECT_TRUE(file.QuarantineValue("k", "by hand"));
    file.SetString("k", "second");
    EXPECT_TRUE(file.QuarantineValue("k"));
    // Nothing is left under the key. The call says so with false, adds no row and logs nothing, so
    // the error count stays at 2.
    EXPECT_FALSE(file.QuarantineValue("k"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    file.DeleteAll();
    auto rows = Quarantined();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][3], "first");
    EXPECT_EQ(rows[0][4], "by hand");
    EXPECT_EQ(rows[1][3], "second");
}

TEST_F(QuarantineTest, TamperedValuesAreQuarantinedOnRead) {
    struct Tamper {
        const char* key;
        const char* type;
        const char* value;  // SQL literal
        std::function<bool(SaveFile&)> readGivesDefault;
    };
    // Rows that the setters would not produce, each paired with a default that differs from any
    // plausible misreading. 4294967296 is 2 to the power 32, one more than 32 bits can hold;
    // cutting it down would give a believable 0 in place of an error. The bool row holds 7, which
    // a loose reader would take for true.
    std::vector<Tamper> cases = {
        {"int.as.text", "1", "'12'", [](SaveFile& f) { return f.GetInt("int.as.text", -1) == -1; }},
        {"int.too.big", "1", "4294967296", [](SaveFile& f) { return f.GetInt("int.too.big", -1) == -1; }},
        {"bool.seven", "6", "7", [](SaveFile& f) { return !f.GetBool("bool.seven", false); }},
        {"float.wide", "4", "4294967296", [](SaveFile& f) { return f.GetFloat("float.wide", 2.0f) == 2.0f; }},
        {"date.kind3", "8", "-1", [](SaveFile& f) { return f.GetDateTime("date.kind3", {5, 0}) == DateTimeValue{5, 0}; }},
        {"json.garbage", "9", "x'ff00ff'", [](SaveFile& f) {
             json j;
             return !f.TryGetJson("json.garbage", j);
         }},
        {"string.blob", "7", "x'41'", [](SaveFile& f) { return f.GetString("string.blob", "d") == "d"; }},
        {"unknown.type", "42", "1", [](SaveFile& f) { return f.GetInt("unknown.type", -1) == -1; }},
    };
    {
        // Opened first so that the tables exist before the raw connection inserts into them.
        Database db(dir.Path());
        RawConnection raw(DbFile());
        for (auto& c : cases) {
            raw.Exec(std::string("INSERT INTO save_values (key, type, value) VALUES ('") + c.key + "', " + c.type + ", " +
                     c.value + ")");
        }
    }
    // The file as a whole is sound, so this open keeps it, and the trouble is found one value at a
    // time on reading.
    Database db(dir.Path());
    SaveFile file(db);
    for (auto& c : cases) {
        log.Clear();
        EXPECT_TRUE(c.readGivesDefault(file)) << c.key;
        // The bad row is gone from the save after a single read, so the next read would find a
        // missing key and not the same error again.
        EXPECT_FALSE(file.Has(c.key)) << c.key;
        EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\" could not be read", LogLevel::Error)) << c.key;
    }
    // Even the row with an unknown type number is kept, since a value nobody can read now may
    // still be wanted later.
    EXPECT_EQ(Quarantined().size(), cases.size());
}

}  // namespace
}  // namespace engine::testing
