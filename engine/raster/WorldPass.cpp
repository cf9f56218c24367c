/*
 * Gathers the live renderers of the scenes, skips those outside the view and turns the rest into
 * clip-space triangles, each handed to the rasterizer with a DrawState. Draw runs the pass: opaque
 * meshes go out as they are met, while the others wait in a list that is sorted and then sent
 * through DrawOne. The opaque meshes have to come first, because blended draws write no depth and
 * so could not hold back a mesh drawn after them. Lines and trails are both reduced to points with
 * widths and colours and share DrawRibbon.
 */
#include "engine/raster/WorldPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRenderList.h"

namespace engine {

namespace {

// White is the neutral factor of a colour product, so callers can multiply by the result without
// checking for a missing material or a missing "_Color" property.
Color MaterialColor(const Material* material) {
    return material && material->HasProperty("_Color") ? material->color() : Color::White();
}

Texture* MaterialTexture(const Material* material) { return material ? material->mainTexture() : nullptr; }

// State shared by all see-through draws. Depth writing is off so that one blended surface does not
// hide another drawn later at a greater depth, which can happen when sortingOrder overrules
// distance.
DrawState Blended(const Material* material) {
    DrawState state;
    state.texture = TexelSource::Of(MaterialTexture(material));
    state.blend = BlendMode::Alpha;
    state.depthWrite = false;
    return state;
}

// Brightness of one flat face from its world-space corners. The normal is turned towards the eye,
// so the winding of the corners does not matter. A level floor seen from above has a normal of (0,
// 1, 0) and a lambert of about 0.87, giving 0.45 + 0.55 * 0.87, or about 0.93; seen from below its
// normal points down, lambert is 0 and only the ambient 0.45 is left.
float FaceLight(Vector3 a, Vector3 b, Vector3 c, Vector3 toEye) {
    Vector3 normal = Vector3::Cross(b - a, c - a);
    const float length = normal.Magnitude();
    // A triangle without area has no normal. Written as a negation, the test also catches a NaN
    // length, and the division below is never reached with zero.
    if (!(length > 0.0f)) return 1.0f;
    normal = normal / length;
    if (Vector3::Dot(normal, toEye) < 0.0f) normal = -normal;
    const float lambert = std::max(0.0f, Vector3::Dot(normal, WorldPass::SunDirection()));
    return WorldPass::kAmbient + (1.0f - WorldPass::kAmbient) * lambert;
}

// Alpha is left alone: light must not change how see-through a surface is.
Color Lit(Color c, float light) { return Color(c.r * light, c.g * light, c.b * light, c.a); }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The game's grass shader tints uncut (white) grass and shows mowed strokes in their own colour.
bool IsGrass(const Material& material) { return Contains(material.shader, "Grass"); }

// UI particles belong to their screen canvas, which draws them over the world.
bool DrawnWithItsCanvas(const Renderer& renderer) {
    // The cast comes first, so the canvas check is made for particle renderers only and other
    // kinds are never held back here.
    return dynamic_cast<const ParticleSystemRenderer*>(&renderer) && DrawnWithScreenCanvas(renderer.sceneObject());
}

}  // namespace

// Unit length, about (0.30, 0.87, -0.39), so that its dot product with a unit normal is the cosine
// FaceLight needs.
Vector3 WorldPass::SunDirection() { return Vector3(0.35f, 1.0f, -0.45f).Normalized(); }

// Judged by the material alone: its colour's alpha, then parts of the shader name, matched with
// case. A shader called "Sprites/Default" counts as transparent even at alpha 1, because it
// contains "Sprite". Alpha in the texture or in the vertex colours is not looked at, and a mesh
// without a material is opaque.
bool WorldPass::IsTransparent(const MeshRenderer& renderer) {
    const Material* material = renderer.sharedMaterial();
    if (!material) return false;
    if (MaterialColor(material).a < 1.0f) return true;
    const std::string& shader = material->shader;
    return Contains(shader, "Transparent") || Contains(shader, "Fade") || Contains(shader, "Sprite") ||
           Contains(shader, "Particle") || Contains(shader, "UI/");
}

void WorldPass::Draw(const std::vector<Scene*>& scenes) {
    std::vector<const Renderer*> found;
    for (const Scene* scene : scenes)
        for (const SceneObject* root : scene->Roots()) Collect(*root, found);

    struct Late {
        const Renderer* renderer;
        float distance;
    };
    // The distance is stored with each renderer so that the sort does not work out bounds again
    // for every comparison.
    std::vector<Late> late;
    for (const Renderer* renderer : found) {
        if (!Visible(*renderer)) continue;
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        if (mesh && !IsTransparent(*mesh)) {
            DrawMesh(*mesh, false);
            continue;
        }
        // Orthographic view rays are parallel, so depth along the forward axis decides what covers
        // what; in perspective the straight distance from the eye is used. Either way one value,
        // taken at the centre of the bounds, stands for the whole renderer.
        const Vector3 centre = renderer->bounds().center;
        const float distance = view_.orthographic ? Vector3::Dot(centre - view_.eye, view_.forward)
                                                  : (centre - view_.eye).Magnitude();
        late.push_back(Late{renderer, distance});
    }
    // sortingOrder outranks distance: order 0 at distance 3 is drawn before order 1 at distance
    // 10, so the farther one ends up on top. The sort is stable, so equal entries keep their
    // hierarchy order and do not swap places between frames.
    std::stable_sort(late.begin(), late.end(), [](const Late& a, const Late& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });
    for (const Late& item : late) DrawOne(*item.renderer, true);
}

// Walks parents before children, which sets the hierarchy order Draw relies on. An inactive object
// drops its whole subtree, but a layer the view does not draw leaves out only that object's own
// renderers. The collected pointers are borrowed, so the objects must outlive the Draw call.
void WorldPass::Collect(const SceneObject& object, std::vector<const Renderer*>& found) const {
    if (!object.activeSelf()) return;
    if (view_.DrawsLayer(object.layer))
        for (const auto& component : object.Components())
            if (const auto* renderer = dynamic_cast<const Renderer*>(component.get());
                renderer && renderer->IsAlive() && renderer->enabled() && !DrawnWithItsCanvas(*renderer))
                found.push_back(renderer);
    for (const auto& child : object.Children()) Collect(*child, found);
}

// Errs towards drawing: a box near a corner of the view may pass although it is outside, because
// no single plane has all its corners behind it. The test uses clip coordinates before the
// division by w, so corners behind the eye need no special case.
bool WorldPass::Visible(const Renderer& renderer) const {
    const Bounds bounds = renderer.bounds();
    const Vector3 lo = bounds.Min(), hi = bounds.Max();
    // Outside when all eight corners lie beyond one clip plane.
    std::array<bool, 6> allOutside{true, true, true, true, true, true};
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick the corner: i = 5 (binary 101) takes hi.x, lo.y and hi.z.
        const Vector3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        const Vector4 c = view_.ToClip(corner);
        // A point is inside while x, y and z all lie within -w..w, so a negative entry means
        // beyond that plane. For x = 3 and w = 2, c.w - c.x is -1: past the right-hand plane.
        const float d[6] = {c.w + c.x, c.w - c.x, c.w + c.y, c.w - c.y, c.w + c.z, c.w - c.z};
        for (int p = 0; p < 6; ++p) allOutside[static_cast<std::size_t>(p)] = allOutside[static_cast<std::size_t>(p)] && d[p] < 0.0f;
    }
    return std::none_of(allOutside.begin(), allOutside.end(), [](bool b) { return b; });
}

