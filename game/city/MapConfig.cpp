/*
 * Answers questions about the ordered area list: neighbours, numbers, required levels, office
 * configs and rewards. The order of Configs is itself data, as IndexOf gives the place from which
 * the neighbour, number and level methods work. Reordering the list therefore changes the unlock
 * order and level requirements together.
 */
#include "game/city/MapConfig.h"

#include <cstddef>

#include "engine/math/Numeric.h"
#include "game/core/currencies/CurrencyId.h"

namespace lawn {

const CharactersFactoryConfig* AreaConfig::GetCharactersFactoryConfig(BuildingId buildingId) const {
    for (const CharactersFactoryConfig& config : CharactersFactoriesConfigs)
        if (config.BuildingId == buildingId) return &config;
    return nullptr;
}

BlockConfig AreaConfig::GetBlockConfigOrDefault(std::int32_t blockId) const {
    BlockConfig config;
    // A miss leaves the default-built config as the result, so callers get a value without
    // checking for the id.
    Blocks.TryGetValue(blockId, config);
    return config;
}

Price AreaConfig::GetRewardPerAreaWithBillsIncome(std::uint64_t currentBillsIncome) const {
    // The field holds a percentage: 150 with an income of 201 gives 301.5, which is paid as 301.
    // Going through double loses exactness for incomes above 2^53.
    double share = rewardPerAreaBillsFromIncome * 0.01 * static_cast<double>(currentBillsIncome);
    Price income{Currency(CurrencyId::Bills, engine::ToAmount(share))};
    return income + RewardPerArea;
}

void AreaConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Field("Name", Name);
    visitor.Field("CharactersFactoriesConfigs", CharactersFactoriesConfigs);
    visitor.Field("Blocks", Blocks);
    visitor.Field("DefaultRewardPerBlock", DefaultRewardPerBlock);
    visitor.Field("RewardPerArea", RewardPerArea);
    visitor.Field("rewardPerAreaBillsFromIncome", rewardPerAreaBillsFromIncome);
}

void MapConfig::DescribeType(engine::TypeBuilder<MapConfig>& type) { type.Base<engine::ScriptableObject>().Factory(); }

void MapConfig::VisitFields(engine::FieldVisitor& visitor) {
    ConfigsContainerList<AreaConfig>::VisitFields(visitor);
    visitor.Field("LockedAreaGrassColor", LockedAreaGrassColor);
    visitor.Field("defaultBlockRewardCurrentIncomePercentage", defaultBlockRewardCurrentIncomePercentage);
}

int MapConfig::IndexOf(AreaId id) const {
    // With duplicate ids the first entry wins, and its neighbours are the ones reported.
    for (std::size_t i = 0; i < Configs.size(); ++i)
        if (Configs[i].Id == id) return static_cast<int>(i);
    return -1;
}

const AreaConfig* MapConfig::GetConfig(AreaId id) const {
    int index = IndexOf(id);
    // Points into Configs, so it is valid only until that vector is changed.
    return index < 0 ? nullptr : &Configs[static_cast<std::size_t>(index)];
}

AreaId MapConfig::GetNextAreaConfig(AreaId id) const {
    int index = IndexOf(id);
    // With three areas, index 1 leads to index 2, while index 2 has no successor.
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= Configs.size()) return AreaId::None;
    return Configs[static_cast<std::size_t>(index) + 1].Id;
}

AreaId MapConfig::GetPreviousAreaConfig(AreaId id) const {
    int index = IndexOf(id);
    // Covers both the first area (0) and an unlisted one (-1).
    if (index <= 0) return AreaId::None;
    return Configs[static_cast<std::size_t>(index) - 1].Id;
}

int MapConfig::GetAreaNumber(AreaId id) const { return IndexOf(id) + 1; }

const CharactersFactoryConfig* MapConfig::GetUpgradeableBuildingConfig(BuildingId buildingId) const {
    for (const AreaConfig& area : Configs)
        if (const CharactersFactoryConfig* config = area.GetCharactersFactoryConfig(buildingId)) return config;
    return nullptr;
}

int MapConfig::GetExpLevelToCapture(AreaId id) const {
    int index = IndexOf(id);
    // The first area gives 2 and the second 3. GetExpLevelToUnlock takes one off, giving 1 and 2,
    // and 0 for an unlisted id.
    return index < 0 ? 1 : index + 2;
}

}  // namespace lawn
