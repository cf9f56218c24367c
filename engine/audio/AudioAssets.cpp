/*
 * Installs the loader for the "AudioClip" type tag, which checks the file extension, decodes the
 * bytes and moves the samples into a new clip.
 */
#include "engine/audio/AudioAssets.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Errors.h"

namespace engine {

void RegisterAudioAssetLoaders(AssetLoader& loader) {
    loader.SetTypeLoader("AudioClip", [](const AssetEntry& entry, const std::vector<std::uint8_t>& bytes) {
        if (entry.path.extension() != ".wav")
            throw ArgumentError("sound '" + entry.id + "': only WAV sound files are read");
        DecodedSound sound;
        try {
            sound = DecodeWav(bytes);
        } catch (const ArgumentError& e) {
            // Rethrown with the asset id, since the decoder sees only bytes and can't say which
            // sound failed.
            throw ArgumentError("sound '" + entry.id + "': " + e.what());
        }
        auto clip = std::make_unique<AudioClip>(entry.id, std::move(sound.samples), sound.sampleRate, sound.channels);
        // Taken before the move below, which leaves clip null.
        Object* result = clip.get();
        return LoadedAsset{std::move(clip), result};
    });
}

}  // namespace engine
