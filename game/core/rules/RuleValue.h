#pragma once
// One rule of a level-dependent config value: valid up to ToLevel, it computes the value at a
// level by its calculation type. The interpolating types spread ValueMin..ValueMax over the
// rule's span of levels; the formulas depend on the level alone.
#include <cstdint>
#include <string>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/utils/EasingFunctionEase.h"

namespace lawn {

// Stored by value in config assets: never renumber.
enum class RuleValueCalculationType : std::int32_t {
    Single = 0,
    Linear = 1,
    Curve = 2,
    Easings = 3,
    ExponentialFormula = 4,
    LinearFormula = 5,
    Increment = 6,
};
ENGINE_ENUM_NAMES(RuleValueCalculationType, Single, Linear, Curve, Easings, ExponentialFormula, LinearFormula, Increment)

template <class T>
class RuleValue {
public:
    using CalculationType = RuleValueCalculationType;

    virtual ~RuleValue() = default;

    T Evaluate(int level, int fromLevel) const {
        switch (Type) {
            case CalculationType::Single: return ValueMin;
            case CalculationType::Linear: return EvaluateLinear(level, fromLevel);
            case CalculationType::Curve: return EvaluateCurve(level, fromLevel);
            case CalculationType::Easings: return EvaluateEasing(level, fromLevel);
            case CalculationType::ExponentialFormula: return EvaluateExponentialFormula(level);
            case CalculationType::LinearFormula: return EvaluateLinearFormula(level);
            case CalculationType::Increment: return EvaluateIncrement(level);
        }
        throw engine::ArgumentOutOfRangeError("", std::to_string(static_cast<std::int32_t>(Type)),
                                              "Specified argument was out of the range of valid values.");
    }

    // Config data names the members as they are named here.
    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("Type", Type);
        visitor.Field("ValueMin", ValueMin);
        visitor.Field("ValueMax", ValueMax);
        visitor.Field("ValueCurve", ValueCurve);
        visitor.Field("ValueEasing", ValueEasing);
        visitor.Field("Multiplier", Multiplier);
        visitor.Field("LevelOffset", LevelOffset);
        visitor.Field("ToLevel", ToLevel);
    }

    CalculationType Type = CalculationType::Single;
    T ValueMin{};
    T ValueMax{};
    engine::AnimationCurve ValueCurve;
    EasingFunctionEase ValueEasing = EasingFunctionEase::EaseInQuad;
    double Multiplier = 1.25;
    double LevelOffset = 1.0;
    int ToLevel = 1;

protected:
    virtual T EvaluateLinear(int level, int fromLevel) const = 0;
    virtual T EvaluateCurve(int level, int fromLevel) const = 0;
    virtual T EvaluateEasing(int level, int fromLevel) const = 0;
    virtual T EvaluateExponentialFormula(int level) const = 0;
    virtual T EvaluateLinearFormula(int level) const = 0;
    virtual T EvaluateIncrement(int level) const = 0;

    // 0 at fromLevel, 1 at ToLevel, above 1 past the span; computed in single precision. A rule
    // spanning a single level has no slope: its only level counts as the start.
    float GetNormalizedLevel(int level, int fromLevel) const {
        const float from = static_cast<float>(fromLevel);
        const float offset = static_cast<float>(level) - from;
        const float span = static_cast<float>(ToLevel) - from;
        if (offset == 0.0f && span == 0.0f) {
            engine::LogWarning("RuleValue: the rule up to level " + std::to_string(ToLevel) +
                               " covers a single level and cannot interpolate; using its start value");
            return 0.0f;
        }
        return offset / span;
    }
};

}  // namespace lawn
