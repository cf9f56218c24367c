#pragma once
#include <vector>

#include "game/core/rules/RuleFloat.h"
#include "game/core/rules/RulesValue.h"

namespace lawn {

class RulesValueFloat : public RulesValue<float, RuleFloat> {
public:
    const std::vector<RuleFloat>& Rules() const override { return rules; }

    std::vector<RuleFloat> rules;
};

}  // namespace lawn
