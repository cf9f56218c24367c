#pragma once
// A JSON-lines file that the local back end of the outside services appends every call to, one
// object a line, flushed as it is written, so that a crash loses nothing already sent. A write
// that fails (a missing folder, a full disk, no permission) is logged and the call dropped; the
// game goes on.
#include <filesystem>
#include <string_view>

namespace engine {

class Outbox {
public:
    explicit Outbox(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }

    // Appends `line` and a line break. False (after logging the error) when it could not be written.
    bool Append(std::string_view line);

private:
    std::filesystem::path path_;
};

}  // namespace engine
