#pragma once
// An upgrade that multiplies something of the offices it is attached to: every office of the map,
// of one area, or one office. The concrete kinds decide what is multiplied.
#include <cstdint>
#include <string>

#include "engine/text/EnumNames.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/AreaId.h"
#include "game/city/BuildingId.h"
#include "game/progression/globalupgrades/GlobalUpgradeConfig.h"

namespace lawn {

class GlobalUpgradeMapMultiplierConfig : public GlobalUpgradeConfig {
public:
    enum class UpgradeType : std::int32_t {
        All = 0,
        Area = 1,
        Building = 2,
    };
    ENGINE_ENUM_NAMES_IN_CLASS(UpgradeType, All, Area, Building)

    static void DescribeType(engine::TypeBuilder<GlobalUpgradeMapMultiplierConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The text pair of TargetType (the All pair for any value but Area and Building), with
    // {0} = TargetType's member name, {1} = the target's name (empty for All), {2} = Multiplier
    // in the current culture.
    std::string Title() const override;
    std::string Description() const override;

    UpgradeType TargetType = UpgradeType::All;
    std::string titleAll;
    std::string titleArea;
    std::string titleBuilding;
    std::string descriptionAll;
    std::string descriptionArea;
    std::string descriptionBuilding;
    // The target when TargetType is Building.
    lawn::BuildingId BuildingId = lawn::BuildingId::None;
    // The target when TargetType is Area.
    lawn::AreaId AreaId = lawn::AreaId::None;
    double Multiplier = 2.0;

protected:
    GlobalUpgradeMapMultiplierConfig() = default;

private:
    std::string Text(const std::string& all, const std::string& area, const std::string& building) const;
};

}  // namespace lawn
