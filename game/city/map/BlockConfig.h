#pragma once
// What a block's area config says about it: the tier it belongs to, whether it is reserved for
// that tier, and what clearing it pays per unit of its polygon's area.
#include <cstdint>

#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/TierId.h"
#include "game/core/configs/ZelkorSerializedDictionary.h"
#include "game/core/currencies/Price.h"

namespace lawn {

enum class TierAvailability : std::int32_t {
    Any = 0,
    Only = 1,
};
ENGINE_ENUM_NAMES(TierAvailability, Any, Only)

struct BlockConfig {
    TierId Tier = TierId::Tier1;
    TierAvailability Availability = TierAvailability::Any;
    // Per unit of block area; when empty the area's DefaultRewardPerBlock pays instead.
    Price CompletionReward{};

    bool IsOnlyForTier(TierId tier) const { return Availability == TierAvailability::Only && Tier == tier; }
    bool IsNotForTier(TierId tier) const { return Availability == TierAvailability::Only && Tier != tier; }

    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("Tier", Tier);
        visitor.Field("Availability", Availability);
        visitor.Field("CompletionReward", CompletionReward);
    }
};

// Block id to its config.
using BlocksConfig = ZelkorSerializedDictionary<std::int32_t, BlockConfig>;

}  // namespace lawn
