#pragma once
// The mowing tiers: how much a block of each tier slows mowers down, how much of that a mower of
// each tier cancels, the tier's icon, and the order in which a mower of a tier looks for blocks.
// The light tiers (1 to 3) and the heavy ones (4 to 6) never mow each other's blocks.
#include <optional>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/TierId.h"
#include "game/core/configs/IConfig.h"
#include "game/core/configs/ZelkorSerializedDictionary.h"

namespace lawn {

struct TierConfig {
    float MowSpeedSlowdown = 0.0f;
    float MowSlowdownResistance = 0.0f;
    // Shown on blocks reserved for the tier and on the mower's panel.
    engine::Ref<engine::Sprite> Icon;

    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("MowSpeedSlowdown", MowSpeedSlowdown);
        visitor.Field("MowSlowdownResistance", MowSlowdownResistance);
        visitor.Field("Icon", Icon);
    }
};

class TiersConfig : public engine::ScriptableObject, public virtual IConfig {
public:
    static void DescribeType(engine::TypeBuilder<TiersConfig>& type);

    // Every tier, lightest first.
    static const std::vector<TierId>& DefaultTiersSearchOrder();
    // The tiers a mower of `tier` tries, its own first; the default order for any other id.
    static std::vector<TierId> GetTiersSearchOrder(TierId tier);
    // The tier after `current`; none after the last.
    static std::optional<TierId> GenNextTier(TierId current);

    void VisitFields(engine::FieldVisitor& visitor) override { visitor.Field("MowingTiers", MowingTiers); }

    ZelkorSerializedDictionary<TierId, TierConfig> MowingTiers;
};

}  // namespace lawn
