#pragma once
namespace engine {

class AssetLoader;

// Makes the loader read image files (type tag "Texture": .png, .jpg) as Texture2D objects named
// after their asset id; an image that does not decode fails its load.
void RegisterRenderAssetLoaders(AssetLoader& loader);

}  // namespace engine
