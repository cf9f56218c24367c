/*
 * Defines a service interface that adds no methods to IService.
 */
#pragma once
#include "game/core/services/IService.h"

namespace lawn {

class IGameManager : public IService {};

}  // namespace lawn
