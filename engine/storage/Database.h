#pragma once
// The one SQLite database that holds the save file and the settings store.
//
// Opening checks the file (it must be SQLite, pass `PRAGMA quick_check` and carry a schema our
// statements compile against). A file that fails is moved aside as
// "<name>.corrupt-<UTC timestamp>" (with "-2", "-3"... when that name is taken), the move is
// logged as an error naming both paths, and a fresh database takes its place. When the file
// cannot be opened for another reason (locked by another run, no permission) or cannot be moved
// aside, the run keeps its data in memory only and says so in the log: an existing file is never
// overwritten.
//
// Rollback journal in DELETE mode with synchronous=FULL: one file beside the database while a
// transaction is open, and a write is on disk when its call returns.
#include <filesystem>
#include <string>

struct sqlite3;

namespace engine {

class Database {
public:
    static constexpr const char* FileName = "lawncity.db";

    // Opens (creating the directory and the file as needed) dataDirectory / FileName.
    explicit Database(const std::filesystem::path& dataDirectory);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::filesystem::path& FilePath() const { return filePath_; }
    // False when this run fell back to an in-memory database.
    bool IsPersistent() const { return persistent_; }

    // One transaction around many writes of either store. Begin throws InvalidOperationError
    // while one is open; Commit and Rollback throw when none is.
    void BeginTransaction();
    // False (and rolled back, logged) when a write inside it failed or SQLite refused the commit.
    bool CommitTransaction();
    void RollbackTransaction();
    bool InTransaction() const;

    // For the store tables in this module only.
    sqlite3* Handle() const { return db_; }
    // A write failed: the open transaction, if any, must not commit half of its writes.
    void NoteWriteFailure();
    // False once the open transaction has failed (a write failed, or SQLite rolled it back on its
    // own), so no later write of it lands outside a transaction.
    bool WriteAllowed() const;

private:
    void OpenOrRecover();
    void OpenInMemory(const std::string& why);

    std::filesystem::path filePath_;
    sqlite3* db_ = nullptr;
    bool persistent_ = false;
    bool transactionOpen_ = false;
    bool transactionFailed_ = false;
};

}  // namespace engine
