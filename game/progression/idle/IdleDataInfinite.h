#pragma once
// An idle upgrade without a last level: value and price grow linearly for ever.
#include "game/progression/idle/IdleData.h"

namespace lawn {

class IdleDataInfinite : public IdleData {
public:
    static void DescribeType(engine::TypeBuilder<IdleDataInfinite>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    float Value(int level) const override;
    std::uint64_t Price(int level) const override { return LinearPrice(level); }
    bool IsLastLevel(int) const override { return false; }
    int LevelUp(int level) const override;

    float initialValue = 0.0f;
    float valueIncrement = 0.0f;
};

}  // namespace lawn
