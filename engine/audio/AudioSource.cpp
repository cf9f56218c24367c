/*
 * Runs a source's playback clock and reports its starts and stops to the installed back end. The
 * clock doesn't depend on that back end: Update adds pitch-scaled time to time_ and decides by
 * itself when the clip ends or loops. Wrapping a loop is not reported as a new Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackEnd.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

void AudioSource::SetClip(AudioClip* value) {
    // Runs before the swap, so time_ is back at 0 and can't lie beyond the new clip's length.
    Stop();
    clip_ = Ref<AudioClip>(value);
}

void AudioSource::SetVolume(float value) { volume_ = Mathf::Clamp01(value); }

// The self-comparison is false only for NaN.
void AudioSource::SetPitch(float value) { pitch_ = value == value ? Mathf::Clamp(value, -3.0f, 3.0f) : 1.0f; }

void AudioSource::SetTime(float seconds) {
    const AudioClip* current = clip_.Get();
    const float length = current ? current->length() : 0.0f;
    time_ = seconds > 0.0f ? Mathf::Min(seconds, length) : 0.0f;  // NaN lands on 0 too
}

std::int32_t AudioSource::timeSamples() const {
    const AudioClip* current = clip_.Get();
    if (!current) return 0;
    return Mathf::FloorToInt(time_ * static_cast<float>(current->frequency()));
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    LogWarning("Can not play a disabled audio source");
    return false;
}

void AudioSource::Play() {
    AudioClip* current = clip_.Get();
    if (!current || !CanPlay()) return;
    if (playing_) time_ = 0.0f;
    playing_ = true;
    if (auto* backEnd = Audio::BackEnd()) backEnd->Play(*this, *current, time_);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    if (auto* backEnd = Audio::BackEnd()) backEnd->PlayOneShot(*this, *oneShot, volumeScale);
}

void AudioSource::Stop() {
    // Remembered before the reset, so stopping an idle source sends nothing to the back end.
    const bool wasPlaying = playing_;
    playing_ = false;
    time_ = 0.0f;
    if (wasPlaying)
        if (auto* backEnd = Audio::BackEnd()) backEnd->Stop(*this);
}

void AudioSource::Update() {
    if (!playing_) return;
    const AudioClip* current = clip_.Get();
    const float length = current ? current->length() : 0.0f;
    // Covers a missing clip and one of zero length; the fmod below needs a length above 0.
    if (!(length > 0.0f)) {
        Stop();
        return;
    }
    const auto* engine = Engine::TryCurrent();
    // Without an engine the clock stands still. At pitch -2, a 0.1 s frame adds 0.2 s.
    const float step = engine ? engine->time().unscaledDeltaTime() * Mathf::Abs(pitch_) : 0.0f;
    time_ += step;
    if (time_ < length) return;
    if (loop) {
        // Keeps the overshoot: 2.3 s in a 2 s clip carries on at 0.3 s.
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::VisitFields(FieldVisitor& visitor) {
    visitor.Field("volume", volume_);
    visitor.Field("pitch", pitch_);
    visitor.Field("loop", loop);
    // The visitor is given the fields themselves, so values just read go through the setters to be
    // clamped.
    if (visitor.IsReading()) {
        SetVolume(volume_);
        SetPitch(pitch_);
    }
}

}  // namespace engine
