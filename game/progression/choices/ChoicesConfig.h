#pragma once
// The choices a choice giver can offer, by id: a title and the answers with their outcome texts
// and currency changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/EnumNames.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/ConfigsContainerDictionary.h"
#include "game/core/currencies/PriceOperations.h"
#include "game/progression/choices/ChoiceId.h"

namespace lawn {

enum class ChoiceType : std::int32_t { Smart = 0, Dumb = 1, Funny = 2 };
ENGINE_ENUM_NAMES(ChoiceType, Smart, Dumb, Funny)

// One answer of a choice.
struct Choice {
    // Kept for the data; no behaviour reads it.
    enum class OperationType : std::int32_t { Add = 0, Subtract = 1 };

    ChoiceType Type = ChoiceType::Smart;
    std::string Description;
    std::string Outcome;
    PriceOperations RewardOperations;
    // The answer's row is made from the popup's second row template.
    bool IsRV = false;

    void VisitFields(engine::FieldVisitor& visitor);
};

struct ChoiceConfig {
    ChoiceId Id = ChoiceId::None;
    std::string Title;
    float Countdown = 15.0f;
    std::vector<lawn::Choice> Choices;

    void VisitFields(engine::FieldVisitor& visitor);
};

class ChoicesConfig : public ConfigsContainerDictionary<ChoiceConfig, ChoiceId> {
public:
    using ChoiceConfig = lawn::ChoiceConfig;
    static void DescribeType(engine::TypeBuilder<ChoicesConfig>& type);
};

}  // namespace lawn
