#include "game/city/mowers/LawnMowerConfig.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void LawnMowerConfig::DescribeType(engine::TypeBuilder<LawnMowerConfig>& type) {
    type.Base<CharacterConfig>().Factory();
}

void LawnMowerConfig::VisitFields(engine::FieldVisitor& visitor) {
    CharacterConfig::VisitFields(visitor);
    visitor.Field("TargetGrassPixelsPerReward", TargetGrassPixelsPerReward);
    visitor.Field("PathSimplificationTolerance", PathSimplificationTolerance);
    visitor.Field("InitialMoveSpeed", InitialMoveSpeed);
    visitor.Field("InitialMowSpeed", InitialMowSpeed);
    visitor.Field("InitialBrushSize", InitialBrushSize);
    visitor.Field("Tier", Tier);
}

}  // namespace lawn
