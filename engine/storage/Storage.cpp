/*
 * Holds one process-wide pair of pointers to the current stores, which ScopedStorage replaces and
 * later restores.
 */
#include "engine/storage/Storage.h"

#include "engine/core/Errors.h"

namespace engine {

namespace {
struct Installed {
    SaveFile* file = nullptr;
    SettingsStore* settings = nullptr;
};
// The static is built on first use, so a call made during another file's static initialisation
// still finds valid, null pointers.
Installed& Current() {
    static Installed installed;
    return installed;
}
}  // namespace

SaveFile* Storage::File() { return Current().file; }
SettingsStore* Storage::Settings() { return Current().settings; }

SaveFile& Storage::RequireFile() {
    if (!Current().file) throw InvalidOperationError("No save file is installed");
    return *Current().file;
}

SettingsStore& Storage::RequireSettings() {
    if (!Current().settings) throw InvalidOperationError("No settings store is installed");
    return *Current().settings;
}

// Takes no ownership and deletes nothing; null clears an entry, after which its Require call
// throws.
void Storage::Install(SaveFile* file, SettingsStore* settings) {
    Current().file = file;
    Current().settings = settings;
}

}  // namespace engine
