/*
 * Lets game code request a haptic by its meaning or strength and read or flip the vibration
 * switch, without knowing what plays it.
 */
#pragma once
#include "game/core/services/IService.h"

namespace lawn {

class IVibrationController : public IService {
public:
    virtual bool IsVibroEnabled() const = 0;
    virtual void ToggleVibro() = 0;
    virtual void TriggerFailure() = 0;
    virtual void TriggerHeavyImpact() = 0;
    virtual void TriggerLightImpact() = 0;
    virtual void TriggerMediumImpact() = 0;
    virtual void TriggerSelection() = 0;
    virtual void TriggerSuccess() = 0;
    virtual void TriggerWarning() = 0;
};

}  // namespace lawn
