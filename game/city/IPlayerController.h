#pragma once
#include "game/core/services/IService.h"

namespace lawn {

class UpgradeableBuilding;

// Taps on buildings and delivery boxes; enabled only in the play state.
class IPlayerController : public IService {
public:
    virtual bool IsEnabled() const = 0;
    virtual void Disable() = 0;
    virtual void Enable() = 0;
    virtual void Initialize() = 0;
    // The building whose popup is open, or null.
    virtual UpgradeableBuilding* CurrentUpgradeableBuilding() const = 0;
};

}  // namespace lawn
