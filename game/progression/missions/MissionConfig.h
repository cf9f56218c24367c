#pragma once
// One mission of the chain: what the missions view shows and when the mission is complete. The
// config's class names the mission class that runs it (ScriptName). Mission assets are reached
// through MissionsConfig and carry no "configs" label: several of them share a class.
#include <cstdint>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/configs/IConfig.h"
#include "game/progression/MissionId.h"

namespace lawn {

class MissionConfig : public engine::ScriptableObject, public virtual IConfig {
public:
    static void DescribeType(engine::TypeBuilder<MissionConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The name of the mission class that runs this config.
    virtual std::string ScriptName() const = 0;

    MissionId Id = MissionId::FirstRecruiting;
    engine::Ref<engine::Sprite> Icon;
    std::string Description;
    // Completed steps at which the mission is complete.
    std::int32_t TargetSteps = 1;

protected:
    MissionConfig() = default;
};

}  // namespace lawn
