#pragma once
#include "game/core/services/IService.h"

namespace lawn {

// Pauses and restores the game's time scale.
class ITimeController : public IService {
public:
    virtual void PauseTime() = 0;
    virtual void PauseTime(float duration) = 0;
    virtual void PlayNormalTime() = 0;
    virtual void SetTime(float timeScale) = 0;
};

}  // namespace lawn
