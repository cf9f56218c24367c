#pragma once
#include "game/core/services/IService.h"

namespace lawn {

// Spawns and holds the boosters by BoosterId.
class IBoostersManager : public IService {};

}  // namespace lawn
