/*
 * Turns encoded images into texture pixels and back, naming the same bottom-first row order both
 * ways so a round trip keeps the picture upright.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/ImageCodec.h"

namespace engine {

Texture2D::Texture2D(int width, int height) : Texture(width, height) {}

bool Texture2D::LoadImage(std::span<const std::uint8_t> encoded, std::string* error) {
    DecodedImage image;
    std::string problem;
    if (!DecodeImage(encoded, image, problem, kMaxSize, RowOrder::BottomFirst)) {
        if (error) *error = problem;
        return false;
    }
    // Reshape must come first, as SetPixels32 accepts exactly width * height colours; before this
    // point a failed decode has changed nothing.
    Reshape(image.width, image.height);
    SetPixels32(image.pixels);
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return EncodePng(width(), height(), GetPixels32(), RowOrder::BottomFirst); }

}  // namespace engine
