#pragma once
// A texture that GPU work draws into (brush stamps, clears, kernels). Made created and cleared
// to transparent black. Release frees the pixels: read-backs of a released texture fail, and the
// next write creates it again, cleared.
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    // `depth`: bits of the depth buffer (0, 16, 24 or 32), kept for the renderer.
    RenderTexture(int width, int height, int depth = 0);

    int depth() const { return depth_; }
    // Creates the pixels again (transparent black) after a Release; true when created.
    bool Create();
    void Release();

private:
    int depth_;
};

}  // namespace engine
