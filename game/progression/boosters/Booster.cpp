/*
 * Registers the box type and keeps its config entry by address, not by copy.
 */
#include "game/progression/boosters/Booster.h"

namespace lawn {

void Booster::DescribeType(engine::TypeBuilder<Booster>& type) { type.Base<GameObjectShower>(); }

void Booster::Initialize(const BoostersConfig::BoosterConfig& config) { Config = &config; }

}  // namespace lawn
