/*
 * Maps a currency to its icon's place in the text sprite sheet; the indexes are not the enum
 * values, as Gems is 1 in CurrencyId but 2 here.
 */
#include "game/core/currencies/CurrenciesConfig.h"

#include <string>

#include "engine/core/Errors.h"

namespace lawn {

int CurrenciesConfig::GetTextSpriteIndex(CurrencyId currencyId) {
    switch (currencyId) {
        case CurrencyId::Bills: return 0;
        case CurrencyId::Gems: return 2;
        case CurrencyId::Experience: return 3;
    }
    // Reached only by a number outside the enum; without a default case, compilers can warn about
    // a new currency left out of the switch.
    throw engine::ArgumentOutOfRangeError("currencyId", std::to_string(static_cast<std::int32_t>(currencyId)));
}

}  // namespace lawn
