#pragma once
#include "engine/events/Event.h"
#include "game/core/services/ISaveable.h"
#include "game/core/services/IService.h"

namespace engine {
class AudioSource;
}

namespace lawn {

class ISoundManager : public IService, public ISaveable {
public:
    // The shared source of sound effects that have none of their own.
    virtual engine::AudioSource* SfxAudioSource() const = 0;
    virtual bool IsSoundEnabled() const = 0;
    // Raised with the new state after each toggle.
    virtual engine::Event<bool>& OnSoundToggled() = 0;
    virtual void ToggleSounds() = 0;
};

}  // namespace lawn
