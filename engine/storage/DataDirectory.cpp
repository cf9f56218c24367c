/*
 * Chooses the per-user data folder from the environment, with the home directory as the fallback,
 * and creates it before returning the path.
 */
#include "engine/storage/DataDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// An empty HOME counts as unset. The system's user database is asked next, so a process started
// without HOME can still find its directory.
std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    throw InvalidOperationError("No data directory: neither XDG_DATA_HOME nor a home directory is set.");
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
    std::filesystem::path base;
    // A relative XDG_DATA_HOME is to be ignored, like an unset one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        base = HomeDirectory() / ".local" / "share";
    }
    std::filesystem::path directory = base / "lawncity";
    std::error_code ec;
    // A directory that already exists is no error here, so later runs pass through the same call.
    std::filesystem::create_directories(directory, ec);
    if (ec) throw InvalidOperationError("Could not create the data directory " + directory.string() + ": " + ec.message());
    return directory;
}

}  // namespace engine
