#pragma once
// An idle upgrade over a fixed span of levels: the value runs from valueRange.x at the first level
// to valueRange.y at the last, and level-ups stop at the last level.
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "game/progression/idle/IdleData.h"

namespace lawn {

class IdleDataRange : public IdleData {
public:
    static void DescribeType(engine::TypeBuilder<IdleDataRange>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    float Value(int level) const override;
    std::uint64_t Price(int level) const override { return LinearPrice(level); }
    bool IsLastLevel(int level) const override { return level >= levelsRange.y; }
    int LevelUp(int level) const override;

    engine::Vector2 valueRange{0.0f, 1.0f};
    engine::Vector2Int levelsRange{1, 10};
};

}  // namespace lawn
