#pragma once
#include "game/core/services/IService.h"

namespace lawn {

// Creates direction indicators from templates listed by IndicatorId and destroys them.
class IIndicatorsProvider : public IService {};

}  // namespace lawn
