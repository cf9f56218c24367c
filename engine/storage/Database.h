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
// transaction is open, and a write is on disk when its call returns. A file that opens but cannot
// be written (read-only, or in a read-only folder) is kept for reading, and the run says at once
// that nothing it does will be saved.
//
// Save passes: the writes of both stores made while a pass is open are kept, in order, and run in
// one transaction when the pass commits, either on the caller's thread (CommitPass) or on the
// database's writer thread (CommitPassInBackground), so that making the values (encoding images,
// say) and waiting for the disk never stall the frame. Reads see the last committed state, not the
// writes a pass keeps. Every other use of the connection waits for a background commit to end
// first, so one thread at a time uses it; the destructor waits too.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace engine {

namespace storage_detail {
struct Write;
}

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

    // False when this run can read its saves but not write them (said in the log at opening).
    bool IsWritable() const { return writable_; }

    // Begin throws InvalidOperationError while a pass is open; Commit and Abandon when none is.
    void BeginPass();
    bool InPass() const { return passOpen_; }
    // False (rolled back, logged) when a write failed or SQLite refused the commit.
    bool CommitPass();
    // Returns at once; the outcome is logged when it fails.
    void CommitPassInBackground();
    void AbandonPass();
    // Blocks until no background commit runs.
    void WaitForWriter();
    // Passes that reached the disk in this run, committed either way.
    std::uint64_t CommittedPasses() const { return committed_.load(); }

    // For the store tables in this module only: the connection, once no background commit runs.
    sqlite3* Connection();
    // Keeps a write of the open pass.
    void Stage(storage_detail::Write write);

private:
    void OpenOrRecover();
    void OpenInMemory(const std::string& why);
    void CheckWritable();
    std::vector<storage_detail::Write> ClosePass();
    bool RunPass(std::vector<storage_detail::Write>& writes);
    void WriterLoop();

    std::filesystem::path filePath_;
    sqlite3* db_ = nullptr;
    bool persistent_ = false;
    bool writable_ = true;
    bool passOpen_ = false;
    std::vector<storage_detail::Write> staged_;

    std::thread writer_;
    std::mutex writerMutex_;
    std::condition_variable writerWake_;
    std::condition_variable writerIdle_;
    std::vector<storage_detail::Write> job_;
    bool jobPending_ = false;
    bool stopWriter_ = false;
    std::atomic<std::uint64_t> committed_{0};
};

}  // namespace engine