// The first matching type wins, and a renderer of any other type draws nothing. The transparent
// flag matters to meshes only; the other kinds always blend.
void WorldPass::DrawOne(const Renderer& renderer, bool transparent) {
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) return DrawMesh(*mesh, transparent);
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) return DrawSprite(*sprite);
    if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) return DrawLine(*line);
    if (const auto* trail = dynamic_cast<const TrailRenderer*>(&renderer)) return DrawTrail(*trail);
    if (const auto* particles = dynamic_cast<const ParticleSystemRenderer*>(&renderer)) return DrawParticles(*particles);
}

void WorldPass::DrawMesh(const MeshRenderer& renderer, bool transparent) {
    const Mesh* mesh = renderer.mesh();
    if (!mesh || !mesh->IsAlive()) return;
    const Material* material = renderer.sharedMaterial();
    const Color base = MaterialColor(material);
    DrawState state = transparent ? Blended(material) : DrawState{};
    if (!transparent) state.texture = TexelSource::Of(MaterialTexture(material));
    state.tintWhitesOnly = material && IsGrass(*material);
    // Decided once the texture is known: only a mesh without one is shaded by FaceLight.
    const bool lit = state.texture.empty();

    const Matrix4x4 toWorld = renderer.transform().localToWorldMatrix();
    const auto& positions = mesh->vertices();
    const auto& uvs = mesh->uv();
    const auto& colours = mesh->colors();
    const auto& triangles = mesh->triangles();
    // Positions are transformed once up front, since triangles share vertices and FaceLight needs
    // the corners in world space.
    std::vector<Vector3> world(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) world[i] = toWorld.MultiplyPoint3x4(positions[i]);

    // Built anew for every triangle, because the light belongs to the face: a vertex shared by two
    // faces can need two colours. Empty uvs read as (0, 0) and empty vertex colours leave the
    // material colour; arrays that are not empty need an entry for every index used.
    auto vertex = [&](int index, float light) {
        const auto i = static_cast<std::size_t>(index);
        RasterVertex v;
        v.clip = view_.ToClip(world[i]);
        v.uv = uvs.empty() ? Vector2() : uvs[i];
        Color c = colours.empty() ? base : base * colours[i];
        v.color = lit ? Lit(c, light) : c;
        return v;
    };
    // Comparing t + 2 with the size avoids unsigned wrap-around on an empty list and ignores
    // leftover indices: 7 of them give two triangles.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b), ic = static_cast<std::size_t>(c);
        const float light = lit ? FaceLight(world[ia], world[ib], world[ic], view_.ToEye(world[ia])) : 1.0f;
        rasterizer_.DrawTriangle(vertex(a, light), vertex(b, light), vertex(c, light), state);
    }
}

