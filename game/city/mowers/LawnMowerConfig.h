#pragma once
// A worker mower kind's tuning: how many painted pixels earn one income payment, how coarse its
// rings are, its speeds, its brush before upgrades and its tier.
#include <cstdint>

#include "engine/types/TypeRegistry.h"
#include "game/city/TierId.h"
#include "game/city/characters/CharacterConfig.h"

namespace lawn {

class LawnMowerConfig : public CharacterConfig {
public:
    static void DescribeType(engine::TypeBuilder<LawnMowerConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;
    // Rejects a TargetGrassPixelsPerReward below 1 (the progress fill divides by it) with an
    // ArgumentOutOfRangeError that names the config.
    void OnAfterDeserialize() override;

    std::int32_t TargetGrassPixelsPerReward = 0;
    // Degrees: an outline point is kept only where the outline turns by more.
    float PathSimplificationTolerance = 45.0f;
    // While driving without cutting.
    float InitialMoveSpeed = 1.0f;
    // While cutting.
    float InitialMowSpeed = 1.0f;
    // The brush radius before upgrades.
    float InitialBrushSize = 0.4f;
    TierId Tier = TierId::None;
};

}  // namespace lawn
