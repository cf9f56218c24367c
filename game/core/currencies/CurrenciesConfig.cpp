/*
 * Extends the inherited currency table with a display flag and maps currencies to sprite indices.
 */
#include "game/core/currencies/CurrenciesConfig.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void CurrenciesConfig::VisitFields(engine::FieldVisitor& visitor) {
    // The base visits Configs; without this call the icon entries would be skipped.
    ConfigsContainerDictionary::VisitFields(visitor);
    visitor.Field("HideExperienceInViews", HideExperienceInViews);
}

int CurrenciesConfig::GetTextSpriteIndex(CurrencyId currencyId) {
    switch (currencyId) {
        case CurrencyId::Bills: return 0;
        case CurrencyId::Gems: return 2;
        case CurrencyId::Experience: return 3;
    }
    // Ids without a case land here, so a new currency needs one.
    throw engine::ArgumentOutOfRangeError("currencyId", std::to_string(static_cast<std::int32_t>(currencyId)));
}

}  // namespace lawn