void WorldPass::DrawSprite(const SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.sprite();
    if (!sprite || !sprite->IsAlive()) return;
    const Material* material = renderer.sharedMaterial();
    // The texture comes from the sprite, so no material is passed here; the material contributes
    // only its colour below.
    DrawState state = Blended(nullptr);
    state.texture = TexelSource::Of(sprite->texture());
    const Color colour = renderer.color * MaterialColor(material);

    const Bounds local = sprite->bounds();
    float x0 = local.Min().x, x1 = local.Max().x, y0 = local.Min().y, y1 = local.Max().y;
    // Mirroring turns the sprite over about its pivot; the uv swap below keeps the corners' order.
    if (renderer.flipX) {
        // The pivot is at local 0. With x from -1 to 3 this gives x0 = 1 and x1 = -3; u0 stays
        // with x0, so the texture's left edge now lies on the right.
        x0 = -x0;
        x1 = -x1;
    }
    if (renderer.flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    const Rect uv = sprite->textureRect01();
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;

    const Matrix4x4 toWorld = renderer.transform().localToWorldMatrix();
    // The corners lie in the object's own z = 0 plane, so a sprite turns and scales with its
    // object instead of facing the camera as particles do.
    auto corner = [&](float x, float y, float u, float v) {
        RasterVertex vertex;
        vertex.clip = view_.ToClip(toWorld.MultiplyPoint3x4(Vector3(x, y, 0.0f)));
        vertex.uv = Vector2(u, v);
        vertex.color = colour;
        return vertex;
    };
    const RasterVertex bl = corner(x0, y0, u0, v0), tl = corner(x0, y1, u0, v1), tr = corner(x1, y1, u1, v1),
                       br = corner(x1, y0, u1, v0);
    rasterizer_.DrawTriangle(bl, tl, tr, state);
    rasterizer_.DrawTriangle(tr, br, bl, state);
}

// widths and colors run parallel to points and need an entry for each. Fewer than two points make
// no segment, so nothing is drawn.
void WorldPass::DrawRibbon(const std::vector<Vector3>& points, const std::vector<float>& widths,
                           const std::vector<Color>& colors, const Renderer& renderer) {
    const std::size_t n = points.size();
    if (n < 2) return;
    const DrawState state = Blended(renderer.sharedMaterial());
    const Color tint = MaterialColor(renderer.sharedMaterial());

    // Each point's side direction: across its segments, in the plane facing the eye.
    std::vector<Vector3> sides(n);
    for (std::size_t i = 0; i < n; ++i) {
        // An inner point takes the direction from its previous to its next neighbour, so both
        // segments meeting there share one edge and no gap opens at the bend. Of three points, the
        // first uses p1 - p0, the middle p2 - p0 and the last p2 - p1.
        Vector3 along = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
        Vector3 side = Vector3::Cross(along, view_.ToEye(points[i]));
        const float length = side.Magnitude();
        // There is no side direction when neighbours coincide or the strip runs straight at the
        // eye. A zero side pinches the strip to its centre line there instead of dividing by
        // almost nothing.
        sides[i] = length > 1e-12f ? side / length : Vector3();
    }
    float total = 0.0f;
    std::vector<float> along(n, 0.0f);
    // Running length up to each point. Segments of 3 and 2 give 0, 3, 5, and so u = 0, 0.6, 1 in
    // the vertices below.
    for (std::size_t i = 1; i < n; ++i) along[i] = total += (points[i] - points[i - 1]).Magnitude();

    auto vertex = [&](std::size_t i, float sign) {
        RasterVertex v;
        v.clip = view_.ToClip(points[i] + sides[i] * (widths[i] * 0.5f * sign));
        v.uv = Vector2(total > 0.0f ? along[i] / total : 0.0f, sign > 0.0f ? 1.0f : 0.0f);
        v.color = colors[i] * tint;
        return v;
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const RasterVertex a = vertex(i, 1.0f), b = vertex(i, -1.0f), c = vertex(i + 1, 1.0f), d = vertex(i + 1, -1.0f);
        rasterizer_.DrawTriangle(a, b, d, state);
        rasterizer_.DrawTriangle(d, c, a, state);
    }
}

void WorldPass::DrawLine(const LineRenderer& renderer) {
    std::vector<Vector3> points;
    for (int i = 0; i < renderer.positionCount(); ++i) points.push_back(renderer.GetWorldPosition(i));
    // Repeating the first point closes the loop with one more segment. Two points are left open,
    // as closing them would only retrace the same segment.
    if (renderer.loop && points.size() > 2) points.push_back(points.front());
    float total = 0.0f;
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) along[i] = total += (points[i] - points[i - 1]).Magnitude();
    std::vector<float> widths;
    std::vector<Color> colors;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Measured by length, so width and colour change evenly however the points are spaced. If
        // all points coincide, the index is used instead, which avoids dividing by zero.
        const float t = total > 0.0f ? along[i] / total
                                     : (points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0.0f);
        // With widths 0.2 to 0.6, a multiplier of 2 and t = 0.5 this is (0.2 + 0.4 * 0.5) * 2 =
        // 0.8.
        widths.push_back((renderer.startWidth + (renderer.endWidth - renderer.startWidth) * t) * renderer.widthMultiplier);
        colors.push_back(renderer.colorGradient.Evaluate(t));
    }
    DrawRibbon(points, widths, colors, renderer);
}

