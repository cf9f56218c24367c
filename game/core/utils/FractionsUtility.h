#pragma once
#include "game/core/utils/IFractional.h"

namespace lawn::FractionsUtility {

bool IsInFraction(const IFractional& fractional, IFractional::FractionType fraction);
// Whether the two share at least one side.
bool IsInFraction(const IFractional& fractional, const IFractional& otherFractional);

}  // namespace lawn::FractionsUtility
