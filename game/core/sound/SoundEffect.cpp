/*
 * Chooses a clip, in turn or at random, and plays it on one audio source. Initialize picks that
 * source and records its volume and pitch; until it has found one, playing and stopping do nothing
 * beyond a single warning. Play and PlayRandom use one-shots, while the StopAnd pair goes through
 * PlayClip, which replaces the source's own clip, time and volume. The source may be shared with
 * other effects, so its settings are written again before each sound.
 */
#include "game/core/sound/SoundEffect.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/sound/ISoundManager.h"

namespace lawn {

void SoundEffect::DescribeType(engine::TypeBuilder<SoundEffect>& type) { type.Base<engine::Component>().Factory(); }

void SoundEffect::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("sounds", sounds);
    visitor.Field("pitchOffset", pitchOffset);
}

void SoundEffect::Initialize(ISoundManager* soundManager) {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    // With neither an own source nor a manager the reference stays empty, and the warning waits
    // until the first attempt to use it.
    if (!source && soundManager) source = soundManager->SfxAudioSource();
    audioSource = engine::Ref<engine::AudioSource>(source);
    if (!source) return;
    initialVolume = source->volume();
    initialPitch = source->pitch();
}

bool SoundEffect::HasSource() {
    if (audioSource) return true;
    if (!missingSourceLogged) {
        missingSourceLogged = true;
        engine::LogWarning("The sound effect on '" + sceneObject().name +
                           "' has no audio source (it is outside a sound manager's tree): it plays nothing.");
    }
    return false;
}

void SoundEffect::Play(float volume, bool randomizePitch) {
    if (!HasSource()) return;
    SetPitch(randomizePitch);
    // PlayClip leaves its own volume on the source, so the recorded one is put back before the
    // one-shot.
    audioSource->SetVolume(initialVolume);
    audioSource->PlayOneShot(NextClip(), volume);
}

void SoundEffect::PlayRandom(bool randomizePitch) {
    if (!HasSource()) return;
    SetPitch(randomizePitch);
    audioSource->SetVolume(initialVolume);
    audioSource->PlayOneShot(RandomClip(), 1.0f);
}

void SoundEffect::StopAndPlay(float volume, bool randomizePitch, bool randomizeTime) {
    // Only exactly -1 selects the recorded volume: if that is 0.6, passing -1 plays at 0.6, while
    // 0 stays 0.
    PlayClip(NextClip(), volume == -1.0f ? initialVolume : volume, randomizePitch, randomizeTime);
}

void SoundEffect::StopAndPlayRandom(float volume, bool randomizePitch, bool randomizeTime) {
    PlayClip(RandomClip(), volume, randomizePitch, randomizeTime);
}

void SoundEffect::PlayClip(engine::AudioClip* clip, float volume, bool randomizePitch, bool randomizeTime) {
    if (!HasSource()) return;
    SetPitch(randomizePitch);
    audioSource->SetClip(clip);
    // A null clip counts as length 0, so a random start time is then drawn from 0 to 0.
    const float length = clip ? clip->length() : 0.0f;
    audioSource->SetTime(randomizeTime ? engine::Random::Range(0.0f, length) : 0.0f);
    audioSource->SetVolume(volume);
    audioSource->Play();
}

void SoundEffect::Stop() {
    if (HasSource()) audioSource->Stop();
}

void SoundEffect::SetPitch(bool randomizePitch) {
    // With an initial pitch of 1 and the default offsets of 0.1, the range is 0.9 to 1.1.
    audioSource->SetPitch(randomizePitch ? engine::Random::Range(initialPitch - pitchOffset.x, initialPitch + pitchOffset.y)
                                         : 1.0f);
}

engine::AudioClip* SoundEffect::NextClip() {
    if (sounds.empty()) return nullptr;
    // The list is public and may have shrunk since the last call: index 2 with two clips left
    // restarts at 0.
    if (currentSoundIndex < 0 || currentSoundIndex >= Count()) currentSoundIndex = 0;
    engine::AudioClip* clip = sounds[static_cast<std::size_t>(currentSoundIndex)].Get();
    // Three clips play as 0, 1, 2, then 0 again.
    currentSoundIndex = currentSoundIndex + 1 >= Count() ? 0 : currentSoundIndex + 1;
    return clip;
}

engine::AudioClip* SoundEffect::RandomClip() const {
    if (sounds.empty()) return nullptr;
    return sounds[static_cast<std::size_t>(engine::Random::Range(0, Count()))].Get();
}

}  // namespace lawn
