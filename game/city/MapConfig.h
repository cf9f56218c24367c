#pragma once
// The city's areas in unlock order, with what each pays, and the tint of grass not yet bought.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/AreaId.h"
#include "game/city/BuildingId.h"
#include "game/city/buildings/UpgradeableBuildingConfig.h"
#include "game/city/map/BlockConfig.h"
#include "game/core/configs/ConfigsContainerList.h"
#include "game/core/currencies/Price.h"

namespace lawn {

struct AreaConfig {
    AreaId Id = AreaId::None;
    // Shown on the area's locked sign.
    std::string Name;
    BlocksConfig Blocks{};
    // Paid per unit of block area for blocks without a reward of their own.
    Price DefaultRewardPerBlock{};
    // The fixed part of the area reward.
    Price RewardPerArea{};
    // Percent of the current Bills income added to the area reward.
    double rewardPerAreaBillsFromIncome = 100.0;
    // One per office of the area.
    std::vector<CharactersFactoryConfig> CharactersFactoriesConfigs{};

    double RewardPerAreaBillsFromIncome() const { return rewardPerAreaBillsFromIncome * 0.01; }

    // The first office config with the id, or nullptr.
    const CharactersFactoryConfig* GetCharactersFactoryConfig(BuildingId buildingId) const;
    // The block's entry, else a default one (Tier1, any tier, no reward of its own).
    BlockConfig GetBlockConfigOrDefault(std::int32_t blockId) const;
    // The income share (truncated) first, then RewardPerArea.
    Price GetRewardPerAreaWithBillsIncome(std::uint64_t currentBillsIncome) const;

    void VisitFields(engine::FieldVisitor& visitor);
};

class MapConfig : public ConfigsContainerList<AreaConfig> {
public:
    static void DescribeType(engine::TypeBuilder<MapConfig>& type);

    engine::Color LockedAreaGrassColor = engine::Color(0.55f, 0.55f, 0.55f, 1.0f);
    // Percent of the current Bills income added to every block reward.
    double defaultBlockRewardCurrentIncomePercentage = 25.0;

    double DefaultBlockRewardCurrentIncomePercentage() const { return defaultBlockRewardCurrentIncomePercentage * 0.01; }

    // The first entry with the id, or nullptr.
    const AreaConfig* GetConfig(AreaId id) const;
    // The ids listed right after and right before; None at the ends or for an unlisted id.
    AreaId GetNextAreaConfig(AreaId id) const;
    AreaId GetPreviousAreaConfig(AreaId id) const;
    // 1-based place in the list; 0 when unlisted.
    int GetAreaNumber(AreaId id) const;
    // Place in the list (0-based) + 2; 1 when unlisted.
    int GetExpLevelToCapture(AreaId id) const;
    int GetExpLevelToUnlock(AreaId id) const { return GetExpLevelToCapture(id) - 1; }
    // The first office config with the id over the areas in list order, or nullptr.
    const CharactersFactoryConfig* GetUpgradeableBuildingConfig(BuildingId buildingId) const;

    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    // -1 when unlisted.
    int IndexOf(AreaId id) const;
};

}  // namespace lawn
