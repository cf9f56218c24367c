/*
 * Computes prices per calculation type: the interpolating ones reduce the level to a factor
 * between ValueMin and ValueMax, the formulas scale ValueMin or add to it.
 */
#include "game/core/rules/RulePrice.h"

#include <cmath>

#include "game/core/currencies/PriceExtensions.h"
#include "game/core/utils/EasingFunction.h"

namespace lawn {

Price RulePrice::EvaluateLinear(int level, int fromLevel) const {
    return PriceExtensions::Lerp(ValueMin, ValueMax, GetNormalizedLevel(level, fromLevel));
}

Price RulePrice::EvaluateCurve(int level, int fromLevel) const {
    return PriceExtensions::Lerp(ValueMin, ValueMax, ValueCurve.Evaluate(GetNormalizedLevel(level, fromLevel)));
}

Price RulePrice::EvaluateEasing(int level, int fromLevel) const {
    // Easing runs over 0..1 to yield a plain factor, which Lerp then applies to the prices.
    return PriceExtensions::Lerp(ValueMin, ValueMax,
                                 EasingFunction::Evaluate(ValueEasing, 0.0f, 1.0f, GetNormalizedLevel(level, fromLevel)));
}

Price RulePrice::EvaluateExponentialFormula(int level) const {
    return ValueMin * std::pow(Multiplier, static_cast<double>(level) - LevelOffset);
}

Price RulePrice::EvaluateLinearFormula(int level) const {
    // Two products mean two truncations: amount 5, level minus offset 1.5 and Multiplier 2 give 7,
    // then 14, not 15.
    return (ValueMin * (static_cast<double>(level) - LevelOffset)) * Multiplier;
}

Price RulePrice::EvaluateIncrement(int level) const {
    return ValueMin + Price::One() * (Multiplier * static_cast<double>(level));
}

}  // namespace lawn
