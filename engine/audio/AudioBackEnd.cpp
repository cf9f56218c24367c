/*
 * Holds the one installed back end and a recording variant that turns each call into an
 * AudioEvent. An AudioRecorder installs its own back end when built and puts the previous one back
 * when destroyed, so overlapping recorders must go in reverse order of creation.
 */
#include "engine/audio/AudioBackEnd.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

namespace {
std::shared_ptr<AudioBackEnd>& Installed() {
    // A local static is built on first use, so callers don't depend on the order of static
    // initialisation.
    static std::shared_ptr<AudioBackEnd> backEnd;
    return backEnd;
}

// Copies volume and pitch, so later changes to the source leave recorded events as they were.
AudioEvent EventOf(AudioEvent::Kind kind, const AudioSource& source) {
    AudioEvent event;
    event.kind = kind;
    event.sourceId = source.InstanceId();
    event.volume = source.volume();
    event.pitch = source.pitch();
    return event;
}
}  // namespace

void RecordingAudioBackEnd::Play(const AudioSource& source, const AudioClip& clip, float startTime) {
    auto event = EventOf(AudioEvent::Kind::Play, source);
    event.clip = clip.name;
    event.startTime = startTime;
    events_.push_back(std::move(event));
}

void RecordingAudioBackEnd::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    auto event = EventOf(AudioEvent::Kind::PlayOneShot, source);
    event.clip = clip.name;
    event.volumeScale = volumeScale;
    events_.push_back(std::move(event));
}

void RecordingAudioBackEnd::Stop(const AudioSource& source) { events_.push_back(EventOf(AudioEvent::Kind::Stop, source)); }

std::shared_ptr<AudioBackEnd> Audio::SetBackEnd(std::shared_ptr<AudioBackEnd> backEnd) {
    return std::exchange(Installed(), std::move(backEnd));
}

AudioBackEnd* Audio::BackEnd() { return Installed().get(); }

// recording_ is declared before previous_, so it already exists when the second initialiser
// installs it.
AudioRecorder::AudioRecorder()
    : recording_(std::make_shared<RecordingAudioBackEnd>()), previous_(Audio::SetBackEnd(recording_)) {}

AudioRecorder::~AudioRecorder() { Audio::SetBackEnd(std::move(previous_)); }

}  // namespace engine
