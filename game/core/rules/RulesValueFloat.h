/*
 * Supplies the float rules that RulesValue::Evaluate searches, and exposes them to field visitors
 * together with MaxLevel.
 */
#pragma once
#include <vector>

#include "engine/types/FieldVisitor.h"
#include "game/core/rules/RuleFloat.h"
#include "game/core/rules/RulesValue.h"

namespace lawn {

class RulesValueFloat : public RulesValue<float, RuleFloat> {
public:
    const std::vector<RuleFloat>& Rules() const override { return rules; }

    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("rules", rules);
        visitor.Field("MaxLevel", MaxLevel);
    }

    // Keep in ascending ToLevel order: the first rule reaching the level wins.
    std::vector<RuleFloat> rules;
};

}  // namespace lawn
