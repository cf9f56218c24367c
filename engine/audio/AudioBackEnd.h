#pragma once
// Where sound goes. The window front end may install a device back end; headless runs and tests
// record what would have been heard.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

class AudioBackEnd {
public:
    virtual ~AudioBackEnd() = default;
    // The source starts its clip at startTime seconds, with its current volume and pitch.
    virtual void Play(const AudioSource& source, const AudioClip& clip, float startTime) = 0;
    // An extra sound over the source, scaled by volumeScale on top of the source's volume.
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) = 0;
    virtual void Stop(const AudioSource& source) = 0;
};

struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Stop };
    Kind kind = Kind::Play;
    int sourceId = 0;
    std::string clip;         // empty for Stop
    float volume = 0.0f;      // the source's volume at the call
    float pitch = 0.0f;       // the source's pitch at the call
    float volumeScale = 1.0f; // one-shots only
    float startTime = 0.0f;   // Play only
};

// Keeps every call, in order.
class RecordingAudioBackEnd : public AudioBackEnd {
public:
    void Play(const AudioSource& source, const AudioClip& clip, float startTime) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void Stop(const AudioSource& source) override;

    const std::vector<AudioEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<AudioEvent> events_;
};

class Audio {
public:
    // Installs a back end (nullptr: sound goes nowhere) and returns the previous one.
    static std::shared_ptr<AudioBackEnd> SetBackEnd(std::shared_ptr<AudioBackEnd> backEnd);
    static AudioBackEnd* BackEnd();
};

// While alive, records all sound; restores the previous back end when it goes.
class AudioRecorder {
public:
    AudioRecorder();
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    const std::vector<AudioEvent>& Events() const { return recording_->Events(); }
    void Clear() { recording_->Clear(); }

private:
    std::shared_ptr<RecordingAudioBackEnd> recording_;
    std::shared_ptr<AudioBackEnd> previous_;
};

}  // namespace engine
