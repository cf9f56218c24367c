/*
 * Installs a loader that decodes image bytes, bottom row first and within the texture size limit,
 * into a Texture2D handed over with its ownership. Decoding problems are thrown with the asset id.
 */
#include "engine/render/RenderAssets.h"

#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Errors.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"

namespace engine {

void RegisterRenderAssetLoaders(AssetLoader& loader) {
    loader.SetTypeLoader("Texture", [](const AssetEntry& entry, const std::vector<std::uint8_t>& bytes) {
        DecodedImage image;
        std::string problem;
        if (!DecodeImage(bytes, image, problem, Texture::kMaxSize, RowOrder::BottomFirst))
            throw ArgumentError("image '" + entry.id + "': " + problem);
        auto texture = std::make_unique<Texture2D>(image.width, image.height);
        texture->SetPixels32(image.pixels);
        texture->name = entry.id;
        // Taken before the move, which leaves `texture` empty.
        Object* result = texture.get();
        return LoadedAsset{std::move(texture), result};
    });
}

}  // namespace engine
