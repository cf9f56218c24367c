#include "engine/sdk/Outbox.h"

#include <fstream>
#include <string>

#include "engine/log/Log.h"

namespace engine {

// The file is opened for each line: calls are rare, and a folder that appears later, or a disk
// that frees up, is picked up without a restart.
bool Outbox::Append(std::string_view line) {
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

}  // namespace engine
