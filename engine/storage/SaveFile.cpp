/*
 * Gives the save file its typed setters and getters by mapping each C++ type to a StoredType tag
 * and a column value. Each call makes a short-lived KeyValueTable over the save_values table;
 * setters encode and submit, while getters go through Read, which checks the tag, decodes, and
 * falls back to the default. The setter and getter of a type must agree on tag and encoding, or
 * values already stored would be quarantined when read. Save passes are forwarded to the Database,
 * which holds their state.
 */
#include "engine/storage/SaveFile.h"

#include <bit>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/BoundedJson.h"
#include "engine/storage/Database.h"
#include "engine/storage/KeyValueTable.h"

namespace engine {
namespace {

using namespace storage_detail;

// The table object holds only two references, so making one per call is cheap and nothing is lost
// when it goes.
KeyValueTable Table(Database& database) { return KeyValueTable(database, SaveValuesSql); }

// A date is one integer: the ticks in the low 62 bits, the kind in the top two.
constexpr int KindShift = 62;
// MaxTicks is about 3.16e18 and 2^62 about 4.61e18, so every valid tick count fits below the kind
// bits.
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << KindShift) - 1;

std::optional<DateTimeValue> DecodeDateTime(const RawValue& raw, std::string&) {
    if (raw.column != RawValue::Column::Integer) return std::nullopt;
    // Shifted as unsigned, the top bits come down with zeros above them. Kind 2 sets the sign bit,
    // and a signed shift would give -2 instead of 2.
    auto bits = std::bit_cast<std::uint64_t>(raw.integer);
    DateTimeValue value{static_cast<std::int64_t>(bits & TicksMask), static_cast<int>(bits >> KindShift)};
    // The mask already rules out negative ticks. Two bits can also hold a kind of 3, which is
    // refused here along with ticks past the maximum.
    if (value.Ticks > DateTimeValue::MaxTicks || value.Kind > 2) return std::nullopt;
    return value;
}

std::optional<nlohmann::json> DecodeJson(const RawValue& raw, std::string& problem) {
    // The text put in problem becomes the quarantine reason; left empty, Read would use its
    // general "not a valid Json".
    if (raw.column != RawValue::Column::Blob) {
        problem = "not stored as bytes";
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(raw.bytes.data());
    return ParseBoundedJson({bytes, raw.bytes.size()}, JsonFormat::Cbor,
                            JsonLimits{SaveFile::MaxJsonBytes, SaveFile::MaxJsonDepth}, problem);
}

}  // namespace

SaveFile::SaveFile(Database& database) : database_(database) {}

// True for a stored value of any type, readable or not, because nothing is decoded or quarantined
// here. A failed read also gives false.
bool SaveFile::Has(std::string_view key) { return Table(database_).Find(key).has_value(); }

bool SaveFile::SetInt(std::string_view key, std::int32_t value) {
    return Table(database_).PutInteger(key, StoredType::Int, value);
}
bool SaveFile::SetLong(std::string_view key, std::int64_t value) {
    return Table(database_).PutInteger(key, StoredType::Long, value);
}
bool SaveFile::SetULong(std::string_view key, std::uint64_t value) {
    // Values above the signed maximum are stored as negative integers with the same bits, which
    // DecodeULong turns back.
    return Table(database_).PutInteger(key, StoredType::ULong, std::bit_cast<std::int64_t>(value));
}
bool SaveFile::SetFloat(std::string_view key, float value) {
    return Table(database_).PutInteger(key, StoredType::Float, EncodeFloat(value));
}
bool SaveFile::SetDouble(std::string_view key, double value) {
    return Table(database_).PutInteger(key, StoredType::Double, EncodeDouble(value));
}
bool SaveFile::SetBool(std::string_view key, bool value) {
    return Table(database_).PutInteger(key, StoredType::Bool, value ? 1 : 0);
}
bool SaveFile::SetString(std::string_view key, std::string_view value) {
    return Table(database_).PutText(key, StoredType::String, value);
}

bool SaveFile::SetDateTime(std::string_view key, DateTimeValue value) {
    // Checked before packing, because negative ticks would spill into the kind bits. The throw
    // comes before the write is submitted, so an open pass gains nothing from a bad date.
    if (value.Ticks < 0 || value.Ticks > DateTimeValue::MaxTicks) {
        throw ArgumentOutOfRangeError("ticks", std::to_string(value.Ticks));
    }
    if (value.Kind < 0 || value.Kind > 2) throw ArgumentOutOfRangeError("kind", std::to_string(value.Kind));
    // Ticks 5 with kind 1 pack to 2^62 + 5, which is 4611686018427387909; the mask gives back 5
    // and the shift gives 1.
    auto bits = static_cast<std::uint64_t>(value.Ticks) | (static_cast<std::uint64_t>(value.Kind) << KindShift);
    return Table(database_).PutInteger(key, StoredType::DateTime, std::bit_cast<std::int64_t>(bits));
}

// The encoding is left to the write, which a pass committed in the background runs off the frame.
bool SaveFile::SetJson(std::string_view key, nlohmann::json value) {
    // The lambda owns the value, so the caller's later changes cannot reach a staged write. An
    // encoding exception surfaces when the write runs, where Put turns it into a failed write.
    return Table(database_).PutBlob(key, StoredType::Json,
                                    [value = std::move(value)] { return nlohmann::json::to_cbor(value); });
}

std::int32_t SaveFile::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Table(database_).Read(key, StoredType::Int, defaultValue, DecodeInt);
}
std::int64_t SaveFile::GetLong(std::string_view key, std::int64_t defaultValue) {
    return Table(database_).Read(key, StoredType::Long, defaultValue, DecodeLong);
}
std::uint64_t SaveFile::GetULong(std::string_view key, std::uint64_t defaultValue) {
    return Table(database_).Read(key, StoredType::ULong, defaultValue, DecodeULong);
}
float SaveFile::GetFloat(std::string_view key, float defaultValue) {
    return Table(database_).Read(key, StoredType::Float, defaultValue, DecodeFloat);
}
double SaveFile::GetDouble(std::string_view key, double defaultValue) {
    return Table(database_).Read(key, StoredType::Double, defaultValue, DecodeDouble);
}
bool SaveFile::GetBool(std::string_view key, bool defaultValue) {
    return Table(database_).Read(key, StoredType::Bool, defaultValue, DecodeBool);
}
std::string SaveFile::GetString(std::string_view key, std::string_view defaultValue) {
    // The default is copied into a string first because Read returns the type of its default, and
    // a view would not match what DecodeString yields.
    return Table(database_).Read(key, StoredType::String, std::string(defaultValue), DecodeString);
}
DateTimeValue SaveFile::GetDateTime(std::string_view key, DateTimeValue defaultValue) {
    return Table(database_).Read(key, StoredType::DateTime, defaultValue, DecodeDateTime);
}

