#pragma once
// The player upgrades' per-level values and prices, one entry per upgrade id.
#include <string>

#include "engine/types/AssetReference.h"
#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/ConfigsContainerDictionary.h"
#include "game/core/rules/RulesValueFloat.h"
#include "game/core/rules/RulesValuePrice.h"
#include "game/progression/UpgradeId.h"

namespace lawn {

class PlayerUpgradesConfigEntry {
public:
    void VisitFields(engine::FieldVisitor& visitor);

    // The value rules decide how far the upgrade goes.
    int LastLevel() const { return Value.MaxLevel; }
    bool IsLastLevel(int level) const { return Value.IsLastLevel(level); }

    UpgradeId Id = UpgradeId::RecruitingSpeed;
    engine::AssetReference Icon;
    std::string Title;
    std::string Description;
    // The price of buying the next level, by current level.
    RulesValuePrice Price;
    RulesValueFloat Value;
    bool UseFakeVisualValueMultiplier = false;
    float FakeVisualValueMultiplier = 1.0f;
};

class PlayerUpgradesConfig : public ConfigsContainerDictionary<PlayerUpgradesConfigEntry, UpgradeId> {
public:
    using UpgradeConfig = PlayerUpgradesConfigEntry;

    static void DescribeType(engine::TypeBuilder<PlayerUpgradesConfig>& type);
};

}  // namespace lawn
