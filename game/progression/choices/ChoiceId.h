/*
 * Numbers the choices and repeats their names for ENGINE_ENUM_NAMES. A new id belongs in both
 * lists, and the explicit values keep the existing numbers unchanged when entries are inserted or
 * reordered.
 */
#pragma once
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

enum class ChoiceId : std::int32_t {
    None = 0,
    Random = 1,
    Sequential = 2,
    BribeSenator = 3,
    SpreadingPropaganda = 4,
    SmugglingIntel = 5,
    DealingWithDoubleAgent = 6,
    PoliticalRallyInfluence = 7,
    GainingPowerfulAlly = 8,
    SettingUpSpyNetwork = 9,
    BuyingOffJudge = 10,
    ManipulatingMedia = 11,
    FundingYourOperations = 12,
};
ENGINE_ENUM_NAMES(ChoiceId, None, Random, Sequential, BribeSenator, SpreadingPropaganda, SmugglingIntel,
                  DealingWithDoubleAgent, PoliticalRallyInfluence, GainingPowerfulAlly, SettingUpSpyNetwork,
                  BuyingOffJudge, ManipulatingMedia, FundingYourOperations)

}  // namespace lawn
