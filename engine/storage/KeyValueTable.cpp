/*
 * Keeps typed values in two SQLite tables of the same shape and moves rows that cannot be read to
 * a quarantine table. Each change is built as a Write and handed to Submit, which stages it while
 * a save pass is open and otherwise runs it at once on the database's connection. Find fetches a
 * row undecoded, and a Decode function then accepts it or gives nullopt. The placeholder numbers
 * in the SQL must match the bind calls in Put, RunOne and MoveToQuarantine, and the Encode
 * functions must stay the inverse of their decoders.
 */
#include "engine/storage/KeyValueTable.h"

#include <bit>
#include <limits>
#include <type_traits>

#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/storage/Database.h"

namespace engine::storage_detail {

// The initializers follow the field order of TableSql. In the upsert ?1 is the key, ?2 the type
// and ?3 the value; in the quarantine copy ?2 is the reason. A conflicting key has type and value
// replaced together, so a key can change its type without leaving a mismatched pair.
const TableSql SaveValuesSql{
    "Save file",
    "SELECT type, value FROM save_values WHERE key = ?1",
    "INSERT INTO save_values (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "DELETE FROM save_values WHERE key = ?1",
    "DELETE FROM save_values",
    "INSERT INTO quarantine (store, key, type, value, reason, quarantined_at) "
    "SELECT 'save_values', key, type, value, ?2, strftime('%Y-%m-%dT%H:%M:%fZ', 'now') "
    "FROM save_values WHERE key = ?1",
};

// The literal 'settings' fills the store column, which tells these rows from save values in the
// shared quarantine table.
const TableSql SettingsSql{
    "Settings store",
    "SELECT type, value FROM settings WHERE key = ?1",
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "DELETE FROM settings WHERE key = ?1",
    "DELETE FROM settings",
    "INSERT INTO quarantine (store, key, type, value, reason, quarantined_at) "
    "SELECT 'settings', key, type, value, ?2, strftime('%Y-%m-%dT%H:%M:%fZ', 'now') "
    "FROM settings WHERE key = ?1",
};

// The value columns have no declared type, so SQLite keeps each value in the storage class it was
// bound with (integer, text or blob) and never converts it.
const char* const CreateSchemaSql =
    "CREATE TABLE IF NOT EXISTS save_values (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS quarantine (id INTEGER PRIMARY KEY AUTOINCREMENT, store TEXT NOT NULL,"
    " key TEXT NOT NULL, type INTEGER, value, reason TEXT NOT NULL, quarantined_at TEXT NOT NULL);";

std::vector<const char*> AllStatements() {
    std::vector<const char*> all;
    // A statement added to TableSql must be added to this list too. The display field is left out
    // because it is not SQL.
    for (const TableSql* t : {&SaveValuesSql, &SettingsSql}) {
        all.insert(all.end(), {t->select, t->upsert, t->remove, t->removeAll, t->quarantine});
    }
    return all;
}

const char* TypeName(int type) {
    // StoredType has int as its fixed underlying type, so a number from the database can be cast
    // even when it names no enumerator; it then matches no case and reaches the null return.
    switch (static_cast<StoredType>(type)) {
        case StoredType::Int: return "Int";
        case StoredType::Long: return "Long";
        case StoredType::ULong: return "ULong";
        case StoredType::Float: return "Float";
        case StoredType::Double: return "Double";
        case StoredType::Bool: return "Bool";
        case StoredType::String: return "String";
        case StoredType::DateTime: return "DateTime";
        case StoredType::Json: return "Json";
    }
    return nullptr;
}

namespace {

// A prepared statement for one call; finalized on every path out.
class Statement {
public:
    // When compilation fails, stmt_ stays null and rc_ keeps the error, so the bind and step calls
    // below do nothing.
    Statement(sqlite3* db, const char* sql) : db_(db) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    // Finalizing a null statement is a no-op, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // A prepare or bind succeeds with SQLITE_OK, a step with SQLITE_ROW or SQLITE_DONE. Any other
    // code sticks, because later calls check this first, so callers can bind and step in a row and
    // test once at the end.
    bool Ok() const { return rc_ == SQLITE_OK || rc_ == SQLITE_ROW || rc_ == SQLITE_DONE; }
    // SQLite keeps one message per connection, so this must be read before another call on the
    // same connection replaces it.
    std::string Error() const { return sqlite3_errmsg(db_); }
    sqlite3_stmt* Get() const { return stmt_; }

