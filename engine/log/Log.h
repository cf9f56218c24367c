#pragma once
// The engine's log. Messages keep their colour markup ("<color=yellow>...</color>") verbatim;
// sinks decide how to show it. Tests install a LogCapture to read what was logged. Any thread may
// log; entries of one thread keep their order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogAt(LogLevel level, std::string_view message);

// Sinks are held by the log; AddLogSink returns a handle for removal.
LogSink* AddLogSink(std::unique_ptr<LogSink> sink);
void RemoveLogSink(LogSink* sink);

// Writes to stderr, turning colour markup into ANSI colours when the stream is a terminal.
class ConsoleLogSink : public LogSink {
public:
    explicit ConsoleLogSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
    void Write(const LogEntry& entry) override;

private:
    LogLevel minimum_;
};

// Appends every entry to a file.
class FileLogSink : public LogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    void Write(const LogEntry& entry) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// While alive, collects every entry (in order) and, by default, keeps them off the console.
class LogCapture {
public:
    explicit LogCapture(bool silenceOthers = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Read it while no other thread logs.
    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend void LogAt(LogLevel, std::string_view);
    std::vector<LogEntry> entries_;
    bool silenceOthers_;
};

// Removes "<color=...>" and "</color>" tags, for sinks that cannot show colours.
std::string StripColorMarkup(std::string_view message);

}  // namespace engine
