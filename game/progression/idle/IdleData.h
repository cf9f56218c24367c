#pragma once
// The value and price of an idle upgrade by level. Prices grow by priceIncrement per level and
// wrap on overflow.
#include <cstdint>

#include "engine/assets/ScriptableObject.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class IdleData : public engine::ScriptableObject {
public:
    static void DescribeType(engine::TypeBuilder<IdleData>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    virtual float Value(int level) const = 0;
    virtual std::uint64_t Price(int level) const = 0;
    virtual bool IsLastLevel(int level) const = 0;
    // The level after a level-up from `level`.
    virtual int LevelUp(int level) const = 0;

    std::uint64_t initialPrice = 0;
    std::uint64_t priceIncrement = 0;

protected:
    IdleData() = default;
    std::uint64_t LinearPrice(int level) const;
};

}  // namespace lawn
