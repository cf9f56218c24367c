/*
 * Typed access to settings rows: each operation builds a short-lived KeyValueTable over the shared
 * database, bound to SettingsSql, and forwards to it. Setters send a StoredType tag with the
 * value; getters send the tag they expect, a default and a decoder, so a key has to be read as the
 * type it was written with.
 */
#include "engine/storage/SettingsStore.h"

#include <utility>

#include "engine/storage/KeyValueTable.h"

namespace engine {
namespace {

using namespace storage_detail;

KeyValueTable Table(Database& database) { return KeyValueTable(database, SettingsSql); }

}  // namespace

// Only a reference is kept, so the database must outlive the store.
SettingsStore::SettingsStore(Database& database) : database_(database) {}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Table(database_).PutText(key, StoredType::String, value);
}
bool SettingsStore::SetString(std::string_view key, std::function<std::string()> make) {
    return Table(database_).PutText(key, StoredType::String, std::move(make));
}
bool SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    return Table(database_).PutInteger(key, StoredType::Int, value);
}
// The float goes through PutInteger in encoded form; its Float tag is what tells it apart from a
// value written by SetInt.
bool SettingsStore::SetFloat(std::string_view key, float value) {
    return Table(database_).PutInteger(key, StoredType::Float, EncodeFloat(value));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Table(database_).Read(key, StoredType::String, std::string(defaultValue), DecodeString);
}
std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Table(database_).Read(key, StoredType::Int, defaultValue, DecodeInt);
}
float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    return Table(database_).Read(key, StoredType::Float, defaultValue, DecodeFloat);
}

// Tests presence without naming a type, so true does not mean that a particular getter can read
// the value.
bool SettingsStore::HasKey(std::string_view key) { return Table(database_).Find(key).has_value(); }
bool SettingsStore::DeleteKey(std::string_view key) { return Table(database_).Remove(key); }
bool SettingsStore::DeleteAll() { return Table(database_).RemoveAll(); }

bool SettingsStore::QuarantineKey(std::string_view key, std::string_view reason) {
    return Table(database_).Quarantine(key, reason);
}

}  // namespace engine
