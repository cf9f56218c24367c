#pragma once
// Conversions between world positions on the grass, texture coordinates and grass pixels, all
// over the renderer's world-space box (x along world X, y along world Z), and the byte-colour
// tests of the grass texture.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {
class Renderer;
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace lawn::DrawExtensions {

using engine::Color32;
using engine::Renderer;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

// Each coordinate in 0..1; 0 on an axis where the box has no extent.
Vector2 WorldToUV(Vector3 worldPoint, const Renderer& renderer);
// At the box centre's height; uv is clamped to 0..1 first.
Vector3 UVToWorld(Vector2 uv, const Renderer& renderer);
// (x, z) of UVToWorld.
Vector2 UVToWorld2D(Vector2 uv, const Renderer& renderer);

// The pixel's lower corner, not its centre.
Vector3 PixelToWorld(Vector2Int pixel, const Renderer& renderer, int textureWidth, int textureHeight);
Vector2 PixelToWorld2D(Vector2Int pixel, const Renderer& renderer, int textureWidth, int textureHeight);
// Floors the clamped coordinates, so the box's far edge maps to width or height.
Vector2Int WorldToPixel(Vector3 worldPoint, const Renderer& renderer, int textureWidth, int textureHeight);

constexpr bool IsColorsEqual(Color32 a, Color32 b) { return a == b; }
// Every channel differs by less than `approx` (a difference of exactly `approx` fails).
bool IsColorsApproximatelyEqual(Color32 a, Color32 b, std::uint8_t approx);

// Reads the texture back and hands a CPU copy of it to `onComplete` on a later frame; a failed
// read-back is logged and `onComplete` is not called.
void ToTexture2D(engine::RenderTexture* renderTexture, std::function<void(std::unique_ptr<engine::Texture2D>)> onComplete);

}  // namespace lawn::DrawExtensions
