/*
 * Keeps the upgrades' levels in step with the save file and leaves values, prices and level steps
 * to each upgrade's data. Awake loads the levels, then gives the adapter the list. Levelling up
 * changes only memory and raises the event; nothing reaches the save file until Save is called.
 */
#include "game/progression/idle/IdleSystem.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Storage.h"
#include "engine/types/FieldVisitor.h"
#include "game/progression/idle/IdleAdapter.h"
#include "game/progression/idle/IdleData.h"

namespace lawn {

namespace {

// Unsigned numbers count as integers too and are compared as unsigned first: 2^64 - 1 read as a
// signed 64-bit number would become -1 and pass the range check.
bool FitsInt(const nlohmann::json& value) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    const std::int64_t level = value.get<std::int64_t>();
    return level >= INT32_MIN && level <= INT32_MAX;
}

// The saved levels: a JSON object from decimal id to level. Entries that are not whole numbers
// are skipped with a warning rather than failing the whole read.
std::map<int, int> ReadLevels(engine::SaveFile& file) {
    std::map<int, int> levels;
    nlohmann::json stored;
    // With no stored levels the map stays empty, and Load then puts every upgrade at level 1.
    if (!file.Has(IdleSystem::SaveKey) || !file.TryGetJson(IdleSystem::SaveKey, stored)) return levels;
    if (!stored.is_object()) {
        engine::LogWarning("IdleSystem: the saved levels are not a map; every upgrade starts at level 1");
        return levels;
    }
    for (const auto& [key, value] : stored.items()) {
        try {
            // stoi stops at the first character that is not a digit, so "12abc" gives 12 with used
            // at 2; comparing used with the key's size rejects it. A key without digits or out of
            // range makes stoi throw, which ends in the same catch.
            std::size_t used = 0;
            const int id = std::stoi(key, &used);
            if (used != key.size() || !FitsInt(value)) throw std::invalid_argument(key);
            levels[id] = static_cast<int>(value.get<std::int64_t>());
        } catch (const std::exception&) {
            engine::LogWarning("IdleSystem: skipping the unreadable saved level \"" + key + "\"");
        }
    }
    return levels;
}

}  // namespace

void IdleSystem::Upgrade::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Field("Data", Data);
    visitor.Field("CurrentLevel", CurrentLevel);
}

const IdleData& IdleSystem::Upgrade::RequireData() const {
    if (Data == nullptr)
        throw engine::InvalidOperationError("IdleSystem: upgrade " + std::to_string(Id) + " has no data");
    return *Data;
}

float IdleSystem::Upgrade::Value() const { return RequireData().Value(CurrentLevel); }
std::uint64_t IdleSystem::Upgrade::Price() const { return RequireData().Price(CurrentLevel); }
bool IdleSystem::Upgrade::IsLastLevel() const { return RequireData().IsLastLevel(CurrentLevel); }

void IdleSystem::Upgrade::LevelUp() {
    // Without data this throws before the level changes or the event is raised. The level is
    // stored first, so listeners already read the new one.
    CurrentLevel = RequireData().LevelUp(CurrentLevel);
    OnLevelUp.Invoke();
}

void IdleSystem::DescribeType(engine::TypeBuilder<IdleSystem>& type) { type.Base<engine::Component>().Factory(); }

void IdleSystem::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("adapter", adapter);
    visitor.Field("upgrades", upgrades);
}

void IdleSystem::Awake() { Initialize(); }

void IdleSystem::Initialize() {
    Load();
    // The adapter gets the address of the member vector, not a copy, so it must not be used after
    // this component is gone.
    if (adapter) adapter->Initialize(&upgrades);
}

void IdleSystem::Load() {
    engine::SaveFile* file = engine::Storage::File();
    if (file == nullptr) engine::LogWarning("IdleSystem: no save file is open; every upgrade starts at level 1");
    const std::map<int, int> levels = file ? ReadLevels(*file) : std::map<int, int>{};
    // Every upgrade is assigned, so loading again discards level-ups that were not saved. Saved
    // ids without a matching upgrade are ignored.
    for (Upgrade& upgrade : upgrades) {
        auto found = levels.find(upgrade.Id);
        upgrade.CurrentLevel = found != levels.end() ? found->second : 1;
    }
}

void IdleSystem::Save() {
    // Built anew from the current list, so ids without an upgrade are not in it. If two upgrades
    // share an id, the later one's level is written.
    nlohmann::json levels = nlohmann::json::object();
    for (const Upgrade& upgrade : upgrades) levels[std::to_string(upgrade.Id)] = upgrade.CurrentLevel;
    engine::SaveFile* file = engine::Storage::File();
    if (file == nullptr || !file->SetJson(SaveKey, levels))
        engine::LogError("IdleSystem: the upgrade levels could not be saved");
}

// The result points into the vector, so adding or removing upgrades can leave it dangling.
IdleSystem::Upgrade* IdleSystem::GetUpgradeById(int id) {
    for (Upgrade& upgrade : upgrades)
        if (upgrade.Id == id) return &upgrade;
    return nullptr;
}

}  // namespace lawn
