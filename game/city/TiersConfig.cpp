/*
 * Gives the order in which tiers are tried and the tier that follows a given one. Tiers 1 to 3 and
 * 4 to 6 form two groups, and a search from a tier stays inside its group.
 */
#include "game/city/TiersConfig.h"

namespace lawn {

void TiersConfig::DescribeType(engine::TypeBuilder<TiersConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

const std::vector<TierId>& TiersConfig::DefaultTiersSearchOrder() {
    static const std::vector<TierId> order = {TierId::Tier1, TierId::Tier2, TierId::Tier3,
                                              TierId::Tier4, TierId::Tier5, TierId::Tier6};
    return order;
}

std::vector<TierId> TiersConfig::GetTiersSearchOrder(TierId tier) {
    switch (tier) {
        case TierId::Tier1: return {TierId::Tier1, TierId::Tier2, TierId::Tier3};
        // The tier itself comes first, then the lower neighbour, then the higher one.
        case TierId::Tier2: return {TierId::Tier2, TierId::Tier1, TierId::Tier3};
        case TierId::Tier3: return {TierId::Tier3, TierId::Tier2, TierId::Tier1};
        case TierId::Tier4: return {TierId::Tier4, TierId::Tier5, TierId::Tier6};
        case TierId::Tier5: return {TierId::Tier5, TierId::Tier4, TierId::Tier6};
        case TierId::Tier6: return {TierId::Tier6, TierId::Tier5, TierId::Tier4};
        // None and unknown values search all six tiers in ascending order.
        default: return DefaultTiersSearchOrder();
    }
}

std::optional<TierId> TiersConfig::GenNextTier(TierId current) {
    // Counts None too, giving 7: Tier6 leads to 7 and ends, while None leads to Tier1. This needs
    // the enum values to run from 0 without gaps.
    constexpr auto memberCount = static_cast<std::int64_t>(engine::EnumMembers<TierId>().size());
    std::int64_t next = static_cast<std::int64_t>(current) + 1;
    if (next < memberCount) return static_cast<TierId>(static_cast<std::int32_t>(next));
    return std::nullopt;
}

}  // namespace lawn
