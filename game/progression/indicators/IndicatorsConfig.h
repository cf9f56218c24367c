#pragma once
// The direction indicators' templates by id.
#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/ConfigsContainerDictionary.h"
#include "game/progression/indicators/IndicatorId.h"

namespace lawn {

struct IndicatorConfig {
    // A template whose root holds an Indicator.
    engine::AssetReference Template;

    void VisitFields(engine::FieldVisitor& visitor);
};

class IndicatorsConfig : public ConfigsContainerDictionary<IndicatorConfig, IndicatorId> {
public:
    using IndicatorConfig = lawn::IndicatorConfig;
    static void DescribeType(engine::TypeBuilder<IndicatorsConfig>& type);
};

}  // namespace lawn
