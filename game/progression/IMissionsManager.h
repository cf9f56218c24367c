#pragma once
#include "game/core/services/IService.h"

namespace lawn {

// Runs the mission chain.
class IMissionsManager : public IService {
public:
    virtual void StartNextMission() = 0;
    virtual void Initialize() = 0;
};

}  // namespace lawn
