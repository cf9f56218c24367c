#pragma once
#include "game/core/services/IInjectable.h"

namespace lawn {

// Every object registered with the services locator.
class IService : public virtual IInjectable {};

}  // namespace lawn
