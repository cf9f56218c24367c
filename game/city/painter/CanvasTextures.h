#pragma once
// What the canvas components share: making a canvas and copying it for a brush to read.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/RenderTexture.h"

namespace lawn::CanvasTextures {

// A clamped canvas with a 16-bit depth buffer, cleared to `clearColor`. ArgumentOutOfRangeError
// for a size outside 1 .. the largest texture size.
std::unique_ptr<engine::RenderTexture> Create(engine::Vector2Int size, std::string name, engine::Color clearColor);

// Queues a copy of `canvas` into `copy`, made (or remade at the canvas's size) when needed.
void CopyForBrush(const engine::RenderTexture& canvas, std::unique_ptr<engine::RenderTexture>& copy);

}  // namespace lawn::CanvasTextures
