#pragma once
// A JSON-lines file that the local back end of the outside services appends every call to, one
// object a line, flushed as it is written, so that a crash loses nothing already sent. A write
// that fails (a missing folder, a full disk, no permission) is logged and the call dropped; the
// game goes on.
//
// The file is capped: a line that would take it past MaxBytes first moves it to "<name>.1"
// (replacing the one there) and starts it afresh, so the newest calls are kept, at most twice
// MaxBytes of them, however long the game is played.
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

class Outbox {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = std::uintmax_t{1} << 20;

    explicit Outbox(std::filesystem::path path, std::uintmax_t maxBytes = DefaultMaxBytes)
        : path_(std::move(path)), maxBytes_(maxBytes) {}

    const std::filesystem::path& Path() const { return path_; }
    // Where the file goes when it is full.
    std::filesystem::path RotatedPath() const;

    // Appends `line` and a line break. False (after logging the error) when it could not be written.
    bool Append(std::string_view line);

private:
    void RotateIfFull(std::uintmax_t adding);

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
};

}  // namespace engine
