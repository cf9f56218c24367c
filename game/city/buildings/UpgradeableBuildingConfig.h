#pragma once
// What an office costs and earns per level, and what each band of levels pays at its end. Kept
// inside the area's config (AreaConfig::CharactersFactoriesConfigs).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/BuildingId.h"
#include "game/city/characters/CharacterId.h"
#include "game/core/currencies/Price.h"
#include "game/core/rules/RulesValuePrice.h"

namespace lawn {

enum class RewardType : std::int32_t { Price = 0, Character = 1 };
ENGINE_ENUM_NAMES(RewardType, Price, Character)

struct Reward {
    RewardType Type = RewardType::Price;
    // Paid by Price rewards.
    lawn::Price Price{};

    void VisitFields(engine::FieldVisitor& visitor);
};

struct UpgradeGroup {
    // The last level of the band.
    int ToLevel = 1;
    std::vector<Reward> Rewards;

    bool IsFullyUpgraded(int level) const { return level >= ToLevel; }
    void VisitFields(engine::FieldVisitor& visitor);
};

class UpgradeableBuildingConfig {
public:
    virtual ~UpgradeableBuildingConfig() = default;

    lawn::BuildingId BuildingId = lawn::BuildingId::None;
    std::string BuildingName;
    // In ascending ToLevel order.
    std::vector<UpgradeGroup> UpgradesGroups;
    // The price of the next level as a function of the current one.
    RulesValuePrice Price;
    // The income per reward step as a function of the level.
    RulesValuePrice Income;

    // The last group's ToLevel; 1 without groups.
    int GetMaxLevel() const;
    bool IsFullyUpgraded(int level) const { return level >= GetMaxLevel(); }
    // The first group whose ToLevel is above `level`, else the first group; ArgumentOutOfRangeError
    // without groups.
    const UpgradeGroup& GetUpgradeGroup(int level) const;
    // nullptr for the first group.
    const UpgradeGroup* GetPreviousUpgradeGroup(const UpgradeGroup& group) const;
    int GetFromLevel(const UpgradeGroup& group) const;
    int GetFullyUpgradedGroupsCount(int level) const;

    virtual void VisitFields(engine::FieldVisitor& visitor);
};

class CharactersFactoryConfig : public UpgradeableBuildingConfig {
public:
    // The worker kinds this office may produce; each new worker is drawn among them.
    std::vector<CharacterId> CharacterIds;

    void VisitFields(engine::FieldVisitor& visitor) override;
    // Run when the config is read: the first upgrade group, the first worker kind and a drawn
    // kind are taken without a test, so a config without groups or kinds is rejected here
    // (ArgumentOutOfRangeError naming the office).
    void OnAfterDeserialize() const;
};

}  // namespace lawn
