#pragma once
// A rule of prices: factors in double precision, each product of a Price truncated on its own.
// Interpolations go through PriceExtensions::Lerp, which clamps the factor and never lowers an
// amount.
#include "game/core/currencies/Price.h"
#include "game/core/rules/RuleValue.h"

namespace lawn {

class RulePrice : public RuleValue<Price> {
protected:
    Price EvaluateLinear(int level, int fromLevel) const override;
    Price EvaluateCurve(int level, int fromLevel) const override;
    Price EvaluateEasing(int level, int fromLevel) const override;
    Price EvaluateExponentialFormula(int level) const override;
    Price EvaluateLinearFormula(int level) const override;
    // Adds trunc(Multiplier * level) Bills, appending a Bills entry when ValueMin has none.
    Price EvaluateIncrement(int level) const override;
};

}  // namespace lawn
