#pragma once
#include "game/core/services/IService.h"

namespace lawn {

// All pointer input of the game, polled once per frame.
class IInputController : public IService {
public:
    virtual void Initialize() = 0;
    virtual void DisableEventSystem() = 0;
    virtual void EnableEventSystem() = 0;
};

}  // namespace lawn
