#pragma once
// One kind of lawn owner: its template, when it shows up after being spawned, how long its lines
// stay, and the lines it says when a mower arrives and when the block is cleared.
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/math/Vector2.h"
#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/IConfig.h"

namespace lawn {

class LawnOwnerConfig : public engine::ScriptableObject, public virtual IConfig {
public:
    static void DescribeType(engine::TypeBuilder<LawnOwnerConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;
    // Rejects an empty StartTexts (the owner's first appearance draws from it) with an
    // ArgumentOutOfRangeError that names the config.
    void OnAfterDeserialize() override;

    engine::AssetReference Template;
    // Seconds between the spawn and the first appearance; 0 or less: none.
    float ShowDelay = 0.0f;
    // (min, max) seconds each line stays.
    engine::Vector2 StartVisibilityDuration{4.0f, 4.0f};
    engine::Vector2 SuccessVisibilityDuration{2.0f, 2.0f};
    std::vector<std::string> StartTexts;
    // May be empty: the owner then does not come back when its block is cleared.
    std::vector<std::string> SuccessTexts;

    // Uniform between min and max, both included.
    float GetRandomStartVisibilityDuration() const;
    float GetRandomSuccessVisibilityDuration() const;
    // ArgumentOutOfRangeError when the list is empty.
    std::string GetRandomStartText() const;
    std::string GetRandomSuccessText() const;
    bool IsSuccessSet() const { return !SuccessTexts.empty(); }
};

}  // namespace lawn
