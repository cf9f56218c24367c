/*
 * Feeds SDL's audio device from a mixer that the game's play and stop calls change. Open starts
 * the device with a pointer to the back end, and SDL's audio thread then calls Fill whenever it
 * needs samples. One mutex guards the mixer, so a game call takes effect between two buffers and
 * not in the middle of one. SdlAudioOutput ties the back end to a scope, swapping it in and later
 * restoring the one before it.
 */
#include "app/window/SdlAudioBackEnd.h"

#include <SDL.h>

#include <span>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"

namespace lawn::app {

namespace {

constexpr int kWantedRate = 48000;
constexpr int kWantedChannels = 2;
// About 21 ms at 48 kHz: short enough for a tap's sound to feel immediate.
constexpr Uint16 kBufferFrames = 1024;

}  // namespace

std::shared_ptr<SdlAudioBackEnd> SdlAudioBackEnd::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::LogWarning(std::string("No audio: ") + SDL_GetError() + "; the game runs silent");
        return nullptr;
    }
    std::shared_ptr<SdlAudioBackEnd> backEnd(new SdlAudioBackEnd());
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kWantedChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioBackEnd::Fill;
    // SDL keeps a raw pointer and no share of ownership, so the device has to close before this
    // object goes; the destructor sees to that.
    wanted.userdata = backEnd.get();
    SDL_AudioSpec obtained{};
    // The format stays float (SDL converts if it must); rate and channels follow the device.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
        nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        engine::LogWarning(std::string("No audio device: ") + SDL_GetError() + "; the game runs silent");
        // device_ is still 0, so the destructor returns early and the subsystem is released once,
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backEnd->device_ = device;
    backEnd->sampleRate_ = obtained.freq;
    backEnd->channels_ = obtained.channels;
    // SDL opens a device paused. Starting it last means Fill finds the rate and channel count
    // already set instead of 0.
    SDL_PauseAudioDevice(device, 0);
    return backEnd;
}

SdlAudioBackEnd::~SdlAudioBackEnd() {
    if (device_ == 0) return;
    // Closing waits for a callback under way, so nothing touches the mixer after this.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackEnd::Fill(void* self, std::uint8_t* stream, int length) {
    auto& backEnd = *static_cast<SdlAudioBackEnd*>(self);
    // The length is in bytes: 1024 stereo frames arrive as 8192 bytes, which make 2048 floats.
    std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
    std::lock_guard lock(backEnd.mutex_);
    backEnd.mixer_.Mix(out, backEnd.channels_, backEnd.sampleRate_);
}

void SdlAudioBackEnd::Play(const engine::AudioSource& source, const engine::AudioClip& clip, float startTime) {
    std::lock_guard lock(mutex_);
    mixer_.Play(source.InstanceId(), clip, source.volume(), source.pitch(), startTime, source.loop);
}

void SdlAudioBackEnd::PlayOneShot(const engine::AudioSource& source, const engine::AudioClip& clip, float volumeScale) {
    std::lock_guard lock(mutex_);
    mixer_.PlayOneShot(source.InstanceId(), clip, source.volume() * volumeScale, source.pitch());
}

void SdlAudioBackEnd::Stop(const engine::AudioSource& source) {
    std::lock_guard lock(mutex_);
    mixer_.Stop(source.InstanceId());
}

SdlAudioOutput::SdlAudioOutput() : backEnd_(SdlAudioBackEnd::Open()) {
    // Without a device the current back end stays installed, and the same test in the destructor
    // leaves it alone.
    if (backEnd_) previous_ = engine::Audio::SetBackEnd(backEnd_);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (backEnd_) engine::Audio::SetBackEnd(std::move(previous_));
}

}  // namespace lawn::app
