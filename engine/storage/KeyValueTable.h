#pragma once
// Internal to engine/storage: one key -> (type, value) table of the Database, shared by the save
// file and the settings store, with the read policy both follow.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Database;

namespace storage_detail {

// Persisted in the type column: never renumber.
enum class StoredType : int { Int = 1, Long = 2, ULong = 3, Float = 4, Double = 5, Bool = 6, String = 7, DateTime = 8, Json = 9 };

// Null for a number that is no StoredType.
const char* TypeName(int type);

// The statements of one table, written out in full so no SQL is ever assembled at run time.
struct TableSql {
    const char* display;  // "Save file" or "Settings store", for the log
    const char* select;
    const char* upsert;
    const char* remove;
    const char* removeAll;
    const char* quarantine;
};
extern const TableSql SaveValuesSql;
extern const TableSql SettingsSql;
extern const char* const CreateSchemaSql;
// Every statement the stores run; opening compiles each to prove the schema is ours.
std::vector<const char*> AllStatements();

struct RawValue {
    enum class Column { Integer, Text, Blob, Other };
    int type = 0;
    Column column = Column::Other;
    std::int64_t integer = 0;
    std::string bytes;  // text or blob
};

class KeyValueTable {
public:
    KeyValueTable(Database& database, const TableSql& sql) : database_(database), sql_(sql) {}

    std::optional<RawValue> Find(std::string_view key);
    bool PutInteger(std::string_view key, StoredType type, std::int64_t value);
    bool PutText(std::string_view key, StoredType type, std::string_view value);
    bool PutBlob(std::string_view key, StoredType type, const std::vector<std::uint8_t>& value);
    bool Remove(std::string_view key);
    bool RemoveAll();
    bool Quarantine(std::string_view key, std::string_view reason);

    // The stored value decoded, or defaultValue: absent; stored as another type (warning, value
    // kept); or not decodable (quarantined).
    template <class T, class Decode>
    T Read(std::string_view key, StoredType want, T defaultValue, Decode decode) {
        auto raw = Find(key);
        if (!raw) return defaultValue;
        if (TypeName(raw->type) != nullptr && raw->type != static_cast<int>(want)) {
            WarnMismatch(key, raw->type, want);
            return defaultValue;
        }
        std::optional<T> value;
        if (raw->type == static_cast<int>(want)) value = decode(*raw);
        if (!value) {
            Quarantine(key, std::string("not a valid ") + TypeName(static_cast<int>(want)));
            return defaultValue;
        }
        return std::move(*value);
    }

private:
    void WarnMismatch(std::string_view key, int stored, StoredType wanted) const;

    Database& database_;
    const TableSql& sql_;
};

std::optional<std::int32_t> DecodeInt(const RawValue& raw);
std::optional<std::int64_t> DecodeLong(const RawValue& raw);
std::optional<std::uint64_t> DecodeULong(const RawValue& raw);
std::optional<float> DecodeFloat(const RawValue& raw);
std::optional<double> DecodeDouble(const RawValue& raw);
std::optional<bool> DecodeBool(const RawValue& raw);
std::optional<std::string> DecodeString(const RawValue& raw);

std::int64_t EncodeFloat(float value);
std::int64_t EncodeDouble(double value);

}  // namespace storage_detail
}  // namespace engine
