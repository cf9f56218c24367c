#pragma once
// The save file and settings store of the run. Whoever opens the database (the app, a test
// fixture) installs them; services that are created without arguments find them here.
namespace engine {

class SaveFile;
class SettingsStore;

class Storage {
public:
    static SaveFile* File();
    static SettingsStore* Settings();
    // InvalidOperationError when none is installed.
    static SaveFile& RequireFile();
    static SettingsStore& RequireSettings();
    static void Install(SaveFile* file, SettingsStore* settings);
};

// Installs storage for a scope and puts the previous one back afterwards.
class ScopedStorage {
public:
    ScopedStorage(SaveFile& file, SettingsStore& settings)
        : previousFile_(Storage::File()), previousSettings_(Storage::Settings()) {
        Storage::Install(&file, &settings);
    }
    ~ScopedStorage() { Storage::Install(previousFile_, previousSettings_); }
    ScopedStorage(const ScopedStorage&) = delete;
    ScopedStorage& operator=(const ScopedStorage&) = delete;

private:
    SaveFile* previousFile_;
    SettingsStore* previousSettings_;
};

}  // namespace engine
