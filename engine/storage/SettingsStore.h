#pragma once
// The settings store: string, 32-bit int and float values by key, in the settings table of the
// Database. Every write is on disk when its call returns, so Save() has nothing left to flush;
// a write made while a save pass is open lands with that pass. A value that cannot be read as the
// type asked for (another type, or undecodable) is quarantined and the default used. Main thread
// only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Database;

class SettingsStore {
public:
    explicit SettingsStore(Database& database);

    bool SetString(std::string_view key, std::string_view value);
    // The text is made when the write runs: at once outside a save pass, at the commit inside one
    // (on the writer thread for a pass committed in the background), so `make` may only use what
    // it captured.
    bool SetString(std::string_view key, std::function<std::string()> make);
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);

    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    // Removes every setting; quarantined copies are kept.
    bool DeleteAll();
    // Writes are immediate (see above); kept so callers can mark where they expect durability.
    void Save() {}

    // As SaveFile::QuarantineValue, for a setting the caller could not use (a texture that does
    // not decode, say): copied to the quarantine table, removed, logged.
    bool QuarantineKey(std::string_view key, std::string_view reason = "unreadable");

private:
    Database& database_;
};

}  // namespace engine