    void BindText(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. Put relies on this when it
        // binds the temporary string returned by a maker function.
        if (Ok()) rc_ = sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    void BindInt(int index, std::int64_t value) {
        if (Ok()) rc_ = sqlite3_bind_int64(stmt_, index, value);
    }
    void BindBlob(int index, const std::vector<std::uint8_t>& blob) {
        // A zero-length blob must still be a blob, not NULL, so bind a valid pointer.
        static const std::uint8_t empty = 0;
        if (Ok()) rc_ = sqlite3_bind_blob64(stmt_, index, blob.empty() ? &empty : blob.data(), blob.size(), SQLITE_TRANSIENT);
    }
    // True while there is a row; Ok() tells an error from the end.
    bool Step() {
        if (!Ok()) return false;
        rc_ = sqlite3_step(stmt_);
        return rc_ == SQLITE_ROW;
    }

private:
    // Borrowed from the caller, which must keep the connection open for as long as the statement
    // lives.
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Doubles as a marker: callers compare the error text with it to tell an absent key from an SQLite
// failure.
constexpr const char* NothingToMove = "nothing to move";

bool Fails(Statement& st, std::string& error) {
    if (st.Ok()) return false;
    error = st.Error();
    return true;
}

bool Put(sqlite3* db, Write& write, std::string& error) {
    Statement st(db, write.table->upsert);
    st.BindText(1, write.key);
    st.BindInt(2, static_cast<int>(write.type));
    // A value given as a function is made here, on the thread that runs the write. If it throws,
    // the exception becomes an error text and the statement is never stepped, so the stored row
    // stays as it was.
    try {
        std::visit(
            [&](auto& value) {
                using V = std::decay_t<decltype(value)>;
                // The branch is picked at compile time for each alternative of the variant. The
                // last one takes whatever is left, now only the function that makes a Blob, so a
                // new alternative needs its own branch above it.
                if constexpr (std::is_same_v<V, std::int64_t>) st.BindInt(3, value);
                else if constexpr (std::is_same_v<V, Text>) st.BindText(3, value);
                else if constexpr (std::is_same_v<V, Blob>) st.BindBlob(3, value);
                else if constexpr (std::is_same_v<V, std::function<Text()>>) st.BindText(3, value());
                else st.BindBlob(3, value());
            },
            write.value);
    } catch (const std::exception& e) {
        error = std::string("its value could not be made: ") + e.what();
        return false;
    }
    // One step carries the upsert to its end. After a failed bind it does nothing, and the bind's
    // error is what Fails reports.
    st.Step();
    return !Fails(st, error);
}

// A null key is for statements without a parameter, such as removeAll. Deleting a key that is not
// there changes no row and still counts as success.
bool RunOne(sqlite3* db, const char* sql, const std::string* key, std::string& error) {
    Statement st(db, sql);
    if (key) st.BindText(1, *key);
    st.Step();
    return !Fails(st, error);
}

// A savepoint nests inside an open transaction and is a transaction of its own outside one, so
// the copy and the removal always happen together.
bool MoveToQuarantine(Database& database, sqlite3* db, const Write& write, std::string& error) {
    if (sqlite3_exec(db, "SAVEPOINT quarantine", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    Statement copy(db, write.table->quarantine);
    copy.BindText(1, write.key);
    copy.BindText(2, write.reason);
    copy.Step();
    bool ok = !Fails(copy, error);
    // The key is the primary key, so the copy inserts one row or none. The count must be read
    // before the removal, which would overwrite it, and only after a copy that worked, since a
    // failed one leaves an earlier statement's count.
    const bool found = ok && sqlite3_changes(db) == 1;
    // This is the id of the new quarantine row, used in the log; it means something only when a
    // row was found.
    const std::int64_t entry = sqlite3_last_insert_rowid(db);
    if (found) ok = RunOne(db, write.table->remove, &write.key, error);
    if (!ok || !found) {
        // ROLLBACK TO undoes the work but leaves the savepoint itself in place. Without the
        // RELEASE after it, a transaction begun by the savepoint would stay open.
        sqlite3_exec(db, "ROLLBACK TO quarantine", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "RELEASE quarantine", nullptr, nullptr, nullptr);
        // An SQL failure has already set its own message, so the marker is written only when the
        // copy succeeded but matched no row.
        if (ok) error = NothingToMove;
        return false;
    }
    sqlite3_exec(db, "RELEASE quarantine", nullptr, nullptr, nullptr);
    LogError(std::string(write.table->display) + " value " + Quoted(write.key) + " could not be read (" + write.reason +
             "); it was moved to entry " + std::to_string(entry) + " of the quarantine table in " +
             database.FilePath().string() + " and the default is used.");
    return true;
}

}  // namespace

bool Execute(Database& database, sqlite3* db, Write& write, std::string& error) {
    switch (write.kind) {
        case Write::Kind::Put: return Put(db, write, error);
        case Write::Kind::Remove: return RunOne(db, write.table->remove, &write.key, error);
        case Write::Kind::RemoveAll: return RunOne(db, write.table->removeAll, nullptr, error);
        case Write::Kind::Quarantine:
            // Nothing to move is not a failure of the pass it may run in.
            return MoveToQuarantine(database, db, write, error) || error == NothingToMove;
    }
    // Reached only when kind holds a number outside the enum.
    error = "unknown kind of write";
    return false;
}

std::optional<RawValue> KeyValueTable::Find(std::string_view key) {
    Statement st(database_.Connection(), sql_.select);
    st.BindText(1, key);
    // An absent key and a failed read both give nullopt, so callers fall back to the default in
    // either case; only the failure is logged.
    if (!st.Step()) {
        if (!st.Ok()) LogError(std::string(sql_.display) + " could not read " + Quoted(key) + ": " + st.Error());
        return std::nullopt;
    }
    RawValue raw;
    raw.type = sqlite3_column_int(st.Get(), 0);
    switch (sqlite3_column_type(st.Get(), 1)) {
        case SQLITE_INTEGER:
            raw.column = RawValue::Column::Integer;
            raw.integer = sqlite3_column_int64(st.Get(), 1);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            bool text = sqlite3_column_type(st.Get(), 1) == SQLITE_TEXT;
            raw.column = text ? RawValue::Column::Text : RawValue::Column::Blob;
            // The pointer belongs to the statement and dies with it, so the bytes are copied
            // below. It is fetched before the size, the order SQLite advises, so that no later
            // conversion can invalidate it.
            const void* data = text ? static_cast<const void*>(sqlite3_column_text(st.Get(), 1)) : sqlite3_column_blob(st.Get(), 1);
            auto size = static_cast<std::size_t>(sqlite3_column_bytes(st.Get(), 1));
            // SQLite returns a null pointer for a zero-length blob. The bytes then stay empty
            // while column still says Blob, so an empty blob differs from NULL.
            if (data != nullptr) raw.bytes.assign(static_cast<const char*>(data), size);
            break;
        }
        // NULL and floating-point values keep Column::Other, which the decoders refuse, so such a
        // row ends up in quarantine when it is read.
        default: break;
    }
    return raw;
}

bool KeyValueTable::Submit(Write write) {
    // The pointer goes to the TableSql and not to this object, so a staged write may outlive the
    // KeyValueTable that made it, but not the TableSql.
    write.table = &sql_;
    if (database_.InPass()) {
        database_.Stage(std::move(write));
        return true;
    }
    std::string error;
    // Handled apart from Execute, which counts an empty move as success; here the caller gets
    // false for it, without a log line.
    if (write.kind == Write::Kind::Quarantine) {
        if (MoveToQuarantine(database_, database_.Connection(), write, error)) return true;
        if (error != NothingToMove)
            LogError(std::string(sql_.display) + " could not quarantine " + Quoted(write.key) + ": " + error);
        return false;
    }
    if (Execute(database_, database_.Connection(), write, error)) return true;
    LogError(std::string(sql_.display) + " could not write " + Quoted(write.key) + ": " + error);
    return false;
}

namespace {

Write PutOf(std::string_view key, StoredType type) {
    Write write;
    write.kind = Write::Kind::Put;
    // The key is copied because a staged write can outlive the caller's string.
    write.key = std::string(key);
    write.type = type;
    return write;
}

}  // namespace

bool KeyValueTable::PutInteger(std::string_view key, StoredType type, std::int64_t value) {
    Write write = PutOf(key, type);
    write.value = value;
    return Submit(std::move(write));
}

bool KeyValueTable::PutText(std::string_view key, StoredType type, std::string_view value) {
    Write write = PutOf(key, type);
    write.value = Text(value);
    return Submit(std::move(write));
}

bool KeyValueTable::PutText(std::string_view key, StoredType type, std::function<Text()> make) {
    Write write = PutOf(key, type);
    write.value = std::move(make);
    return Submit(std::move(write));
}

bool KeyValueTable::PutBlob(std::string_view key, StoredType type, std::function<Blob()> make) {
    Write write = PutOf(key, type);
    write.value = std::move(make);
    return Submit(std::move(write));
}

bool KeyValueTable::Remove(std::string_view key) {
    Write write;
    write.kind = Write::Kind::Remove;
    write.key = std::string(key);
    return Submit(std::move(write));
}

bool KeyValueTable::RemoveAll() {
    Write write;
    // The key stays empty and is not used, since Execute passes a null key for this kind.
    write.kind = Write::Kind::RemoveAll;
    return Submit(std::move(write));
}

bool KeyValueTable::Quarantine(std::string_view key, std::string_view reason) {
    Write write;
    write.kind = Write::Kind::Quarantine;
    write.key = std::string(key);
    write.reason = std::string(reason);
    return Submit(std::move(write));
}

std::string KeyValueTable::MismatchReason(int stored, StoredType wanted) {
    const char* storedName = TypeName(stored);
    // A stored 1 read as String gives "stored as Int, not as String"; a stored 42 gives "stored as
    // the unknown type 42, not as String".
    return std::string("stored as ") + (storedName ? storedName : "the unknown type " + std::to_string(stored)) +
           ", not as " + TypeName(static_cast<int>(wanted));
}

std::optional<std::int32_t> DecodeInt(const RawValue& raw, std::string&) {
    if (raw.column != RawValue::Column::Integer) return std::nullopt;
    // Checked before the cast so that 2147483648 is refused instead of wrapping to -2147483648.
    if (raw.integer < std::numeric_limits<std::int32_t>::min() || raw.integer > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(raw.integer);
}

std::optional<std::int64_t> DecodeLong(const RawValue& raw, std::string&) {
    if (raw.column != RawValue::Column::Integer) return std::nullopt;
    return raw.integer;
}

std::optional<std::uint64_t> DecodeULong(const RawValue& raw, std::string&) {
    if (raw.column != RawValue::Column::Integer) return std::nullopt;
    // SQLite integers are signed, so the upper half of the range is stored as negative numbers: -1
    // reads back as 18446744073709551615.
    return std::bit_cast<std::uint64_t>(raw.integer);
}

// Floats and doubles are kept as their bit patterns: SQLite turns a bound NaN into NULL.
std::optional<float> DecodeFloat(const RawValue& raw, std::string&) {
    // A float's pattern fills only the low 32 bits, so anything outside 0 to 0xFFFFFFFF did not
    // come from EncodeFloat. For example, 1065353216 (0x3F800000) decodes to 1.0.
    if (raw.column != RawValue::Column::Integer || raw.integer < 0 || raw.integer > 0xFFFFFFFFll) return std::nullopt;
    return std::bit_cast<float>(static_cast<std::uint32_t>(raw.integer));
}

std::optional<double> DecodeDouble(const RawValue& raw, std::string&) {
    if (raw.column != RawValue::Column::Integer) return std::nullopt;
    // Every 64-bit pattern is some double, so there is no range to check.
    return std::bit_cast<double>(raw.integer);
}

std::optional<bool> DecodeBool(const RawValue& raw, std::string&) {
    if (raw.column != RawValue::Column::Integer || (raw.integer != 0 && raw.integer != 1)) return std::nullopt;
    return raw.integer == 1;
}

std::optional<std::string> DecodeString(const RawValue& raw, std::string&) {
    if (raw.column != RawValue::Column::Text) return std::nullopt;
    return raw.bytes;
}

// Going through the unsigned type keeps the sign bit from spreading: -0.0f becomes 2147483648,
// where a signed step would give a negative number that DecodeFloat refuses.
std::int64_t EncodeFloat(float value) { return static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(value)); }
std::int64_t EncodeDouble(double value) { return std::bit_cast<std::int64_t>(value); }

}  // namespace engine::storage_detail
