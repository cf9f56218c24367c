#pragma once
// Holds the saved sound switch and the shared sound-effect players. Switching sound off
// deactivates this object, which silences every audio source beneath it.
#include "engine/audio/AudioSource.h"
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/sound/ISoundManager.h"
#include "game/core/sound/SoundEffect.h"

namespace lawn {

class IPlayerProgressManager;

class SoundManager : public engine::Component, public ISoundManager {
public:
    static void DescribeType(engine::TypeBuilder<SoundManager>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::AudioSource* SfxAudioSource() const override { return sfxAudioSource.Get(); }
    bool IsSoundEnabled() const override { return isSoundEnabled; }
    engine::Event<bool>& OnSoundToggled() override { return onSoundToggled; }
    void ToggleSounds() override;

    void Load() override;
    void Save() override;

    void EnableSound();
    void DisableSound();

    void OnLevelComplete();
    void OnFireworksPlay();
    void OnReward();

    engine::Ref<engine::AudioSource> sfxAudioSource;
    engine::Ref<SoundEffect> levelComplete;
    engine::Ref<SoundEffect> fireworks;
    engine::Ref<SoundEffect> coins;

private:
    // Also hands every sound effect on this object and its active descendants its source; the
    // second call at start-up does it again, harmlessly.
    void Construct(IPlayerProgressManager* playerProgressManager);

    IPlayerProgressManager* playerProgressManager = nullptr;
    bool isSoundEnabled = true;
    engine::Event<bool> onSoundToggled;
};

}  // namespace lawn
