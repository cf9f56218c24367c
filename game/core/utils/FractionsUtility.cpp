/*
 * Tests side membership by a linear search of the fractions list; the two-object test runs that
 * search for each side of the second object.
 */
#include "game/core/utils/FractionsUtility.h"

#include <algorithm>

namespace lawn::FractionsUtility {

bool IsInFraction(const IFractional& fractional, IFractional::FractionType fraction) {
    const auto& fractions = fractional.Fractions();
    return std::find(fractions.begin(), fractions.end(), fraction) != fractions.end();
}

bool IsInFraction(const IFractional& fractional, const IFractional& otherFractional) {
    for (IFractional::FractionType fraction : otherFractional.Fractions())
        if (IsInFraction(fractional, fraction)) return true;
    // Reached also when either list is empty.
    return false;
}

}  // namespace lawn::FractionsUtility
