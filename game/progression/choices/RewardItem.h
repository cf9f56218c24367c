#pragma once
// One currency change of a picked answer: the currency's inline sprite, a sign and the amount.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/currencies/CurrencyId.h"

namespace engine {
class Label;
}

namespace lawn {

class RewardItem : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<RewardItem>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetData(CurrencyId currencyId, std::uint64_t reward, bool isPositive);

    engine::Label* rewardText = nullptr;
    engine::Color positiveColor;
    engine::Color negativeColor;
};

}  // namespace lawn
