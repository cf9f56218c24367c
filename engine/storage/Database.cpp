#include "engine/storage/Database.h"

#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/storage/KeyValueTable.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Unreadable allows the file to be moved aside; Failed means it must stay where it is.
enum class OpenStatus { Ok, Unreadable, Failed };

// `db` can be set even when the status is not Ok, so whoever receives a failed result has to Close
// it.
struct OpenResult {
    sqlite3* db = nullptr;
    OpenStatus status = OpenStatus::Ok;
    std::string reason;
};

// Only a file SQLite itself calls damaged is moved aside; a locked or unreachable file is left be.
OpenStatus Classify(int rc) {
    // Extended result codes carry the primary code in their low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? OpenStatus::Unreadable : OpenStatus::Failed;
}

// Past the integrity check, a schema we cannot create or compile against is not ours to use;
// only a lock or lack of memory is a passing trouble.
OpenStatus ClassifySchema(int rc) {
    int primary = rc & 0xff;
    // An I/O error is counted as passing too, so it does not get the file moved aside.
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM || primary == SQLITE_IOERR
               ? OpenStatus::Failed
               : OpenStatus::Unreadable;
}

// Returns false so that a check can record its failure and stop the chain of checks in one
// statement.
bool Fail(OpenResult& result, OpenStatus status, std::string reason) {
    result.status = status;
    result.reason = std::move(reason);
    return false;
}

bool QuickCheck(OpenResult& r) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(r.db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    // SQLite answers with the single row "ok" or with rows describing damage, of which the first
    // is enough. It is copied before the finalize, which frees the column's memory.
    std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
    std::string error = sqlite3_errmsg(r.db);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return Fail(r, Classify(rc), error);
    if (verdict != "ok") return Fail(r, OpenStatus::Unreadable, "integrity check: " + verdict);
    return true;
}

