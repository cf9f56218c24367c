#pragma once
// Draws issued outside a camera: full-screen material passes into render textures.
namespace engine {

class Material;
class RenderTexture;

class Graphics {
public:
    // Evaluates pass `pass` of the material's shader at every pixel centre of `dest`, uv
    // ((x + 0.5) / width, (y + 0.5) / height) for pixel (x, y), and writes the colours as bytes
    // in one write. The draw is GPU work, run in call order with the rest of it; it uses the
    // material's properties as they are now, and does nothing if `dest` is gone by then.
    // KeyNotFoundError, with nothing queued, when the pass is not registered.
    static void BlitFullScreenQuad(RenderTexture& dest, const Material& material, int pass);
};

}  // namespace engine
