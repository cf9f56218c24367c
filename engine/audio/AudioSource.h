#pragma once
// Plays clips on its object. Playback advances in unscaled time, so a paused game keeps its
// sound going; a source that is disabled or on an inactive object is silent: Play and
// PlayOneShot are refused there, and going inactive stops what was playing.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClip* clip() const { return clip_.Get(); }
    // Assigning a clip (even the same one) stops playback and rewinds.
    void SetClip(AudioClip* value);

    float volume() const { return volume_; }
    void SetVolume(float value);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float value);  // clamped to [-3, 3]; NaN reads as 1
    bool loop = false;

    // Seconds into the clip; set before Play to start there. Clamped to the clip's length.
    float time() const { return time_; }
    void SetTime(float seconds);
    std::int32_t timeSamples() const;

    bool isPlaying() const { return playing_; }

    // Starts the clip at the current position; a source already playing restarts from 0.
    void Play();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    void Stop();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool CanPlay() const;

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float time_ = 0.0f;
    bool playing_ = false;
};

}  // namespace engine
