/*
 * Fills one label with a currency gain or loss and tints it to match. SetData relies on the label
 * and colours read through VisitFields, and does nothing without a label.
 */
#include "game/progression/choices/RewardItem.h"

#include <string>

#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/core/currencies/CurrenciesConfig.h"

namespace lawn {

void RewardItem::DescribeType(engine::TypeBuilder<RewardItem>& type) { type.Base<engine::Component>().Factory(); }

void RewardItem::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("rewardText", rewardText);
    visitor.Field("positiveColor", positiveColor);
    visitor.Field("negativeColor", negativeColor);
}

void RewardItem::SetData(CurrencyId currencyId, std::uint64_t reward, bool isPositive) {
    if (!rewardText) return;
    rewardText->SetColor(isPositive ? positiveColor : negativeColor);
    // The unsigned amount carries no sign, so isPositive supplies it: sprite index 3, reward 50
    // and false give "<sprite=3>-50".
    rewardText->SetText("<sprite=" + std::to_string(CurrenciesConfig::GetTextSpriteIndex(currencyId)) + ">" +
                        (isPositive ? "+" : "-") + std::to_string(reward));
}

}  // namespace lawn
