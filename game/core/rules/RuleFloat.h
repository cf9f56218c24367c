#pragma once
// A rule of single-precision values: the level and the double settings are narrowed to float
// before any arithmetic.
#include "game/core/rules/RuleValue.h"

namespace lawn {

class RuleFloat : public RuleValue<float> {
protected:
    float EvaluateLinear(int level, int fromLevel) const override;
    float EvaluateCurve(int level, int fromLevel) const override;
    // Not clamped here: only the Linear and Spring eases clamp.
    float EvaluateEasing(int level, int fromLevel) const override;
    float EvaluateExponentialFormula(int level) const override;
    float EvaluateLinearFormula(int level) const override;
    float EvaluateIncrement(int level) const override;
};

}  // namespace lawn
