#pragma once
// The key-value save file: typed values under string keys, in the save_values table of the
// Database. A value keeps the type it was written with. A value that cannot be read as the type
// asked for (stored as another type, or not decodable) is quarantined (see QuarantineValue) and
// the default is used, so that the next save cannot overwrite it.
//
// Every write outside a save pass is its own transaction. Writes inside a pass, those of the
// SettingsStore included, are kept and land on disk together when the pass commits, or not at
// all (see Database). Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/time/DateTime.h"

namespace engine {

class Database;

// A date as 100-ns ticks since 0001-01-01 00:00 and its kind (0 unspecified, 1 UTC, 2 local):
// engine::DateTime's contents, usable without linking the time module.
struct DateTimeValue {
    static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    std::int64_t Ticks = 0;
    int Kind = 0;
    friend bool operator==(const DateTimeValue&, const DateTimeValue&) = default;
};

class SaveFile {
public:
    // Far above any record the game writes (a few kilobytes), far below what could exhaust memory.
    static constexpr std::size_t MaxJsonBytes = std::size_t{4} << 20;
    static constexpr std::size_t MaxJsonDepth = 64;

    explicit SaveFile(Database& database);

    bool Has(std::string_view key);

    // Setters return false when the write failed (logged); inside a pass they keep the write and
    // return true, and a write that fails at the commit undoes the whole pass.
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetLong(std::string_view key, std::int64_t value);
    bool SetULong(std::string_view key, std::uint64_t value);
    bool SetFloat(std::string_view key, float value);  // bit-exact: NaN payloads, infinities, -0
    bool SetDouble(std::string_view key, double value);
    bool SetBool(std::string_view key, bool value);
    bool SetString(std::string_view key, std::string_view value);
    // Throws ArgumentOutOfRangeError for ticks outside [0, MaxTicks] or an unknown kind.
    bool SetDateTime(std::string_view key, DateTimeValue value);
    bool SetDateTime(std::string_view key, const DateTime& value) { return SetDateTime(key, ToValue(value)); }
    // Stored as CBOR, so NaN, infinities and every 64-bit integer survive. Reading decodes at most
    // MaxJsonBytes nested at most MaxJsonDepth deep (engine/core/BoundedJson.h); a larger or
    // deeper value is quarantined unread.
    bool SetJson(std::string_view key, nlohmann::json value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    std::uint64_t GetULong(std::string_view key, std::uint64_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    double GetDouble(std::string_view key, double defaultValue = 0.0);
    bool GetBool(std::string_view key, bool defaultValue = false);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    DateTimeValue GetDateTime(std::string_view key, DateTimeValue defaultValue = {});
    DateTime GetDateTime(std::string_view key, const DateTime& defaultValue) {
        DateTimeValue stored = GetDateTime(key, ToValue(defaultValue));
        return DateTime(stored.Ticks, static_cast<DateTimeKind>(stored.Kind));
    }
    // True and `out` set when a readable JSON value is stored; `out` is untouched otherwise.
    bool TryGetJson(std::string_view key, nlohmann::json& out);

    // By the value's C++ type; objects go through SaveObject / LoadObject in SaveFileJson.h.
    template <class T>
    bool Save(std::string_view key, const T& value);
    template <class T>
    T Load(std::string_view key, T defaultValue);

    bool Delete(std::string_view key);
    // Removes every saved value; quarantined copies are kept.
    bool DeleteAll();

    // Copies the stored value, as stored, into the quarantine table (with the reason and a UTC
    // timestamp), removes it from the save file and logs an error. False when there was nothing
    // to move or the move failed.
    bool QuarantineValue(std::string_view key, std::string_view reason = "unreadable");

    // Save passes; Begin throws InvalidOperationError while one is open, Commit and Abandon
    // when none is. Commit returns false (and keeps the old state) when a write of the pass failed.
    // While a pass is open, reads see the state before it.
    void BeginSavePass();
    bool CommitSavePass();
    // Hands the pass to the storage's writer thread and returns at once (see Database).
    void CommitSavePassInBackground();
    void AbandonSavePass();
    bool InSavePass() const;
    // Blocks until a pass committed in the background has landed or failed.
    void WaitForSaves();
    // The passes of this run that reached the disk.
    std::uint64_t CompletedSavePasses() const;

private:
    static DateTimeValue ToValue(const DateTime& value) { return {value.Ticks(), static_cast<int>(value.Kind())}; }

    Database& database_;
};

// Opens a save pass; one not committed by the time the guard goes is abandoned.
class SavePass {
public:
    explicit SavePass(SaveFile& file) : file_(file) { file_.BeginSavePass(); }
    ~SavePass() {
        if (open_ && file_.InSavePass()) file_.AbandonSavePass();
    }
    SavePass(const SavePass&) = delete;
    SavePass& operator=(const SavePass&) = delete;

    bool Commit() {
        open_ = false;
        return file_.CommitSavePass();
    }
    void CommitInBackground() {
        open_ = false;
        file_.CommitSavePassInBackground();
    }

private:
    SaveFile& file_;
    bool open_ = true;
};

namespace storage_detail {
template <class>
inline constexpr bool AlwaysFalse = false;
template <class T>
inline constexpr bool IsInt = std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 4;
template <class T>
inline constexpr bool IsLong = std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8;
template <class T>
inline constexpr bool IsULong = std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8;
}  // namespace storage_detail

template <class T>
bool SaveFile::Save(std::string_view key, const T& value) {
    using namespace storage_detail;
    if constexpr (std::is_same_v<T, bool>) return SetBool(key, value);
    else if constexpr (IsInt<T>) return SetInt(key, value);
    else if constexpr (IsLong<T>) return SetLong(key, value);
    else if constexpr (IsULong<T>) return SetULong(key, value);
    else if constexpr (std::is_same_v<T, float>) return SetFloat(key, value);
    else if constexpr (std::is_same_v<T, double>) return SetDouble(key, value);
    else if constexpr (std::is_same_v<T, DateTimeValue> || std::is_same_v<T, DateTime>) return SetDateTime(key, value);
    else if constexpr (std::is_same_v<T, nlohmann::json>) return SetJson(key, nlohmann::json(value));
    else if constexpr (std::is_convertible_v<const T&, std::string_view>) return SetString(key, value);
    else static_assert(AlwaysFalse<T>, "save objects with SaveObject (engine/storage/SaveFileJson.h)");
}

template <class T>
T SaveFile::Load(std::string_view key, T defaultValue) {
    using namespace storage_detail;
    if constexpr (std::is_same_v<T, bool>) return GetBool(key, defaultValue);
    else if constexpr (IsInt<T>) return GetInt(key, defaultValue);
    else if constexpr (IsLong<T>) return GetLong(key, defaultValue);
    else if constexpr (IsULong<T>) return GetULong(key, defaultValue);
    else if constexpr (std::is_same_v<T, float>) return GetFloat(key, defaultValue);
    else if constexpr (std::is_same_v<T, double>) return GetDouble(key, defaultValue);
    else if constexpr (std::is_same_v<T, DateTimeValue> || std::is_same_v<T, DateTime>) return GetDateTime(key, defaultValue);
    else if constexpr (std::is_same_v<T, nlohmann::json>) {
        TryGetJson(key, defaultValue);
        return defaultValue;
    } else if constexpr (std::is_same_v<T, std::string>) return GetString(key, defaultValue);
    else static_assert(AlwaysFalse<T>, "load objects with LoadObject (engine/storage/SaveFileJson.h)");
}

}  // namespace engine
