/*
 * Shades a whole render texture with a material pass, as a queued task. BlitFullScreenQuad looks
 * the pass up at once, freezes the material in a clone and enqueues a closure; when the queue runs
 * it, RunPass calls the pass for each pixel and stores the finished image in the texture.
 */
#include "engine/render/Graphics.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/gpu/GpuQueue.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderPasses.h"

namespace engine {
namespace {

void RunPass(RenderTexture& dest, const Material& material, const ShaderPass& pass) {
    const int width = dest.width();
    const int height = dest.height();
    // Evaluated into a buffer first so a pass that throws leaves dest as it was.
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            // The half moves the sample to the pixel's centre: with width 4, u runs 0.125, 0.375,
            // 0.625, 0.875 and does not reach 0 or 1.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            pixels[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * static_cast<std::size_t>(y)] =
                Color32(pass(material, Vector2(u, v)));
        }
    }
    dest.SetPixels32(pixels);
}

}  // namespace

void Graphics::BlitFullScreenQuad(RenderTexture& dest, const Material& material, int pass) {
    const ShaderPass* function = ShaderPasses::Find(material.shader, pass);
    if (!function)
        throw KeyNotFoundError("no pass " + std::to_string(pass) + " of shader '" + material.shader +
                               "' is registered");
    // A snapshot, as a draw records the material's values when it is issued.
    std::shared_ptr<const Material> snapshot = material.Clone();
    // The closure owns what it needs: the pass is copied out of the registry, and the snapshot is
    // held by shared_ptr because a captured unique_ptr would make the closure uncopyable.
    GpuQueue::Current().Enqueue("blit of shader '" + material.shader + "' pass " + std::to_string(pass),
                                [target = Ref<RenderTexture>(&dest), snapshot, fn = *function] {
                                    if (RenderTexture* texture = target.Get()) RunPass(*texture, *snapshot, fn);
                                });
}

}  // namespace engine
