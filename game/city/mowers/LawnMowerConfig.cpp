/*
 * Maps a mower kind's tuning to named fields and checks the loaded result.
 */
#include "game/city/mowers/LawnMowerConfig.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void LawnMowerConfig::DescribeType(engine::TypeBuilder<LawnMowerConfig>& type) {
    type.Base<CharacterConfig>().Factory();
}

// The base fields are visited first, then the mower's own. A field left out here is not seen by
// any visitor.
void LawnMowerConfig::VisitFields(engine::FieldVisitor& visitor) {
    CharacterConfig::VisitFields(visitor);
    visitor.Field("TargetGrassPixelsPerReward", TargetGrassPixelsPerReward);
    visitor.Field("PathSimplificationTolerance", PathSimplificationTolerance);
    visitor.Field("InitialMoveSpeed", InitialMoveSpeed);
    visitor.Field("InitialMowSpeed", InitialMowSpeed);
    visitor.Field("InitialBrushSize", InitialBrushSize);
    visitor.Field("Tier", Tier);
}

// Runs the base step first, then the mower's own check. The field defaults to 0, so a config that
// never sets the target is refused just like one that sets it to 0 or below; 1 is the smallest
// value that passes.
void LawnMowerConfig::OnAfterDeserialize() {
    CharacterConfig::OnAfterDeserialize();
    if (TargetGrassPixelsPerReward < 1)
        throw engine::ArgumentOutOfRangeError(
            "TargetGrassPixelsPerReward", std::to_string(TargetGrassPixelsPerReward),
            "LawnMowerConfig '" + name + "': TargetGrassPixelsPerReward must be at least 1, got " +
                std::to_string(TargetGrassPixelsPerReward) + ".");
}

}  // namespace lawn
