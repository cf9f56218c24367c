#pragma once
// Sound through SDL: the default output device, fed by a mixer of every playing source and
// one-shot. Calls come from the main thread; SDL's audio thread mixes under the same lock.
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioMixer.h"

namespace lawn::app {

class SdlAudioBackEnd : public engine::AudioBackEnd {
public:
    // Opens the default device (float samples, stereo at 48 kHz unless the device wants another
    // rate or channel count) and starts it. Null, with one line in the log, when there is none.
    static std::shared_ptr<SdlAudioBackEnd> Open();
    ~SdlAudioBackEnd() override;
    SdlAudioBackEnd(const SdlAudioBackEnd&) = delete;
    SdlAudioBackEnd& operator=(const SdlAudioBackEnd&) = delete;

    void Play(const engine::AudioSource& source, const engine::AudioClip& clip, float startTime) override;
    void PlayOneShot(const engine::AudioSource& source, const engine::AudioClip& clip, float volumeScale) override;
    void Stop(const engine::AudioSource& source) override;

    // What the device was opened with.
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

private:
    SdlAudioBackEnd() = default;
    static void Fill(void* self, std::uint8_t* stream, int length);

    std::mutex mutex_;
    engine::AudioMixer mixer_;
    std::uint32_t device_ = 0;
    int sampleRate_ = 0;
    int channels_ = 0;
};

// Installs an SDL back end for as long as it lives (when a device opens) and puts the previous
// one back afterwards.
class SdlAudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool isOpen() const { return backEnd_ != nullptr; }

private:
    std::shared_ptr<SdlAudioBackEnd> backEnd_;
    std::shared_ptr<engine::AudioBackEnd> previous_;
};

}  // namespace lawn::app
