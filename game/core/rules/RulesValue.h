#pragma once
// A level-dependent config value: an ordered array of rules, each valid up to its ToLevel. A
// level past the last rule is evaluated by the last rule.
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Numeric.h"

namespace lawn {

template <class T, class TRule>
class RulesValue {
public:
    virtual ~RulesValue() = default;

    virtual const std::vector<TRule>& Rules() const = 0;

    // An empty rule array raises engine::InvalidOperationError.
    T Evaluate(int level) const {
        const TRule& rule = GetRule(level);
        const TRule* previousRule = nullptr;
        const int fromLevel = TryGetPreviousRule(rule, previousRule) ? engine::WrapAdd(previousRule->ToLevel, 1) : 1;
        return rule.Evaluate(level, fromLevel);
    }

    bool IsLastLevel(int level) const { return level >= MaxLevel; }

    int MaxLevel = 1;
    std::string EditorNameInParent;

private:
    const TRule& GetRule(int level) const {
        const auto& rules = Rules();
        if (rules.empty()) throw engine::InvalidOperationError("RulesValue: there are no rules to evaluate");
        for (const TRule& rule : rules)
            if (rule.ToLevel >= level) return rule;
        return rules.back();
    }

    bool TryGetPreviousRule(const TRule& rule, const TRule*& previousRule) const {
        const auto& rules = Rules();
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (&rules[i] != &rule) continue;
            previousRule = i > 0 ? &rules[i - 1] : nullptr;
            return previousRule != nullptr;
        }
        previousRule = nullptr;
        return false;
    }
};

}  // namespace lawn
