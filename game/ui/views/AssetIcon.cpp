/*
 * Loads an asset synchronously and puts it on an image, wrapping a texture in a sprite of its own.
 * One load handle is held at a time, and Show gives back the previous one before taking the next.
 */
#include "game/ui/views/AssetIcon.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/types/AssetReference.h"
#include "engine/ui/Image.h"

namespace lawn {

// Constructor and destructor are defined here because madeSprite's unique_ptr needs the complete
// Sprite type.
AssetIcon::AssetIcon() = default;

AssetIcon::~AssetIcon() { Release(); }

void AssetIcon::Release() {
    if (engine::AssetLoader* loader = engine::Assets::Loader(); loader && load.IsValid()) loader->Release(load);
    // An empty handle makes a repeated Release do nothing.
    load = {};
}

void AssetIcon::Show(engine::Image& image, const engine::AssetReference& reference) {
    engine::AssetLoader* loader = engine::Assets::Loader();
    // Returns before Release, so the earlier picture and its asset stay.
    if (reference.IsEmpty() || !loader) return;
    Release();
    load = loader->LoadSync(reference.AssetGUID());
    engine::Object* asset = load.Result();
    if (auto* sprite = dynamic_cast<engine::Sprite*>(asset)) {
        image.SetSprite(sprite);
    } else if (auto* texture = dynamic_cast<engine::Texture*>(asset)) {
        madeSprite = engine::Sprite::Create(
            texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
        image.SetSprite(madeSprite.get());
    }
}

}  // namespace lawn
