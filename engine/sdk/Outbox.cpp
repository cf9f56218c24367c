#include "engine/sdk/Outbox.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

std::filesystem::path Outbox::RotatedPath() const { return std::filesystem::path(path_.string() + ".1"); }

// The file is opened for each line: calls are rare, and a folder that appears later, or a disk
// that frees up, is picked up without a restart.
bool Outbox::Append(std::string_view line) {
    RotateIfFull(line.size() + 1);
    std::ofstream file(path_, std::ios::out | std::ios::app | std::ios::binary);
    if (file) {
        file.write(line.data(), static_cast<std::streamsize>(line.size()));
        file.put('\n');
        file.flush();
    }
    if (file) return true;
    LogError("Outbox: could not write to '" + path_.string() + "'; the call is dropped.");
    return false;
}

void Outbox::RotateIfFull(std::uintmax_t adding) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (error || size == 0 || size + adding <= maxBytes_) return;
    std::filesystem::rename(path_, RotatedPath(), error);
    if (error) LogError("Outbox: could not move the full '" + path_.string() + "' aside: " + error.message());
}

}  // namespace engine
