/*
 * Makes canvases and keeps a readable copy of one for brush shaders. A stamp draws into the canvas
 * while reading its former content, and a texture can't reliably be both source and target of one
 * draw, hence the copy.
 */
#include "game/city/painter/CanvasTextures.h"

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderPasses.h"

namespace lawn::CanvasTextures {

namespace {

// `param` names the offending side in the error; both 0 and kMaxSize + 1 are rejected.
void CheckSide(const char* param, int value) {
    if (value < 1 || value > engine::Texture::kMaxSize)
        throw engine::ArgumentOutOfRangeError(param, std::to_string(value), "a canvas side is 1 .. 16384 pixels");
}

}  // namespace

std::unique_ptr<engine::RenderTexture> Create(engine::Vector2Int size, std::string name, engine::Color clearColor) {
    CheckSide("canvasTextureSize.x", size.x);
    CheckSide("canvasTextureSize.y", size.y);
    auto canvas = std::make_unique<engine::RenderTexture>(size.x, size.y, 16);
    canvas->name = std::move(name);
    canvas->wrapMode = engine::TextureWrapMode::Clamp;
    canvas->Create();
    canvas->Fill(engine::Color32(clearColor));
    return canvas;
}

void CopyForBrush(const engine::RenderTexture& canvas, std::unique_ptr<engine::RenderTexture>& copy) {
    // A 512 x 512 copy is reused stamp after stamp and replaced only when the canvas has other
    // dimensions.
    if (!copy || copy->width() != canvas.width() || copy->height() != canvas.height()) {
        copy = std::make_unique<engine::RenderTexture>(canvas.width(), canvas.height(), canvas.depth());
        copy->wrapMode = engine::TextureWrapMode::Clamp;
    }
    engine::Material blit{std::string(engine::ShaderPasses::kBlitCopy)};
    // SetMainTexture wants a non-const pointer; the canvas is just the source of this draw.
    blit.SetMainTexture(const_cast<engine::RenderTexture*>(&canvas));
    engine::Graphics::BlitFullScreenQuad(*copy, blit, 0);
}

}  // namespace lawn::CanvasTextures
