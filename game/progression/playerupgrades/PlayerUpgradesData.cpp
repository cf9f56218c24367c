/*
 * Keeps one observable level per upgrade id, starting at 1, and derives totals from them. LevelUp
 * changes a single level and then raises a general event.
 */
#include "game/progression/playerupgrades/PlayerUpgradesData.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/math/Numeric.h"

namespace lawn {

PlayerUpgradesData::UpgradeData::UpgradeData(UpgradeId id) : Id(id), Level(std::make_shared<ReactiveInt>(1)) {}

// A null level is replaced by a fresh one at 1, so the sums can dereference Level unchecked.
PlayerUpgradesData::UpgradeData::UpgradeData(UpgradeId id, std::shared_ptr<ReactiveInt> level)
    : Id(id), Level(level ? std::move(level) : std::make_shared<ReactiveInt>(1)) {}

PlayerUpgradesData::PlayerUpgradesData() {
    for (UpgradeId id : engine::EnumValues<UpgradeId>()) UpgradesData.emplace_back(id);
}

// The pointer is borrowed from the entry; null means that no entry has the id.
ReactiveInt* PlayerUpgradesData::GetUpgradeLevel(UpgradeId id) const {
    for (const UpgradeData& data : UpgradesData)
        if (data.Id == id) return data.Level.get();
    return nullptr;
}

void PlayerUpgradesData::LevelUp(UpgradeId id) {
    ReactiveInt* level = GetUpgradeLevel(id);
    if (level == nullptr) {
        engine::LogWarning("PlayerUpgradesData: no level is kept for upgrade " + engine::ToString(id));
        return;
    }
    // The level rises before the event, so listeners read the new value.
    ++*level;
    OnAnyUpgradeLevelUp.Invoke();
}

int PlayerUpgradesData::GetAllUpgradesLevel() const {
    int sum = 0;
    for (const UpgradeData& data : UpgradesData) sum = engine::WrapAdd(sum, data.Level->Value());
    return sum;
}

float PlayerUpgradesData::GetAllUpgradesAverageLevel() const {
    return static_cast<float>(GetAllUpgradesLevel()) / static_cast<float>(UpgradesData.size());
}

// Every upgrade starts at 1 without being bought, so one per entry is subtracted: levels 3, 1 and
// 2 sum to 6, of which 3 were bought, an average of 1.
int PlayerUpgradesData::GetAllBoughtUpgradesLevel() const {
    return engine::WrapAdd(GetAllUpgradesLevel(), -static_cast<int>(UpgradesData.size()));
}

float PlayerUpgradesData::GetAllBoughtUpgradesAverageLevel() const {
    return static_cast<float>(GetAllBoughtUpgradesLevel()) / static_cast<float>(UpgradesData.size());
}

}  // namespace lawn
