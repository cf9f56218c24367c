/*
 * Opens save databases in good, damaged, locked and read-only states and checks what becomes of
 * the file, the log and the running game. A file that cannot be read is renamed with its bytes
 * intact and a fresh one takes its place. A locked file is left alone and the run goes on in
 * memory, and a read-only one is still read but refuses to save. Damage is made on the raw file or
 * through a separate SQLite connection, always before the Database under test opens, because
 * opening is when the state is judged.
 */
#include "engine/storage/Database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>

#include "StorageTestSupport.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/ScopedEnvironment.h"

namespace engine::testing {
namespace {

class DatabaseTest : public StorageTest {
protected:
    // Matches by prefix, so names with a counter and moved journals are found too.
    std::vector<fs::path> Backups() { return FilesStartingWith(dir.Path(), std::string(Database::FileName) + ".corrupt-"); }

    // A database of many pages, so cutting it loses tables' contents.
    void WriteRealDatabase() {
        Database db(dir.Path());
        SaveFile file(db);
        for (int i = 0; i < 50; ++i) file.SetString("key" + std::to_string(i), std::string(5000, char('a' + i % 26)));
    }

    // Opens the database anew and proves that it is on disk, empty and writable. The key asked for
    // is one that WriteRealDatabase stores, so finding it would mean that old contents leaked into
    // the fresh file.
    void ExpectFreshWorkingDatabase() {
        Database db(dir.Path());
        EXPECT_TRUE(db.IsPersistent());
        SaveFile file(db);
        EXPECT_FALSE(file.Has("key0"));
        EXPECT_TRUE(file.SetInt("after", 1));
        EXPECT_EQ(file.GetInt("after"), 1);
    }
};

TEST_F(DatabaseTest, CreatesMissingDirectoriesAndTheFile) {
    fs::path nested = dir.Path() / "a" / "b";
    Database db(nested);
    EXPECT_TRUE(db.IsPersistent());
    EXPECT_EQ(db.FilePath(), nested / "lawncity.db");
    EXPECT_TRUE(fs::exists(nested / "lawncity.db"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DatabaseTest, UnreadableFilesAreMovedAsideWithTheirBytesAndAFreshDatabaseWorks) {
    struct Damage {
        const char* name;
        std::function<void()> make;
    };
    // Each entry fails at a different depth: no SQLite file at all, a valid header with half the
    // pages gone, whole pages behind a broken header, and a healthy database whose table has the
    // wrong columns. The replacement header is exactly 16 bytes, as long as SQLite's own
    // signature, so the file keeps its size.
    std::vector<Damage> damages = {
        {"garbage", [this] { WriteBytes(DbFile(), std::string(8192, 'Z')); }},
        {"truncated", [this] {
             WriteRealDatabase();
             fs::resize_file(DbFile(), fs::file_size(DbFile()) / 2);
         }},
        {"torn header", [this] {
             WriteRealDatabase();
             auto bytes = ReadBytes(DbFile());
             bytes.replace(0, 16, "not sqlite here!");
             WriteBytes(DbFile(), bytes);
         }},
        {"foreign schema", [this] {
             RawConnection raw(DbFile());
             raw.Exec("CREATE TABLE save_values (a, b)");
         }},
    };
    for (auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each case starts from an empty folder and an empty log, or the counts of one backup and
        // one error would include those of the case before.
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        log.Clear();
        damage.make();
        // Read before the open, since opening moves the file away.
        std::string oldBytes = ReadBytes(DbFile());

        ExpectFreshWorkingDatabase();

        auto backups = Backups();
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_THAT(backups[0].filename().string(), ::testing::MatchesRegex(R"(lawncity\.db\.corrupt-[0-9]{8}T[0-9]{6}Z)"));
        // Comparing inside EXPECT_TRUE keeps a failure from printing kilobytes of binary data.
        EXPECT_TRUE(ReadBytes(backups[0]) == oldBytes) << "backup differs from the damaged file";
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(DbFile().string() + " could not be read", LogLevel::Error));
        EXPECT_TRUE(log.Contains("moved to " + backups[0].string(), LogLevel::Error));
    }
}

TEST_F(DatabaseTest, TwoCorruptionsInARowKeepBothBackups) {
    // Both rounds can fall within the same second, so the two backups may want the same name and
    // the second must not replace the first. Each Database sits in its own block so that it is
    // closed before the file is overwritten.
    WriteBytes(DbFile(), "first garbage, long enough to be no database at all..................................");
    { Database db(dir.Path()); }
    WriteBytes(DbFile(), "second garbage, also long enough to be no database at all............................");
    { Database db(dir.Path()); }

    auto backups = Backups();
    ASSERT_EQ(backups.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(backups[0]), ReadBytes(backups[1])};
    EXPECT_THAT(contents, ::testing::UnorderedElementsAre(::testing::StartsWith("first garbage"),
                                                          ::testing::StartsWith("second garbage")));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// Writes a time the way backup names carry it, in UTC: five seconds past midnight on 11 March 2024
// becomes 20240311T000005Z.
std::string UtcStamp(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

TEST_F(DatabaseTest, TakenBackupNameGetsACounterAndTheEarlierBackupStays) {
    // Take the plain names of this second and the next two, so the move cannot miss them.
    std::vector<fs::path> earlier;
    std::time_t now = std::time(nullptr);
    for (int s = 0; s < 3; ++s) {
        earlier.push_back(dir.Path() / ("lawncity.db.corrupt-" + UtcStamp(now + s)));
        WriteBytes(earlier.back(), "earlier backup");
    }
    WriteBytes(DbFile(), std::string(4096, 'Q'));
    { Database db(dir.Path()); }

    for (const auto& path : earlier) EXPECT_EQ(ReadBytes(path), "earlier backup");
    auto backups = Backups();
    // Three planted backups and the new one.
    ASSERT_EQ(backups.size(), 4u);
    // Plain names end in Z, so the ending "-2" singles out the one that had to step aside for a
    // taken name.
    auto counted = std::find_if(backups.begin(), backups.end(), [](const fs::path& p) {
        return p.string().size() > 2 && p.string().substr(p.string().size() - 2) == "-2";
    });
    ASSERT_NE(counted, backups.end());
    EXPECT_EQ(ReadBytes(*counted), std::string(4096, 'Q'));
}

TEST_F(DatabaseTest, JournalBesideAnUnreadableFileMovesWithIt) {
    WriteBytes(DbFile(), std::string(4096, 'J'));
    // SQLite ties a journal to its database by name alone. One left behind would sit beside the
    // fresh file and could be taken for that file's own, so it has to move under the matching
    // backup name.
    WriteBytes(fs::path(DbFile().string() + "-journal"), std::string(1024, 'j'));
    ExpectFreshWorkingDatabase();
    auto backups = Backups();
    ASSERT_EQ(backups.size(), 2u);  // the file and its journal
    EXPECT_EQ(ReadBytes(backups[0]), std::string(4096, 'J'));
    EXPECT_EQ(backups[1].string(), backups[0].string() + "-journal");
    EXPECT_EQ(ReadBytes(backups[1]), std::string(1024, 'j'));
}

TEST_F(DatabaseTest, LockedDatabaseIsNotMovedAsideButTheRunGoesOnInMemory) {
    {
        Database db(dir.Path());
        SaveFile(db).SetInt("kept", 7);
    }
    std::string before = ReadBytes(DbFile());
    RawConnection other(DbFile());
    // The exclusive transaction makes the file unreadable to others without harming it. The open
    // must tell this from damage, or it would move away a good save that another process is using.
    other.Exec("BEGIN EXCLUSIVE");

    Database db(dir.Path());
    EXPECT_FALSE(db.IsPersistent());
    EXPECT_TRUE(log.Contains("in memory only", LogLevel::Error));
    SaveFile file(db);
    // The write succeeds and can be read back, but only in memory; the byte comparison at the end
    // shows that the file still holds 7.
    EXPECT_TRUE(file.SetInt("kept", 8));
    EXPECT_EQ(file.GetInt("kept"), 8);

    other.Exec("ROLLBACK");
    EXPECT_TRUE(Backups().empty());
    EXPECT_EQ(ReadBytes(DbFile()), before);
}

// A save database this user may read but not write (a copied folder, a full permission mix-up):
// the run says so when it opens, and plays on with what it read. The child gives up write
// permission the way such a user lacks it: as root by becoming nobody, else by the mode bits.
TEST_F(DatabaseTest, ADatabaseThatCannotBeWrittenIsSaidAtOnceAndStillReads) {
    {
        Database db(dir.Path());
        SaveFile(db).SetInt("kept", 7);
    }
    const std::string before = ReadBytes(DbFile());
    // Permissions are given up in a child because a process that has dropped root cannot take it
    // back. The child reports through exit codes, one for each check, since a failed expectation
    // there would not reach the parent's results. It leaves with _exit so that the fixture and the
    // test runner are not torn down twice.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (geteuid() == 0) {
            // The group goes first: once the user is no longer root, the process may not change
            // its group.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(10);
        } else {
            fs::permissions(DbFile(), fs::perms::owner_write, fs::perm_options::remove);
            // The folder loses write permission as well, because SQLite creates its journal beside
            // the database.
            fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
        }
        LogCapture opened;
        Database db(dir.Path());
        // Persistent and writable are separate answers: the file is in use for reading, although
        // nothing can be saved to it.
        if (db.IsWritable() || !db.IsPersistent()) _exit(11);
        if (!opened.Contains("cannot be written", LogLevel::Error)) _exit(12);
        if (!opened.Contains("nothing of this run will be saved", LogLevel::Error)) _exit(13);
        SaveFile file(db);
        if (file.GetInt("kept") != 7) _exit(14);
        file.BeginSavePass();
        file.SetInt("kept", 8);
        // The pass only gathers its writes, so the refusal shows when it is committed.
        if (file.CommitSavePass()) _exit(15);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Permissions come back before the exit status is asserted, since a failed assertion returns
    // at once and would leave a folder that cannot be cleaned up.
    fs::permissions(dir.Path(), fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(DbFile(), fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(DbFile()), before);
    EXPECT_TRUE(Backups().empty());
}

TEST_F(DatabaseTest, AWritableDatabaseSaysNothingAboutWriting) {
    Database db(dir.Path());
    EXPECT_TRUE(db.IsWritable());
    // The counterpart of the read-only case: a healthy database must not raise the warning.
    EXPECT_FALSE(log.Contains("cannot be written"));
}

using ScopedEnv = lawntest::ScopedEnvironment;

TEST_F(DatabaseTest, DefaultDataDirectoryFollowsXdgElseHome) {
    // HOME is set for the whole test, so the fallback stays inside the temporary folder and does
    // not touch the user's own data.
    ScopedEnv home("HOME", (dir.Path() / "home").string());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "xdg").string());
        EXPECT_EQ(DefaultDataDirectory(), dir.Path() / "xdg" / "lawncity");
        EXPECT_TRUE(fs::is_directory(dir.Path() / "xdg" / "lawncity"));
    }
    fs::path fallback = dir.Path() / "home" / ".local" / "share" / "lawncity";
    // Unset, empty and relative values all count as not set. The XDG rules accept absolute paths
    // only, and a relative one would make the save's place depend on the working directory.
    for (std::optional<std::string> xdgValue : {std::optional<std::string>(), std::optional<std::string>(""),
                                                std::optional<std::string>("relative/dir")}) {
        ScopedEnv xdg("XDG_DATA_HOME", xdgValue);
        EXPECT_EQ(DefaultDataDirectory(), fallback) << xdgValue.value_or("<unset>");
    }
    EXPECT_TRUE(fs::is_directory(fallback));
}

}  // namespace
}  // namespace engine::testing
