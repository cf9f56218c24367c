#include "game/progression/idle/IdleData.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void IdleData::DescribeType(engine::TypeBuilder<IdleData>& type) { type.Base<engine::ScriptableObject>(); }

void IdleData::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("initialPrice", initialPrice);
    visitor.Field("priceIncrement", priceIncrement);
}

std::uint64_t IdleData::LinearPrice(int level) const {
    // Unsigned arithmetic throughout: a negative level wraps like any other overflow.
    return initialPrice + priceIncrement * static_cast<std::uint64_t>(static_cast<std::int64_t>(level));
}

}  // namespace lawn