bool SaveFile::TryGetJson(std::string_view key, nlohmann::json& out) {
    // Discarded is a value from_cbor never yields, so it marks "nothing readable" here.
    auto value = Table(database_).Read(key, StoredType::Json, nlohmann::json(nlohmann::json::value_t::discarded), DecodeJson);
    // Covers an absent key, a failed read and a value that was just quarantined alike; the caller
    // cannot tell them apart.
    if (value.is_discarded()) return false;
    out = std::move(value);
    return true;
}

// Deleting a key that is not stored still returns true.
bool SaveFile::Delete(std::string_view key) { return Table(database_).Remove(key); }
bool SaveFile::DeleteAll() { return Table(database_).RemoveAll(); }

bool SaveFile::QuarantineValue(std::string_view key, std::string_view reason) {
    // Inside a pass this returns true as soon as the move is staged, even if the key turns out to
    // be absent when the pass commits.
    return Table(database_).Quarantine(key, reason);
}

void SaveFile::BeginSavePass() { database_.BeginPass(); }
bool SaveFile::CommitSavePass() { return database_.CommitPass(); }
// No result is returned, so a caller cannot learn from this call whether the pass landed.
void SaveFile::CommitSavePassInBackground() { database_.CommitPassInBackground(); }
void SaveFile::AbandonSavePass() { database_.AbandonPass(); }
bool SaveFile::InSavePass() const { return database_.InPass(); }
void SaveFile::WaitForSaves() { database_.WaitForWriter(); }
std::uint64_t SaveFile::CompletedSavePasses() const { return database_.CommittedPasses(); }

}  // namespace engine
