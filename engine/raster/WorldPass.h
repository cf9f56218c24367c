#pragma once
// Draws the renderers of the loaded scenes as one camera sees them: opaque meshes first (in
// hierarchy order, depth-tested and written), then everything see-through back to front by
// sorting order and distance (transparent meshes, sprites, lines, trails, particles), depth-tested
// against the opaque world but not written.
//
// Looks: textured meshes show texture x material colour x vertex colour, unlit, so painted grass
// keeps its exact colours; untextured meshes are lit flat by one fixed sun plus ambient light,
// each face turned towards the eye (faces are drawn from both sides). Particles are camera-facing
// squares of their size and start colour (discs without a texture).
#include <vector>

#include "engine/raster/Rasterizer.h"
#include "engine/raster/RenderView.h"

namespace engine {

class Renderer;
class MeshRenderer;
class SpriteRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystemRenderer;
class Scene;
class SceneObject;

class WorldPass {
public:
    // Where the sun shines from (towards the light), and how bright the unlit side stays.
    static Vector3 SunDirection();
    static constexpr float kAmbient = 0.45f;

    WorldPass(Rasterizer& rasterizer, const RenderView& view) : rasterizer_(rasterizer), view_(view) {}

    void Draw(const std::vector<Scene*>& scenes);

    // The pieces, for callers that draw single renderers.
    void DrawMesh(const MeshRenderer& renderer, bool transparent);
    void DrawSprite(const SpriteRenderer& renderer);
    void DrawLine(const LineRenderer& renderer);
    void DrawTrail(const TrailRenderer& renderer);
    void DrawParticles(const ParticleSystemRenderer& renderer);

    // Whether a mesh renderer's material asks for blending (a see-through colour or shader).
    static bool IsTransparent(const MeshRenderer& renderer);

private:
    void Collect(const SceneObject& object, std::vector<const Renderer*>& found) const;
    bool Visible(const Renderer& renderer) const;
    void DrawOne(const Renderer& renderer, bool transparent);
    // A strip through points with a width and colour each, facing the eye.
    void DrawRibbon(const std::vector<Vector3>& points, const std::vector<float>& widths,
                    const std::vector<Color>& colors, const Renderer& renderer);

    Rasterizer& rasterizer_;
    RenderView view_;
};

}  // namespace engine
