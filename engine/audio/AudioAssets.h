#pragma once
namespace engine {

class AssetLoader;

// Makes the loader read sound files (type tag "AudioClip") as AudioClip objects with their
// samples, named after their asset id. WAV files are decoded; any other sound file, or a WAV
// that does not decode, fails its load with the reason.
void RegisterAudioAssetLoaders(AssetLoader& loader);

}  // namespace engine
