/*
 * Holds the key texts in one place so that the wrappers send identical names. Changing a text
 * changes what the services receive, and data already recorded keeps the old key.
 */
#pragma once
// The parameter keys of the analytics events, as the services receive them.
namespace lawn::ParametersIdsNames {

inline constexpr const char* EmptyValue = "none";
inline constexpr const char* TimeFromStart = "time_from_game_start";
inline constexpr const char* ABVariant = "AB_variant";
inline constexpr const char* ABKey = "AB_key";
inline constexpr const char* LevelNumber = "level_number";
inline constexpr const char* CurrentLevel = "current_level";
inline constexpr const char* LastUnlockedLevel = "last_unlocked_level";
inline constexpr const char* LevelProgressionType = "level_progression_type";
inline constexpr const char* LevelType = "level_type";
// Shares its name with the enum lawn::BuildingId, so code in lawn must write the namespace to
// reach this text; GlobalUpgradeId below needs the same.
inline constexpr const char* BuildingId = "building_id";
inline constexpr const char* BuildingLevel = "building_level";
inline constexpr const char* BuildingWorkersCount = "building_workers_count";
inline constexpr const char* GlobalUpgradeId = "global_upgrade_id";

}  // namespace lawn::ParametersIdsNames
