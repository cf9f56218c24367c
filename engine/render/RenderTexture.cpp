/*
 * Checks the depth setting and lets a texture's pixels be freed and allocated again.
 */
#include "engine/render/RenderTexture.h"

#include <string>

#include "engine/core/Errors.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth) : Texture(width, height), depth_(depth) {
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32) throw ArgumentOutOfRangeError("depth", std::to_string(depth));
}

bool RenderTexture::Create() {
    // Pixels that already exist are kept, so calling this repeatedly does not clear them.
    if (!IsCreated()) Allocate();
    return true;
}

void RenderTexture::Release() {
    if (IsCreated()) Free();
}

}  // namespace engine
