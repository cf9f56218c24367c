/*
 * Loads an owner kind's settings and draws the random line and duration for each appearance.
 * Loading rejects a config without start lines, so the start draw can rely on having one, while
 * success lines are optional and callers must ask IsSuccessSet before drawing one.
 */
#include "game/city/owners/LawnOwnerConfig.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/random/Random.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/utils/RandomExtensions.h"

namespace lawn {

void LawnOwnerConfig::DescribeType(engine::TypeBuilder<LawnOwnerConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

void LawnOwnerConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("Template", Template);
    visitor.Field("ShowDelay", ShowDelay);
    visitor.Field("StartVisibilityDuration", StartVisibilityDuration);
    visitor.Field("SuccessVisibilityDuration", SuccessVisibilityDuration);
    visitor.Field("StartTexts", StartTexts);
    visitor.Field("SuccessTexts", SuccessTexts);
}

void LawnOwnerConfig::OnAfterDeserialize() {
    ScriptableObject::OnAfterDeserialize();
    // The "0" is the size reported in the error.
    if (StartTexts.empty())
        throw engine::ArgumentOutOfRangeError("StartTexts", "0",
                                              "LawnOwnerConfig '" + name + "': StartTexts must hold at least one line.");
}

// x is the lower bound and y the upper: (3, 5) gives a value from 3 to 5, and the default (4, 4)
// gives 4. Every call draws anew.
float LawnOwnerConfig::GetRandomStartVisibilityDuration() const {
    return engine::Random::Range(StartVisibilityDuration.x, StartVisibilityDuration.y);
}

float LawnOwnerConfig::GetRandomSuccessVisibilityDuration() const {
    return engine::Random::Range(SuccessVisibilityDuration.x, SuccessVisibilityDuration.y);
}

std::string LawnOwnerConfig::GetRandomStartText() const { return RandomExtensions::RandomFrom(StartTexts); }

std::string LawnOwnerConfig::GetRandomSuccessText() const { return RandomExtensions::RandomFrom(SuccessTexts); }

}  // namespace lawn
