#pragma once
// The boosters by id: the box template, where the box waits, and the phase lengths and factor.
#include <cstdint>

#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/AreaId.h"
#include "game/core/configs/ConfigsContainerDictionary.h"
#include "game/progression/BoosterId.h"

namespace lawn {

struct BoosterConfig {
    BoosterId Id = BoosterId::None;
    // A template whose root holds the booster's box component.
    engine::AssetReference Template;
    // The box shows once the reward of this block of this area has been received.
    lawn::AreaId AreaId = lawn::AreaId::None;
    std::int32_t BlockId = 0;
    // Seconds of the active phase and of the recovery after it.
    float Duration = 15.0f;
    float Recovery = 120.0f;
    // The lawn mowers' speed factor while the booster is active.
    float Multiplier = 2.0f;

    void VisitFields(engine::FieldVisitor& visitor);
};

class BoostersConfig : public ConfigsContainerDictionary<BoosterConfig, BoosterId> {
public:
    using BoosterConfig = lawn::BoosterConfig;
    static void DescribeType(engine::TypeBuilder<BoostersConfig>& type);
};

}  // namespace lawn
