#pragma once
// A booster's box in the city: shown and hidden as a scene object, it knows its config.
#include "engine/types/TypeRegistry.h"
#include "game/progression/boosters/BoostersConfig.h"
#include "game/ui/showhide/GameObjectShower.h"

namespace lawn {

class Booster : public GameObjectShower {
public:
    static void DescribeType(engine::TypeBuilder<Booster>& type);

    // The entry belongs to the boosters config asset, which lives for the whole run.
    virtual void Initialize(const BoostersConfig::BoosterConfig& config);

    const BoostersConfig::BoosterConfig* Config = nullptr;

protected:
    using GameObjectShower::Initialize;
};

}  // namespace lawn
