/*
 * Maps a level to its band of upgrades and reads the office's config fields. Every band is
 * described only by its ToLevel; where it starts follows from the group before it, so the lookups
 * depend on the ascending order of the groups.
 */
#include "game/city/buildings/UpgradeableBuildingConfig.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void Reward::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Type", Type);
    visitor.Field("Price", Price);
}

void UpgradeGroup::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("ToLevel", ToLevel);
    visitor.Field("Rewards", Rewards);
}

int UpgradeableBuildingConfig::GetMaxLevel() const {
    return UpgradesGroups.empty() ? 1 : UpgradesGroups.back().ToLevel;
}

// The comparison is strict, so a band's last level already belongs to the next band. With groups
// ending at 5 and 10, level 4 gives the first, level 5 the second, and level 10 finds none and
// falls back to the first; callers therefore test for the maximum level beforehand.
const UpgradeGroup& UpgradeableBuildingConfig::GetUpgradeGroup(int level) const {
    if (UpgradesGroups.empty())
        throw engine::ArgumentOutOfRangeError("UpgradesGroups", "0", BuildingName + " has no upgrade groups");
    for (const UpgradeGroup& group : UpgradesGroups)
        if (group.ToLevel > level) return group;
    return UpgradesGroups.front();
}

const UpgradeGroup* UpgradeableBuildingConfig::GetPreviousUpgradeGroup(const UpgradeGroup& group) const {
    // Groups are matched by ToLevel and not by address, so a copy of a group works too.
    for (std::size_t i = 0; i < UpgradesGroups.size(); ++i)
        if (UpgradesGroups[i].ToLevel == group.ToLevel) return i == 0 ? nullptr : &UpgradesGroups[i - 1];
    return nullptr;
}

int UpgradeableBuildingConfig::GetFromLevel(const UpgradeGroup& group) const {
    const UpgradeGroup* previous = GetPreviousUpgradeGroup(group);
    // Neighbouring bands share their border: with groups ending at 5 and 10 the second runs from 5
    // to 10, while the first starts at 1.
    return previous ? previous->ToLevel : 1;
}

int UpgradeableBuildingConfig::GetFullyUpgradedGroupsCount(int level) const {
    int count = 0;
    for (const UpgradeGroup& group : UpgradesGroups)
        if (group.ToLevel <= level) ++count;
    return count;
}

void UpgradeableBuildingConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("BuildingId", BuildingId);
    visitor.Field("BuildingName", BuildingName);
    visitor.Field("UpgradesGroups", UpgradesGroups);
    visitor.Field("Price", Price);
    visitor.Field("Income", Income);
}

void CharactersFactoryConfig::VisitFields(engine::FieldVisitor& visitor) {
    UpgradeableBuildingConfig::VisitFields(visitor);
    visitor.Field("CharacterIds", CharacterIds);
}

void CharactersFactoryConfig::OnAfterDeserialize() const {
    // Built up front because both messages name the office by its name and id.
    const std::string office = "CharactersFactoryConfig '" + BuildingName + "' (" + engine::ToString(BuildingId) + ")";
    if (UpgradesGroups.empty())
        throw engine::ArgumentOutOfRangeError("UpgradesGroups", "0", office + ": UpgradesGroups must hold at least one group.");
    if (CharacterIds.empty())
        throw engine::ArgumentOutOfRangeError("CharacterIds", "0", office + ": CharacterIds must hold at least one worker kind.");
}

}  // namespace lawn
