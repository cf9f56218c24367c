/*
 * Supplies the price rules that RulesValue::Evaluate searches, and exposes them to field visitors
 * together with MaxLevel.
 */
#pragma once
#include <vector>

#include "engine/types/FieldVisitor.h"
#include "game/core/currencies/Price.h"
#include "game/core/rules/RulePrice.h"
#include "game/core/rules/RulesValue.h"

namespace lawn {

class RulesValuePrice : public RulesValue<Price, RulePrice> {
public:
    const std::vector<RulePrice>& Rules() const override { return rules; }

    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("rules", rules);
        visitor.Field("MaxLevel", MaxLevel);
    }

    // Keep in ascending ToLevel order, since each rule starts one level after its predecessor's
    // ToLevel.
    std::vector<RulePrice> rules;
};

}  // namespace lawn
