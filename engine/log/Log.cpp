#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <unistd.h>

namespace engine {
namespace {

struct LogState {
    std::vector<std::unique_ptr<LogSink>> sinks;
    // Not owned: a capture adds itself when constructed and removes itself when destroyed, so
    // these pointers stay valid.
    std::vector<LogCapture*> captures;
    bool consoleInstalled = false;
};

// The log is written from any thread (the storage's writer logs its failures); one lock keeps
// the sinks and captures whole.
std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
}

// Installs the console sink on first access, whichever function makes it, so it stands ahead of
// sinks added by callers.
LogState& State() {
    static LogState state;
    if (!state.consoleInstalled) {
        state.consoleInstalled = true;
        state.sinks.push_back(std::make_unique<ConsoleLogSink>());
    }
    return state;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

// A name not listed here gives the reset code, so text in an unknown colour prints in the
// terminal's default style.
const char* AnsiFor(std::string_view colour) {
    if (colour == "red") return "\x1b[31m";
    if (colour == "green") return "\x1b[32m";
    if (colour == "yellow") return "\x1b[33m";
    if (colour == "cyan") return "\x1b[36m";
    if (colour == "orange") return "\x1b[38;5;208m";
    return "\x1b[0m";
}

// Colours do not nest: a closing tag resets everything, so the outer colour does not come back
// after an inner one ends.
std::string ToAnsi(std::string_view message) {
    std::string out;
    std::size_t i = 0;
    while (i < message.size()) {
        // compare shortens the range near the end of the text, so a cut-off tag simply fails to
        // match.
        if (message.compare(i, 7, "<color=") == 0) {
            auto end = message.find('>', i);
            if (end != std::string_view::npos) {
                // Skips the 7 characters before the name: for yellow at i = 0, end is 13 and 6
                // characters are taken. With no closing bracket at all, the text is copied as it
                // stands.
                out += AnsiFor(message.substr(i + 7, end - i - 7));
                i = end + 1;
                continue;
            }
        }
        if (message.compare(i, 8, "</color>") == 0) {
            out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += message[i++];
    }
    return out;
}

}  // namespace

// Must recognize the same tags as ToAnsi, or a terminal and a redirected stream would show
// different text.
std::string StripColorMarkup(std::string_view message) {
    std::string out;
    std::size_t i = 0;
    while (i < message.size()) {
        if (message.compare(i, 7, "<color=") == 0) {
            auto end = message.find('>', i);
            if (end != std::string_view::npos) {
                i = end + 1;
                continue;
            }
        }
        if (message.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        out += message[i++];
    }
    return out;
}

void LogAt(LogLevel level, std::string_view message) {
    std::lock_guard guard(Lock());
    auto& state = State();
    LogEntry entry{level, std::string(message)};
    bool silenced = false;
    for (auto* capture : state.captures) {
        capture->entries_.push_back(entry);
        silenced = silenced || capture->silenceOthers_;
    }
    if (silenced) return;
    for (auto& sink : state.sinks) sink->Write(entry);
}

void Log(std::string_view message) { LogAt(LogLevel::Info, message); }
void LogWarning(std::string_view message) { LogAt(LogLevel::Warning, message); }
void LogError(std::string_view message) { LogAt(LogLevel::Error, message); }

LogSink* AddLogSink(std::unique_ptr<LogSink> sink) {
    std::lock_guard guard(Lock());
    auto* raw = sink.get();
    State().sinks.push_back(std::move(sink));
    return raw;
}

void RemoveLogSink(LogSink* sink) {
    std::lock_guard guard(Lock());
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [sink](auto& s) { return s.get() == sink; }), sinks.end());
}

void ConsoleLogSink::Write(const LogEntry& entry) {
    if (entry.level < minimum_) return;
    // Tested once, at the first entry that passes the level check, and then kept for every console
    // sink.
    static const bool colour = isatty(fileno(stderr));
    auto text = colour ? ToAnsi(entry.message) : StripColorMarkup(entry.message);
    std::fprintf(stderr, "%s%s\n", LevelTag(entry.level), text.c_str());
}

struct FileLogSink::Impl {
    std::ofstream out;
};

FileLogSink::FileLogSink(const std::string& path) : impl_(std::make_unique<Impl>()) {
    // Append mode keeps what the file already holds. A failed open does not throw; Write then
    // drops its entries.
    impl_->out.open(path, std::ios::app);
}
// Defined here because unique_ptr needs the complete Impl to delete it.
FileLogSink::~FileLogSink() = default;

void FileLogSink::Write(const LogEntry& entry) {
    if (!impl_->out) return;
    impl_->out << LevelTag(entry.level) << entry.message << '\n';
    // Flushed per entry, so lines already logged are not lost in the stream's buffer if the
    // process crashes.
    impl_->out.flush();
}

LogCapture::LogCapture(bool silenceOthers) : silenceOthers_(silenceOthers) {
    std::lock_guard guard(Lock());
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard guard(Lock());
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    std::lock_guard guard(Lock());
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard guard(Lock());
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard guard(Lock());
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
