#pragma once
// An image's picture loaded from an asset reference that names a sprite or a bare texture (a
// texture is shown whole). The loaded asset, and the sprite made for a texture, are kept for as
// long as the icon is; the asset is released once, on the next Show or when the icon goes.
#include <memory>

#include "engine/assets/AsyncLoad.h"

namespace engine {
class AssetReference;
class Image;
class Sprite;
}  // namespace engine

namespace lawn {

class AssetIcon {
public:
    AssetIcon();
    ~AssetIcon();
    AssetIcon(const AssetIcon&) = delete;
    AssetIcon& operator=(const AssetIcon&) = delete;

    // Nothing for an empty reference or without an asset loader.
    void Show(engine::Image& image, const engine::AssetReference& reference);

private:
    void Release();

    engine::AsyncLoad load;
    std::unique_ptr<engine::Sprite> madeSprite;
};

}  // namespace lawn