bool Exec(OpenResult& r, const char* sql, OpenStatus (*classify)(int)) {
    int rc = sqlite3_exec(r.db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || Fail(r, classify(rc), sqlite3_errmsg(r.db));
}

// A table of ours with other columns, or an unparsable schema, shows up here.
bool StatementsCompile(OpenResult& r) {
    for (const char* sql : storage_detail::AllStatements()) {
        sqlite3_stmt* st = nullptr;
        // Preparing resolves the tables and columns without running anything. On failure `st`
        // stays null, so the finalize does nothing and the error message read below is still the
        // one from the prepare.
        int rc = sqlite3_prepare_v2(r.db, sql, -1, &st, nullptr);
        sqlite3_finalize(st);
        if (rc == SQLITE_OK) continue;
        return Fail(r, ClassifySchema(rc), std::string("schema: ") + sqlite3_errmsg(r.db));
    }
    return true;
}

// A non-empty file without SQLite's magic is set aside before SQLite sees it, since SQLite may
// otherwise act on a journal beside it and change the bytes we want to keep.
bool HasSqliteHeader(OpenResult& r, const std::string& path) {
    std::error_code ec;
    // A missing or empty file passes, because SQLite will build a new database there.
    if (path == ":memory:" || !fs::exists(path, ec) || fs::file_size(path, ec) == 0) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(r, OpenStatus::Failed, "the file cannot be read");
    char magic[16] = {};
    in.read(magic, sizeof magic);
    // The 16 bytes compared are the 15 characters and the closing zero, which belongs to the
    // header. A file of 10 bytes fails on the count alone.
    if (in.gcount() == sizeof magic && std::memcmp(magic, "SQLite format 3", sizeof magic) == 0) return true;
    return Fail(r, OpenStatus::Unreadable, "not a SQLite database file");
}

// Our tables are added, and proven usable, in one transaction, so a schema that is not ours is
// left exactly as it was found.
bool PrepareSchema(OpenResult& r) {
    if (!Exec(r, "BEGIN", Classify)) return false;
    if (Exec(r, storage_detail::CreateSchemaSql, ClassifySchema) && StatementsCompile(r)) {
        return Exec(r, "COMMIT", Classify);
    }
    sqlite3_exec(r.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

OpenResult TryOpen(const std::string& path) {
    OpenResult r;
    if (!HasSqliteHeader(r, path)) return r;
    int rc = sqlite3_open_v2(path.c_str(), &r.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle holding the detailed message; without one,
        // only the general text for the code is available.
        Fail(r, Classify(rc), r.db != nullptr ? sqlite3_errmsg(r.db) : sqlite3_errstr(rc));
        return r;
    }
    sqlite3_extended_result_codes(r.db, 1);
    // Waits up to 2000 ms for another connection's lock before SQLite reports busy.
    sqlite3_busy_timeout(r.db, 2000);
    QuickCheck(r) && PrepareSchema(r) && Exec(r, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;", Classify);
    return r;
}

// Closing a null handle does nothing, so this also serves a result that failed before SQLite was
// opened.
void Close(OpenResult& r) {
    sqlite3_close_v2(r.db);
    r.db = nullptr;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) { return fs::path(file.string() + suffix); }

const char* const SideFiles[] = {"-journal", "-wal", "-shm"};

bool Taken(const fs::path& candidate) {
    std::error_code ec;
    if (fs::exists(candidate, ec) || ec) return true;
    // A name is also taken when only a side file uses it, since moving our journal there would
    // replace that file.
    for (const char* side : SideFiles) {
        if (fs::exists(WithSuffix(candidate, side), ec) || ec) return true;
    }
    return false;
}

// Renames the file, and any journal beside it, to the first free "<name>.corrupt-<stamp>[-N]".
// The journal goes too: left behind, SQLite would replay it into the fresh database.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    fs::path backup = base;
    // The plain name is tried first, then "-2", "-3" and so on.
    for (int n = 2; Taken(backup); ++n) backup = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file, backup, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const char* side : SideFiles) {
        fs::path from = WithSuffix(file, side);
        if (!fs::exists(from, ec)) continue;
        // If a side file cannot follow, the whole move counts as failed: the caller then goes to
        // memory and creates no fresh database beside the leftover journal.
        fs::rename(from, WithSuffix(backup, side), ec);
        if (ec) {
            error = "moved the database to " + backup.string() + " but not " + from.string() + ": " + ec.message();
            return std::nullopt;
        }
    }
    return backup;
}

}  // namespace

Database::Database(const fs::path& dataDirectory) : filePath_(dataDirectory / FileName) {
    std::error_code ec;
    fs::create_directories(dataDirectory, ec);
    if (ec) {
        OpenInMemory("its directory could not be created: " + ec.message());
        return;
    }
    OpenOrRecover();
    if (persistent_) CheckWritable();
}

Database::~Database() {
    if (passOpen_) LogWarning("A save pass was still open when the save database closed; it was abandoned.");
    WaitForWriter();
    if (writer_.joinable()) {
        {
            std::lock_guard lock(writerMutex_);
            stopWriter_ = true;
        }
        writerWake_.notify_one();
        writer_.join();
    }
    sqlite3_close_v2(db_);
}

void Database::OpenOrRecover() {
    OpenResult r = TryOpen(filePath_.string());
    if (r.status == OpenStatus::Unreadable) {
        Close(r);
        std::string error;
        auto backup = MoveAside(filePath_, error);
        if (!backup) {
            OpenInMemory("it is unreadable (" + r.reason + ") and could not be moved aside: " + error);
            return;
        }
        LogError("The save database " + filePath_.string() + " could not be read (" + r.reason + "); it was moved to " +
                 backup->string() + " and a fresh database was created. The game starts from defaults.");
        // Tried once more only: if the fresh file fails as well, for whatever reason, the run
        // continues in memory.
        r = TryOpen(filePath_.string());
    }
    if (r.status != OpenStatus::Ok) {
        Close(r);
        OpenInMemory(r.reason);
        return;
    }
    db_ = r.db;
    persistent_ = true;
}

void Database::OpenInMemory(const std::string& why) {
    LogError("The save database " + filePath_.string() + " could not be opened (" + why +
             "); this run keeps its saves in memory only.");
    OpenResult r = TryOpen(":memory:");
    if (r.status != OpenStatus::Ok) {
        Close(r);
        // With no database at all there is nothing to run on, so this leaves the constructor as an
        // exception.
        throw InvalidOperationError("Could not open an in-memory database: " + r.reason);
    }
    db_ = r.db;
    persistent_ = false;
}

// A file without write permission, or in a folder where the journal cannot be made, opens and
// reads fine and fails only at the first save. One row written and taken back tells at once.
void Database::CheckWritable() {
    int rc = sqlite3_exec(db_,
                          "SAVEPOINT probe;"
                          "INSERT INTO quarantine (store, key, reason, quarantined_at) VALUES ('', '', '', '');"
                          "ROLLBACK TO probe;",
                          nullptr, nullptr, nullptr);
    std::string why = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK TO probe; RELEASE probe;", nullptr, nullptr, nullptr);
    int primary = rc & 0xff;
    // A lock held by another run passes: that run is writing, so the file can be written.
    if (rc == SQLITE_OK || primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return;
    writable_ = false;
    LogError("The save database " + filePath_.string() + " cannot be written (" + why +
             "): the game plays on with the progress it read, but nothing of this run will be saved.");
}

void Database::BeginPass() {
    if (passOpen_) throw InvalidOperationError("A save pass is already open.");
    passOpen_ = true;
    staged_.clear();
}

void Database::Stage(storage_detail::Write write) {
    if (!passOpen_) throw InvalidOperationError("No save pass is open.");
    staged_.push_back(std::move(write));
}

std::vector<storage_detail::Write> Database::ClosePass() {
    if (!passOpen_) throw InvalidOperationError("No save pass is open.");
    passOpen_ = false;
    std::vector<storage_detail::Write> writes = std::move(staged_);
    staged_.clear();
    return writes;
}

bool Database::CommitPass() {
    std::vector<storage_detail::Write> writes = ClosePass();
    WaitForWriter();
    return RunPass(writes);
}

void Database::CommitPassInBackground() {
    std::vector<storage_detail::Write> writes = ClosePass();
    WaitForWriter();
    if (!writer_.joinable()) writer_ = std::thread(&Database::WriterLoop, this);
    {
        std::lock_guard lock(writerMutex_);
        job_ = std::move(writes);
        jobPending_ = true;
    }
    writerWake_.notify_one();
}

void Database::AbandonPass() { ClosePass(); }

void Database::WaitForWriter() {
    std::unique_lock lock(writerMutex_);
    writerIdle_.wait(lock, [this] { return !jobPending_; });
}

sqlite3* Database::Connection() {
    WaitForWriter();
    return db_;
}

void Database::WriterLoop() {
    std::unique_lock lock(writerMutex_);
    for (;;) {
        writerWake_.wait(lock, [this] { return jobPending_ || stopWriter_; });
        if (!jobPending_) return;
        std::vector<storage_detail::Write> writes = std::move(job_);
        job_.clear();
        lock.unlock();
        RunPass(writes);
        writes.clear();
        lock.lock();
        jobPending_ = false;
        writerIdle_.notify_all();
    }
}

// The writes in order inside one transaction; the first that fails undoes them all. Values given
// as functions are made just before their write.
bool Database::RunPass(std::vector<storage_detail::Write>& writes) {
    std::string why;
    if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        why = std::string("it could not begin: ") + sqlite3_errmsg(db_);
    } else {
        for (auto& write : writes) {
            std::string error;
            if (storage_detail::Execute(*this, db_, write, error)) continue;
            why = "the write of \"" + write.key + "\" failed: " + error;
            break;
        }
        if (why.empty() && sqlite3_get_autocommit(db_)) why = "SQLite ended its transaction on its own";
        if (why.empty()) {
            if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
                ++committed_;
                return true;
            }
            why = std::string("the commit failed: ") + sqlite3_errmsg(db_);
        }
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    LogError("A save pass was rolled back because " + why + "; the previous saves are kept.");
    return false;
}

}  // namespace engine
