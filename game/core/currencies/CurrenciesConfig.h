#pragma once
// Describes the currencies to the views: each currency's icon, and where each icon sits in the
// rich-text sprite sheet that the currency texts use.
#include "game/core/configs/ConfigsContainerDictionary.h"
#include "game/core/currencies/CurrencyConfig.h"
#include "game/core/currencies/CurrencyId.h"

namespace lawn {

class CurrenciesConfig : public ConfigsContainerDictionary<CurrencyConfig, CurrencyId> {
public:
    // Bills 0, Gems 2, Experience 3 (index 1 belongs to no currency). Any other value raises
    // engine::ArgumentOutOfRangeError naming "currencyId".
    static int GetTextSpriteIndex(CurrencyId currencyId);

    void VisitFields(engine::FieldVisitor& visitor) override;

    // When set, the price views leave Experience entries out of the prices they show.
    bool HideExperienceInViews = true;
};

}  // namespace lawn
