#pragma once
// Turns the Experience amount into the player's level. Levels count from 0; the level of an
// amount E is the L with S(L) <= E < S(L + 1), S(k) being the sum of the first k increments
// (increments past the list are afterAddValue). All sums are single precision.
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/configs/IConfig.h"

namespace lawn {

class ExperienceConfig : public engine::ScriptableObject, public virtual IConfig {
public:
    ExperienceConfig();

    void VisitFields(engine::FieldVisitor& visitor) override {
        visitor.Field("experiences", experiences);
        visitor.Field("afterAddValue", afterAddValue);
        visitor.Field("Description", Description);
    }

    // An amount exactly on a threshold already has the higher level.
    int GetLevel(float exp) const;
    // S(level); previousExp = S(level - 1), 0 for a level of 1 or less.
    float GetAccumulatedExp(int level, float& previousExp) const;

    std::vector<float> experiences;
    float afterAddValue = 0.0f;
    std::string Description;

private:
    float GetAccumulatedExp(int level) const;
    float IncrementAt(int index) const;
};

}  // namespace lawn
