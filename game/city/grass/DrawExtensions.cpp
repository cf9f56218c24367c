/*
 * Maps positions between world space, 0..1 coordinates and pixels, compares byte colours and
 * copies a render texture to the CPU. The conversions share the renderer's box, read anew on each
 * call, so a result holds only while the renderer keeps its place and size. Pixel conversions go
 * through the 0..1 coordinates, which are clamped, so points outside the box land on its edge.
 */
#include "game/city/grass/DrawExtensions.h"

#include <utility>

#include "engine/gpu/AsyncGPUReadback.h"
#include "engine/log/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/object/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace lawn::DrawExtensions {

namespace {

// Without the zero check, a flat box would divide by zero and pass a NaN on to the pixel
// conversion.
float AxisToUV(float value, float min, float max) {
    float size = max - min;
    if (size == 0.0f) return 0.0f;
    return engine::Mathf::Clamp01((value - min) / size);
}

// The result is not clamped here; UVToWorld does that, so a pixel index beyond the texture ends on
// the box's far edge.
float PixelToUV(int pixel, int size) {
    if (size == 0) return 0.0f;
    return static_cast<float>(pixel) / static_cast<float>(size);
}

}  // namespace

Vector2 WorldToUV(Vector3 worldPoint, const Renderer& renderer) {
    engine::Bounds bounds = renderer.bounds();
    Vector3 min = bounds.Min(), max = bounds.Max();
    return {AxisToUV(worldPoint.x, min.x, max.x), AxisToUV(worldPoint.z, min.z, max.z)};
}

Vector3 UVToWorld(Vector2 uv, const Renderer& renderer) {
    engine::Bounds bounds = renderer.bounds();
    Vector3 min = bounds.Min(), max = bounds.Max();
    float u = engine::Mathf::Clamp01(uv.x), v = engine::Mathf::Clamp01(uv.y);
    return {min.x + u * (max.x - min.x), bounds.center.y, min.z + v * (max.z - min.z)};
}

Vector2 UVToWorld2D(Vector2 uv, const Renderer& renderer) {
    Vector3 world = UVToWorld(uv, renderer);
    return {world.x, world.z};
}

Vector3 PixelToWorld(Vector2Int pixel, const Renderer& renderer, int textureWidth, int textureHeight) {
    return UVToWorld(Vector2(PixelToUV(pixel.x, textureWidth), PixelToUV(pixel.y, textureHeight)), renderer);
}

Vector2 PixelToWorld2D(Vector2Int pixel, const Renderer& renderer, int textureWidth, int textureHeight) {
    return UVToWorld2D(Vector2(PixelToUV(pixel.x, textureWidth), PixelToUV(pixel.y, textureHeight)), renderer);
}

// With a box from -5 to 5 on x and a width of 100, x = 2.5 gives 0.75 and pixel 75, while x = 5
// gives 100, one past the last column. Callers that index a texture with the result must check its
// range.
Vector2Int WorldToPixel(Vector3 worldPoint, const Renderer& renderer, int textureWidth, int textureHeight) {
    Vector2 uv = WorldToUV(worldPoint, renderer);
    return {engine::Mathf::FloorToInt(uv.x * static_cast<float>(textureWidth)),
            engine::Mathf::FloorToInt(uv.y * static_cast<float>(textureHeight))};
}

bool IsColorsApproximatelyEqual(Color32 a, Color32 b, std::uint8_t approx) {
    // The smaller byte is taken from the larger, so the difference cannot go negative. With approx
    // 4, 10 and 13 match; with approx 3 they do not, and approx 0 rejects even equal colours.
    auto close = [approx](std::uint8_t x, std::uint8_t y) { return (x > y ? x - y : y - x) < approx; };
    return close(a.a, b.a) && close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

void ToTexture2D(engine::RenderTexture* renderTexture, std::function<void(std::unique_ptr<engine::Texture2D>)> onComplete) {
    // The callback is moved into the request because it must outlive this call, which can return
    // before the data arrives.
    engine::AsyncGPUReadback::Request(renderTexture, [onComplete = std::move(onComplete)](const engine::AsyncGPUReadbackRequest& request) {
        if (request.hasError()) {
            engine::LogError("GPU readback error");
            return;
        }
        auto texture = std::make_unique<engine::Texture2D>(request.width(), request.height());
        texture->LoadRawTextureData(request.GetData<std::uint8_t>());
        texture->Apply();
        // Ownership of the copy passes to the callback; with an empty callback the copy is
        // destroyed here.
        if (onComplete) onComplete(std::move(texture));
    });
}

}  // namespace lawn::DrawExtensions
