/*
 * Ties the sound switch in the player's progress record to the active state of this object, and
 * plays three fixed effects on request. Construct must run before Load and Save, which use the
 * progress manager without a null check. Load applies the stored switch without raising the toggle
 * event; only ToggleSounds raises it.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/types/FieldVisitor.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"

namespace lawn {

void SoundManager::DescribeType(engine::TypeBuilder<SoundManager>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &SoundManager::Construct);
}

void SoundManager::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("sfxAudioSource", sfxAudioSource);
    visitor.Required("levelComplete", levelComplete);
    visitor.Required("fireworks", fireworks);
    visitor.Required("coins", coins);
}

void SoundManager::Construct(IPlayerProgressManager* playerProgressManager) {
    this->playerProgressManager = playerProgressManager;
    // Passing this manager lets an effect without its own source fall back on sfxAudioSource.
    for (auto* soundEffect : sceneObject().GetComponentsInChildren<SoundEffect>(false)) soundEffect->Initialize(this);
}

void SoundManager::Load() {
    isSoundEnabled = playerProgressManager->PlayerProgress()->IsSoundEnabled;
    if (isSoundEnabled) {
        EnableSound();
    } else {
        DisableSound();
    }
}

// This only updates the record in memory; the progress manager writes it out, which is why the
// locator saves that one last.
void SoundManager::Save() { playerProgressManager->PlayerProgress()->IsSoundEnabled = isSoundEnabled; }

void SoundManager::ToggleSounds() {
    if (isSoundEnabled) {
        DisableSound();
    } else {
        EnableSound();
    }
    // The flag has already been flipped by the branch above, so listeners receive the new state.
    onSoundToggled.Invoke(isSoundEnabled);
}

void SoundManager::DisableSound() {
    isSoundEnabled = false;
    sceneObject().SetActive(false);
}

void SoundManager::EnableSound() {
    isSoundEnabled = true;
    sceneObject().SetActive(true);
}

void SoundManager::OnLevelComplete() { levelComplete->Play(0.4f, false); }
void SoundManager::OnFireworksPlay() { fireworks->Play(0.4f, true); }
void SoundManager::OnReward() { coins->Play(0.4f, true); }

}  // namespace lawn
