#pragma once
// Internal to engine/storage: one key -> (type, value) table of the Database, shared by the save
// file and the settings store, with the read policy both follow.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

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

using Text = std::string;
using Blob = std::vector<std::uint8_t>;

// One change of a table. Outside a save pass it runs at once; inside one it is kept, in order,
// until the pass commits. A value may be given as a function that makes it when the write runs
// (on the storage's writer thread for a pass committed in the background), so it must only use
// what it captured.
struct Write {
    enum class Kind { Put, Remove, RemoveAll, Quarantine };
    const TableSql* table = nullptr;
    Kind kind = Kind::Put;
    std::string key;
    StoredType type = StoredType::Int;
    std::variant<std::int64_t, Text, Blob, std::function<Text()>, std::function<Blob()>> value;
    std::string reason;  // Quarantine
};

// Runs the write on the connection; false with `error` set when it failed. A quarantine that
// finds nothing to move does nothing and succeeds.
bool Execute(Database& database, sqlite3* db, Write& write, std::string& error);

class KeyValueTable {
public:
    KeyValueTable(Database& database, const TableSql& sql) : database_(database), sql_(sql) {}

    std::optional<RawValue> Find(std::string_view key);
    // False when the write failed (logged); inside a save pass it is kept and true.
    bool PutInteger(std::string_view key, StoredType type, std::int64_t value);
    bool PutText(std::string_view key, StoredType type, std::string_view value);
    bool PutText(std::string_view key, StoredType type, std::function<Text()> make);
    bool PutBlob(std::string_view key, StoredType type, std::function<Blob()> make);
    bool Remove(std::string_view key);
    bool RemoveAll();
    // Outside a pass: false when there was nothing to move or the move failed.
    bool Quarantine(std::string_view key, std::string_view reason);

    // The stored value decoded, or defaultValue: absent, or not a readable value of the wanted
    // type (stored as another type, or not decodable), which is quarantined so that the next save
    // cannot overwrite it. `decode(raw, problem)` gives the value, or nullopt and why not.
    template <class T, class Decode>
    T Read(std::string_view key, StoredType want, T defaultValue, Decode decode) {
        auto raw = Find(key);
        if (!raw) return defaultValue;
        std::string problem;
        std::optional<T> value;
        if (raw->type != static_cast<int>(want)) {
            problem = MismatchReason(raw->type, want);
        } else {
            value = decode(*raw, problem);
        }
        if (!value) {
            if (problem.empty()) problem = std::string("not a valid ") + TypeName(static_cast<int>(want));
            Quarantine(key, problem);
            return defaultValue;
        }
        return std::move(*value);
    }

private:
    static std::string MismatchReason(int stored, StoredType wanted);
    bool Submit(Write write);

    Database& database_;
    const TableSql& sql_;
};

std::optional<std::int32_t> DecodeInt(const RawValue& raw, std::string& problem);
std::optional<std::int64_t> DecodeLong(const RawValue& raw, std::string& problem);
std::optional<std::uint64_t> DecodeULong(const RawValue& raw, std::string& problem);
std::optional<float> DecodeFloat(const RawValue& raw, std::string& problem);
std::optional<double> DecodeDouble(const RawValue& raw, std::string& problem);
std::optional<bool> DecodeBool(const RawValue& raw, std::string& problem);
std::optional<std::string> DecodeString(const RawValue& raw, std::string& problem);

std::int64_t EncodeFloat(float value);
std::int64_t EncodeDouble(double value);

}  // namespace storage_detail
}  // namespace engine
