/*
 * Supplies the float arithmetic behind RuleValue::Evaluate: the interpolating types turn the level
 * into a fraction through GetNormalizedLevel, while the formulas scale or shift ValueMin by the
 * level alone.
 */
#include "game/core/rules/RuleFloat.h"

#include "engine/math/Mathf.h"
#include "game/core/utils/EasingFunction.h"

namespace lawn {

float RuleFloat::EvaluateLinear(int level, int fromLevel) const {
    return ValueMin + (ValueMax - ValueMin) * engine::Mathf::Clamp01(GetNormalizedLevel(level, fromLevel));
}

float RuleFloat::EvaluateCurve(int level, int fromLevel) const {
    // The clamp follows the curve, so a curve that leaves 0..1 still ends between ValueMin and
    // ValueMax.
    return ValueMin + (ValueMax - ValueMin) * engine::Mathf::Clamp01(ValueCurve.Evaluate(GetNormalizedLevel(level, fromLevel)));
}

float RuleFloat::EvaluateEasing(int level, int fromLevel) const {
    return EasingFunction::Evaluate(ValueEasing, ValueMin, ValueMax, GetNormalizedLevel(level, fromLevel));
}

float RuleFloat::EvaluateExponentialFormula(int level) const {
    // With ValueMin 10, Multiplier 2 and LevelOffset 1, level 3 gives 10 * 2^2 = 40.
    return ValueMin * engine::Mathf::Pow(static_cast<float>(Multiplier), static_cast<float>(level) - static_cast<float>(LevelOffset));
}

float RuleFloat::EvaluateLinearFormula(int level) const {
    return ValueMin * (static_cast<float>(level) - static_cast<float>(LevelOffset)) * static_cast<float>(Multiplier);
}

float RuleFloat::EvaluateIncrement(int level) const {
    return ValueMin + static_cast<float>(level) * static_cast<float>(Multiplier);
}

}  // namespace lawn
