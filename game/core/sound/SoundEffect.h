#pragma once
// Plays one of a list of clips on an audio source: the next in turn or a random one, with an
// optional random pitch around the source's own.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class ISoundManager;

class SoundEffect : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<SoundEffect>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Uses this object's own source, else the manager's shared one, and remembers its volume and
    // pitch as the ones to return to.
    void Initialize(ISoundManager* soundManager);

    void Play(float volume, bool randomizePitch);
    void PlayRandom(bool randomizePitch);
    // Volume -1 means the initial volume.
    void StopAndPlay(float volume, bool randomizePitch, bool randomizeTime);
    void StopAndPlayRandom(float volume, bool randomizePitch, bool randomizeTime);
    void Stop();

    int Count() const { return static_cast<int>(sounds.size()); }
    engine::AudioSource* AudioSource() const { return audioSource.Get(); }

    std::vector<engine::Ref<engine::AudioClip>> sounds;
    // How far below (x) and above (y) the initial pitch a random pitch may go.
    engine::Vector2 pitchOffset{0.1f, 0.1f};

private:
    // False, warning once, when no source was found (an effect outside a sound manager's tree).
    bool HasSource();
    void SetPitch(bool randomizePitch);
    // A list without clips has nothing to play: both give null then.
    engine::AudioClip* NextClip();
    engine::AudioClip* RandomClip() const;
    void PlayClip(engine::AudioClip* clip, float volume, bool randomizePitch, bool randomizeTime);

    engine::Ref<engine::AudioSource> audioSource;
    std::int32_t currentSoundIndex = 0;
    float initialVolume = 1.0f;
    float initialPitch = 1.0f;
    bool missingSourceLogged = false;
};

}  // namespace lawn
