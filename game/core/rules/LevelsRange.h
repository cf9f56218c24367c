#pragma once
#include "engine/math/Vector2Int.h"

namespace lawn {

class LevelsRange {
public:
    int LastLevel() const { return Range.y; }
    bool IsLastLevel(int level) const { return level >= Range.y; }
    bool Contains(int level) const { return Range.x <= level && level <= Range.y; }
    // The next level, never past the last.
    int LevelUp(int level) const;
    // (level - x) / (y - x) in single precision.
    float GetNormalizedLevel(int level) const;

    engine::Vector2Int Range{1, 10};
};

}  // namespace lawn
