/*
 * Checks how a list of level rules turns a level into a float or a price. Evaluation picks the
 * rule whose span covers the level, normalises the level within that span, and applies the rule's
 * calculation type to its minimum and, for interpolating types, its maximum. Prices hold whole
 * amounts, so the expected numbers depend on where fractions are cut off; floats keep theirs. The
 * helpers build rules and prices and flatten prices into comparable lists, and further tests cover
 * price interpolation, config data and level ranges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/currencies/PriceExtensions.h"
#include "game/core/rules/LevelsRange.h"
#include "game/core/rules/RulesValueFloat.h"
#include "game/core/rules/RulesValuePrice.h"

namespace lawn {
namespace {

using Type = RuleValueCalculationType;
using Entries = std::vector<std::pair<CurrencyId, std::uint64_t>>;
constexpr CurrencyId B = CurrencyId::Bills;
constexpr CurrencyId G = CurrencyId::Gems;

Price Make(const Entries& entries) {
    Price price;
    for (auto [id, amount] : entries) price.TryAdd(Currency(id, amount));
    return price;
}

// Keeps the order in which the price lists its currencies, so comparing two results checks the
// order as well as the amounts.
Entries Of(const Price& price) {
    Entries out;
    for (auto& c : price.Currencies()) out.emplace_back(c->Id(), c->Amount());
    return out;
}

// Sets only the fields common to the tests. Multiplier, offset, curve and easing keep their
// defaults, and the float formula tests below rely on a default multiplier of 1.25 and offset of
// 1.
RuleFloat FloatRule(Type type, int toLevel, float min, float max) {
    RuleFloat rule;
    rule.Type = type;
    rule.ToLevel = toLevel;
    rule.ValueMin = min;
    rule.ValueMax = max;
    return rule;
}

// The maximum may be left out, since the formula types and the single value work from the minimum
// alone.
RulePrice PriceRule(Type type, int toLevel, Price min, Price max = {}) {
    RulePrice rule;
    rule.Type = type;
    rule.ToLevel = toLevel;
    rule.ValueMin = std::move(min);
    rule.ValueMax = std::move(max);
    return rule;
}

TEST(RulesValueFloat, PicksTheRuleAndItsSpanByLevel) {
    RulesValueFloat value;
    value.rules = {FloatRule(Type::Linear, 5, 10, 50), FloatRule(Type::Linear, 10, 60, 100)};
    // The second rule's span starts one past the first rule's end, at 6. Level 8 is therefore n =
    // (8 - 6) / (10 - 6) = 0.5, giving 60 + 0.5 * 40 = 80. Level 12 lies past every rule and stays
    // at the last rule's end.
    const std::vector<std::pair<int, float>> table = {{1, 10}, {3, 30}, {5, 50}, {6, 60}, {8, 80}, {10, 100}, {12, 100}};
    for (auto [level, expected] : table) EXPECT_FLOAT_EQ(value.Evaluate(level), expected) << level;
}

TEST(RulesValuePrice, TheNormalisedLevelIsSinglePrecision) {
    // Level 8 of 1..11 is n = 7/10: 0.7f widened is just below 0.7, so 10 Bills give 6, not 7.
    RulesValuePrice value;
    value.rules = {PriceRule(Type::Linear, 11, Make({{B, 0}}), Make({{B, 10}}))};
    EXPECT_EQ(Of(value.Evaluate(8)), (Entries{{B, 6}}));
    EXPECT_EQ(Of(value.Evaluate(11)), (Entries{{B, 10}}));
    EXPECT_EQ(Of(value.Evaluate(40)), (Entries{{B, 10}}));  // clamped through the lerp
}

// When a span starts and ends on the same level, normalising divides zero by zero. The rule must
// then yield its minimum and log a warning instead of passing NaN on.
TEST(RulesValue, ASingleLevelSpanInterpolatesFromItsStartAndLogs) {
    engine::LogCapture log;
    RulesValuePrice prices;
    prices.rules = {PriceRule(Type::Linear, 1, Make({{B, 5}}), Make({{B, 50}})),
                    PriceRule(Type::Easings, 2, Make({{B, 7}}), Make({{B, 70}}))};
    EXPECT_EQ(Of(prices.Evaluate(1)), (Entries{{B, 5}}));
    EXPECT_EQ(Of(prices.Evaluate(2)), (Entries{{B, 7}}));
    RulesValueFloat floats;
    floats.rules = {FloatRule(Type::Easings, 1, 3, 9)};
    floats.rules[0].ValueEasing = EasingFunctionEase::Linear;
    EXPECT_EQ(floats.Evaluate(1), 3.0f);
    // One warning for each of the three evaluations above. The count is taken before the next
    // evaluation, which divides by zero in a different way.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    // Past a single-level span the slope is infinite: the price rule clamps to its end.
    EXPECT_EQ(Of(prices.Evaluate(5)), (Entries{{B, 70}}));
}

TEST(RulePrice, Formulas) {
    auto evaluate = [](Type type, const Price& min, int level, double multiplier = 1.25, double levelOffset = 1.0) {
        RulesValuePrice value;
        value.rules = {PriceRule(type, 100, min)};
        value.rules[0].Multiplier = multiplier;
        value.rules[0].LevelOffset = levelOffset;
        return Of(value.Evaluate(level));
    };
    const Price hundred = Make({{B, 100}});
    // The minimum is multiplied by 1.25 to the power (level - 1) and the fraction dropped: level 3
    // gives 156.25, so 156, and level 4 gives 195.3125, so 195.
    for (auto [level, bills] : std::vector<std::pair<int, std::uint64_t>>{{1, 100}, {2, 125}, {3, 156}, {4, 195}})
        EXPECT_EQ(evaluate(Type::ExponentialFormula, hundred, level), (Entries{{B, bills}})) << level;
    // Here the factor is 1.25 * (level - 1), so with an offset of 1 the first level costs nothing.
    for (auto [level, bills] : std::vector<std::pair<int, std::uint64_t>>{{1, 0}, {2, 125}, {3, 250}})
        EXPECT_EQ(evaluate(Type::LinearFormula, hundred, level), (Entries{{B, bills}})) << level;
    // Each product truncates on its own: 3 * 1.5 = 4 (not 4.5), then * 3 = 12 (not 13).
    EXPECT_EQ(evaluate(Type::LinearFormula, Make({{B, 3}}), 2, 3.0, 0.5), (Entries{{B, 12}}));
    // The increment is level times multiplier in Bills, cut to a whole amount: 3 * 1.25 = 3.75
    // adds 3.
    EXPECT_EQ(evaluate(Type::Increment, hundred, 3), (Entries{{B, 103}}));
    // The increment is paid in Bills even if the minimum has none: 4 * 1.25 = 5 Bills join the
    // untouched Gems.
    EXPECT_EQ(evaluate(Type::Increment, Make({{G, 5}}), 4), (Entries{{G, 5}, {B, 5}}));
    EXPECT_EQ(evaluate(Type::Single, Make({{G, 9}}), 50), (Entries{{G, 9}}));
}

TEST(RulePrice, CurveAndEasingGoThroughTheClampedLerp) {
    RulesValuePrice value;
    value.rules = {PriceRule(Type::Curve, 3, Make({{B, 100}}), Make({{B, 200}}))};
    // Level 2 of 1..3 is n = 0.5. The curve climbs to 2, so it reaches the full price halfway and
    // would go beyond it without the clamp.
    value.rules[0].ValueCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);  // overshoots
    EXPECT_EQ(Of(value.Evaluate(2)), (Entries{{B, 200}}));  // curve(0.5) = 1
    EXPECT_EQ(Of(value.Evaluate(3)), (Entries{{B, 200}}));  // curve(1) = 2, clamped
    value.rules[0].Type = Type::Easings;
    // Squaring n = 0.5 gives 0.25, a quarter of the way from 100 to 200.
    value.rules[0].ValueEasing = EasingFunctionEase::EaseInQuad;
    EXPECT_EQ(Of(value.Evaluate(2)), (Entries{{B, 125}}));
    value.rules[0].ValueEasing = EasingFunctionEase::EaseInBack;  // below 0 at n = 0.5
    EXPECT_EQ(Of(value.Evaluate(2)), (Entries{{B, 100}}));
}

TEST(RuleFloat, FormulasInSinglePrecisionAndUnclampedEasing) {
    auto evaluate = [](RuleFloat rule, int level) {
        RulesValueFloat value;
        value.rules = {rule};
        return value.Evaluate(level);
    };
    // 10 + 3 * 1.25, which a float holds exactly, so plain equality is enough.
    EXPECT_EQ(evaluate(FloatRule(Type::Increment, 99, 10, 0), 3), 13.75f);
    EXPECT_FLOAT_EQ(evaluate(FloatRule(Type::ExponentialFormula, 99, 100, 0), 3), 156.25f);
    EXPECT_EQ(evaluate(FloatRule(Type::LinearFormula, 99, 100, 0), 1), 0.0f);
    EXPECT_EQ(evaluate(FloatRule(Type::LinearFormula, 99, 100, 0), 3), 250.0f);
    RuleFloat back = FloatRule(Type::Easings, 3, 0, 10);
    back.ValueEasing = EasingFunctionEase::EaseInQuad;
    // Level 5 in a span of 1..3 gives (5 - 1) / (3 - 1) = 2, and 2 squared times 10 is 40. The
    // linear rule below gets the same n but stops at its maximum.
    EXPECT_EQ(evaluate(back, 5), 40.0f);  // n = 2, eased without clamping
    RuleFloat linear = FloatRule(Type::Linear, 3, 0, 10);
    EXPECT_EQ(evaluate(linear, 5), 10.0f);
    RuleFloat curve = FloatRule(Type::Curve, 3, 0, 10);
    curve.ValueCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    EXPECT_EQ(evaluate(curve, 3), 5.0f);
    // A level of 2^24 + 1 narrows to 2^24 before the addition.
    EXPECT_EQ(evaluate(FloatRule(Type::Increment, 99, 0, 0), 16777217), 16777216.0f * 1.25f);
}

TEST(RulesValue, ErrorsAndLastLevel) {
    RulesValueFloat value;
    EXPECT_THROW(value.Evaluate(1), engine::InvalidOperationError);
    value.rules = {FloatRule(static_cast<Type>(7), 5, 0, 0)};
    // Caught by hand rather than with EXPECT_THROW because the parameter name carried by the error
    // is checked too.
    try {
        value.Evaluate(1);
        FAIL() << "expected an out-of-range error";
    } catch (const engine::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName, "");
    }
    // The answer does not come from the rules: their only span reaches level 5, yet level 1
    // already counts as last.
    EXPECT_TRUE(value.IsLastLevel(1));
    EXPECT_TRUE(value.IsLastLevel(9));
    EXPECT_FALSE(value.IsLastLevel(0));
}

TEST(PriceExtensions, LerpNeverDecreasesAndInterpolatesNewIdsFromZero) {
    // A lower target leaves the amount at its start instead of interpolating down.
    EXPECT_EQ(Of(PriceExtensions::Lerp(Make({{B, 100}}), Make({{B, 50}}), 0.7f)), (Entries{{B, 100}}));
    EXPECT_EQ(Of(PriceExtensions::Lerp(Make({{B, 0}}), Make({{B, 10}}), 0.55f)), (Entries{{B, 5}}));
    // Bills are missing from the target and stay at 10; Gems are missing from the start and rise
    // from 0, reaching 5 halfway.
    EXPECT_EQ(Of(PriceExtensions::Lerp(Make({{B, 10}}), Make({{G, 10}}), 0.5f)), (Entries{{B, 10}, {G, 5}}));
    EXPECT_EQ(Of(PriceExtensions::Lerp(Make({{B, 0}}), Make({{B, 10}}), 3.0f)), (Entries{{B, 10}}));
    EXPECT_EQ(Of(PriceExtensions::Lerp(Make({{B, 4}}), Make({{B, 10}}), -1.0f)), (Entries{{B, 4}}));
}

// Config files hold the rules by their members' names; a curve is a list of
// [time, value, inTangent, outTangent] keys, and an infinite tangent (a step) survives the trip.
TEST(RulesValueFields, ReadFromConfigDataAndWrittenBack) {
    // JSON has no number for infinity, so the tangent is written as a string. The second rule
    // omits its maximum and curve, which must not stop the reading.
    const nlohmann::json data = nlohmann::json::parse(R"({
        "MaxLevel": 30,
        "rules": [
            {"Type": 2, "ToLevel": 10, "ValueMin": 1.0, "ValueMax": 3.0,
             "ValueCurve": [[0, 0, 0, "Infinity"], [1, 1, 0, 0]]},
            {"Type": 4, "ToLevel": 30, "ValueMin": 2.0, "Multiplier": 1.5, "LevelOffset": 2, "ValueEasing": 3}
        ]})");
    RulesValueFloat value;
    auto reader = engine::FieldVisitor::Reader(data, "rules");
    value.VisitFields(reader);

    ASSERT_EQ(value.rules.size(), 2u);
    EXPECT_EQ(value.MaxLevel, 30);
    EXPECT_EQ(value.rules[0].Type, Type::Curve);
    ASSERT_EQ(value.rules[0].ValueCurve.Keys().size(), 2u);
    EXPECT_TRUE(std::isinf(value.rules[0].ValueCurve.Keys()[0].outTangent));
    EXPECT_EQ(value.rules[0].ValueCurve.Evaluate(0.5f), 0.0f);  // the step holds its left value
    EXPECT_EQ(value.rules[1].Type, Type::ExponentialFormula);
    EXPECT_EQ(value.rules[1].ToLevel, 30);
    EXPECT_DOUBLE_EQ(value.rules[1].Multiplier, 1.5);
    EXPECT_DOUBLE_EQ(value.rules[1].LevelOffset, 2.0);
    EXPECT_EQ(static_cast<int>(value.rules[1].ValueEasing), 3);

    nlohmann::json written;
    auto writer = engine::FieldVisitor::Writer(written, "rules");
    value.VisitFields(writer);
    RulesValueFloat again;
    auto rereader = engine::FieldVisitor::Reader(written, "rules");
    again.VisitFields(rereader);
    // The levels cover both rules, the border between them at 10 and 11, and one past the end.
    // Exact equality means no number may lose precision on the way through JSON.
    for (int level : {1, 5, 10, 11, 20, 30, 40}) EXPECT_EQ(again.Evaluate(level), value.Evaluate(level)) << level;
}

// A default range runs from 1 to 10 with both ends included. Levelling up stops at 10, and level 4
// normalises to (4 - 1) / (10 - 1), a third.
TEST(LevelsRange, Members) {
    LevelsRange range;
    EXPECT_EQ(range.LastLevel(), 10);
    EXPECT_TRUE(range.Contains(1) && range.Contains(10));
    EXPECT_FALSE(range.Contains(0) || range.Contains(11));
    EXPECT_EQ(range.LevelUp(3), 4);
    EXPECT_EQ(range.LevelUp(10), 10);
    EXPECT_TRUE(range.IsLastLevel(10));
    EXPECT_FALSE(range.IsLastLevel(9));
    EXPECT_FLOAT_EQ(range.GetNormalizedLevel(4), 1.0f / 3.0f);
}

}  // namespace
}  // namespace lawn
