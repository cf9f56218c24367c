/*
 * Steps and normalizes levels against Range: with 1 to 10, level 10 stays 10 and level 4
 * normalizes to 3/9.
 */
#include "game/core/rules/LevelsRange.h"

#include "engine/math/Numeric.h"

namespace lawn {

int LevelsRange::LevelUp(int level) const {
    const int next = engine::WrapAdd(level, 1);
    return next < Range.y ? next : Range.y;
}

float LevelsRange::GetNormalizedLevel(int level) const {
    const float x = static_cast<float>(Range.x);
    return (static_cast<float>(level) - x) / (static_cast<float>(Range.y) - x);
}

}  // namespace lawn