void WorldPass::DrawTrail(const TrailRenderer& renderer) {
    // Head (the object now) first, back to the oldest point.
    std::vector<Vector3> points{renderer.transform().position()};
    // Read from the back, where the newest points are. A point within about 0.00001 units of the
    // last one kept is dropped, as it would give DrawRibbon a segment with no usable direction.
    auto stored = renderer.GetPositions();
    for (auto it = stored.rbegin(); it != stored.rend(); ++it)
        if ((*it - points.back()).SqrMagnitude() > 1e-10f) points.push_back(*it);
    const std::size_t n = points.size();
    std::vector<float> widths;
    std::vector<Color> colors;
    for (std::size_t i = 0; i < n; ++i) {
        // Runs by index, not by length as in DrawLine: of five points the third gets 0.5 wherever
        // it lies. startWidth belongs to the head.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        widths.push_back((renderer.startWidth + (renderer.endWidth - renderer.startWidth) * t) * renderer.widthMultiplier);
        colors.push_back(renderer.colorGradient.Evaluate(t));
    }
    DrawRibbon(points, widths, colors, renderer);
}

void WorldPass::DrawParticles(const ParticleSystemRenderer& renderer) {
    const ParticleSystem* system = renderer.particleSystem();
    if (!system) return;
    const Material* material = renderer.sharedMaterial();
    DrawState state = Blended(material);
    state.roundDisc = state.texture.empty();
    const Color tint = MaterialColor(material);
    for (const Particle& particle : system->particles()) {
        const Vector3 centre = system->WorldPosition(particle);
        // Half the size along the view's own axes: a size of 2 reaches 1 unit each way from the
        // centre, and the square faces the camera whatever the object's rotation.
        const Vector3 right = view_.right * (particle.startSize * 0.5f), up = view_.up * (particle.startSize * 0.5f);
        const Color colour = Color(particle.startColor) * tint;
        auto corner = [&](float sx, float sy, float u, float v) {
            RasterVertex vertex;
            vertex.clip = view_.ToClip(centre + right * sx + up * sy);
            vertex.uv = Vector2(u, v);
            vertex.color = colour;
            return vertex;
        };
        const RasterVertex bl = corner(-1, -1, 0, 0), tl = corner(-1, 1, 0, 1), tr = corner(1, 1, 1, 1),
                           br = corner(1, -1, 1, 0);
        rasterizer_.DrawTriangle(bl, tl, tr, state);
        rasterizer_.DrawTriangle(tr, br, bl, state);
    }
}

}  // namespace engine
