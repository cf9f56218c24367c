/*
 * Checks that typed settings survive closing and reopening the database, and that unreadable
 * values go to quarantine instead of being returned. Each test builds a Database on the fixture's
 * temporary directory and puts a SettingsStore over it, so tests share no stored state. Results
 * are read back through the store, through the captured log, and through a second SQLite
 * connection that looks at the quarantine table directly.
 */
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "StorageTestSupport.h"
#include "engine/storage/SaveFile.h"

namespace engine::testing {
namespace {

class SettingsStoreTest : public StorageTest {};

TEST_F(SettingsStoreTest, ValuesRoundTripAndPersistAcrossReopen) {
    const std::string texture(2 * 1024 * 1024, 'A');  // a grass texture's base64 is this large
    // A quiet NaN with payload bits set. NaN never compares equal to itself, so the read-back
    // value is compared by its bit pattern.
    const float nan = std::bit_cast<float>(0x7FC00123u);
    {
        // This scope destroys the store and then its database, so the values below have to come
        // from disk.
        Database db(dir.Path());
        SettingsStore settings(db);
        EXPECT_TRUE(settings.SetString("Area1", texture));
        EXPECT_TRUE(settings.SetString("empty", ""));
        // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
        // literal.
        EXPECT_TRUE(settings.SetInt("fake.lb.rank", -2147483647 - 1));
        EXPECT_TRUE(settings.SetFloat("nan", nan));
        EXPECT_TRUE(settings.SetFloat("negzero", -0.0f));
        settings.Save();
    }
    Database db(dir.Path());
    SettingsStore settings(db);
    EXPECT_EQ(settings.GetString("Area1"), texture);
    EXPECT_TRUE(settings.HasKey("empty"));
    // A stored empty string is a value, so the default must not replace it.
    EXPECT_EQ(settings.GetString("empty", "default"), "");
    EXPECT_EQ(settings.GetInt("fake.lb.rank"), -2147483647 - 1);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(settings.GetFloat("nan")), 0x7FC00123u);
    // -0.0f equals 0.0f, so only the sign bit tells them apart. The positive default makes a lost
    // key fail too.
    EXPECT_TRUE(std::signbit(settings.GetFloat("negzero", 1.0f)));
    EXPECT_EQ(settings.GetInt("absent", 5), 5);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SettingsStoreTest, OtherTypeGivesTheDefaultAndIsQuarantined) {
    Database db(dir.Path());
    SettingsStore settings(db);
    settings.SetInt("fake.lb.rank", 40);
    // The mismatched read itself moves the row out: the later GetInt asks for the right type and
    // still gets 7, not 40.
    EXPECT_EQ(settings.GetString("fake.lb.rank", "d"), "d");
    EXPECT_TRUE(log.Contains("Settings store value \"fake.lb.rank\" could not be read (stored as Int, not as String)",
                             LogLevel::Error));
    EXPECT_FALSE(settings.HasKey("fake.lb.rank"));
    EXPECT_EQ(settings.GetInt("fake.lb.rank", 7), 7);
    EXPECT_EQ(RawConnection(DbFile()).Rows("SELECT value FROM quarantine WHERE key = 'fake.lb.rank'"),
              (std::vector<std::vector<std::string>>{{"40"}}));
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllLeaveTheSaveFileAlone) {
    Database db(dir.Path());
    SettingsStore settings(db);
    SaveFile file(db);
    settings.SetString("Area1", "a");
    settings.SetString("Area2", "b");
    // The same key in both stores over one database, so a delete that ignored the store would show
    // up here.
    file.SetString("Area1", "save");

    EXPECT_TRUE(settings.DeleteKey("Area1"));
    EXPECT_FALSE(settings.HasKey("Area1"));
    EXPECT_TRUE(settings.HasKey("Area2"));
    EXPECT_TRUE(settings.DeleteAll());
    EXPECT_FALSE(settings.HasKey("Area2"));
    EXPECT_EQ(file.GetString("Area1"), "save");
}

TEST_F(SettingsStoreTest, QuarantinedKeyIsCopiedAndRemoved) {
    Database db(dir.Path());
    SettingsStore settings(db);
    settings.SetString("Area3", "not a png");
    EXPECT_TRUE(settings.QuarantineKey("Area3", "texture does not decode"));
    EXPECT_FALSE(settings.HasKey("Area3"));
    EXPECT_TRUE(log.Contains("Settings store value \"Area3\" could not be read (texture does not decode)", LogLevel::Error));
    RawConnection raw(DbFile());
    auto rows = raw.Rows("SELECT store, key, value FROM quarantine");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"settings", "Area3", "not a png"}));
}

}  // namespace
}  // namespace engine::testing
