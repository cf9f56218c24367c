/*
 * Builds the frame's UI draw list by walking the object tree of each root canvas depth first, an
 * object's own graphics before its children. Nothing sorts the list afterwards, so the order of
 * appending is the drawing order. All walkers append to one shared vector, while the clip state
 * travels down the walk by value, so a mask affects its descendants and not its siblings. The
 * canvas's camera, null for an overlay, is used for projecting clip rectangles, for turning
 * particles and in the finished items.
 */
#include "engine/ui/UIRenderList.h"

#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Projects the corners and takes their bounding box, so a rotated rectangle clips by its upright
// bounds on screen. Both limits start from a real corner; starting from zero would pull the screen
// origin into the box.
Rect ScreenRectOf(const RectTransform& rect, const Camera* camera) {
    auto corners = rect.GetWorldCorners();
    Vector2 lo = RectTransformUtility::WorldToScreenPoint(camera, corners[0]), hi = lo;
    for (const Vector3& corner : corners) {
        Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// Rectangles that do not meet give one of zero size, never a negative one: x ranges 0..10 and
// 20..30 give x0 = 20 and x1 = 10, and x1 is raised to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = Mathf::Max(a.XMin(), b.XMin()), y0 = Mathf::Max(a.YMin(), b.YMin());
    float x1 = Mathf::Min(a.XMax(), b.XMax()), y1 = Mathf::Min(a.YMax(), b.YMax());
    return Rect::MinMaxRect(x0, y0, Mathf::Max(x0, x1), Mathf::Max(y0, y1));
}

// Either kind of mask counts, but only while it is alive and enabled, so switching a mask off
// lifts its clipping.
bool ClipsChildren(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsAlive() || !component->isActiveAndEnabled()) continue;
        if (dynamic_cast<const Mask*>(component.get()) || dynamic_cast<const RectMask2D*>(component.get())) return true;
    }
    return false;
}

// Affects only the mask's own graphic; the children are still drawn and clipped. A disabled mask
// hides nothing.
bool HiddenMaskGraphic(const Graphic& graphic) {
    const Mask* mask = graphic.GetComponent<Mask>();
    return mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic;
}

// Lives for the walk of one root canvas. Objects under a nested canvas also get the root's canvas
// and camera in their items.
struct Walker {
    Canvas& canvas;
    const Camera* camera;
    std::vector<UIDrawItem>& items;

    void Visit(const SceneObject& object, bool clipped, Rect clip) {
        // Ends the walk for the whole subtree, not just for this object.
        if (!object.activeInHierarchy()) return;
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->isActiveAndEnabled() && !HiddenMaskGraphic(*graphic)) Add(*graphic, clipped, clip);
        if (canvas.renderMode != RenderMode::WorldSpace)
            for (ParticleSystemRenderer* particles : object.GetComponents<ParticleSystemRenderer>())
                if (particles->IsAlive() && particles->enabled()) AddParticles(*particles, clipped, clip);
        // Comes after the object's own graphics and before its children, so a mask does not clip
        // the graphic it sits on.
        if (const RectTransform* rect = RectTransform::Of(object); rect && ClipsChildren(object)) {
            Rect own = ScreenRectOf(*rect, camera);
            // The outermost mask sets the clip outright, since the rectangle passed in has no
            // meaning while clipped is false.
            clip = clipped ? Intersect(clip, own) : own;
            clipped = true;
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (const SceneObject* child = object.GetChild(i)) Visit(*child, clipped, clip);
    }

    void Add(Graphic& graphic, bool clipped, const Rect& clip) {
        const RectTransform* rect = graphic.rectTransform();
        if (!rect) return;
        UIDrawItem item;
        graphic.PopulateMesh(item.mesh);
        if (item.mesh.indices.empty()) return;
        Color multiplier = graphic.tintColor();
        // Group alpha goes into the multiplier once and so reaches every vertex: vertex alpha 0.5,
        // tint alpha 1 and group alpha 0.5 end as 0.25.
        multiplier.a *= CanvasGroup::GroupAlpha(graphic.sceneObject());
        Matrix4x4 toWorld = rect->localToWorldMatrix();
        bool visible = false;
        for (UIVertex& vertex : item.mesh.vertices) {
            vertex.position = toWorld.MultiplyPoint3x4(vertex.position);
            vertex.color = vertex.color * multiplier;
            // Tested on the final colour, after tint and group. One vertex with some alpha keeps
            // the item, as in a gradient that fades out at one end.
            visible = visible || vertex.color.a > 0.0f;
        }
        if (!visible) return;
        item.canvas = Ref<Canvas>(&canvas);
        item.graphic = Ref<Graphic>(&graphic);
        item.camera = camera;
        item.texture = graphic.mainTexture();
        item.material = graphic.materialForRendering();
        item.clipped = clipped;
        item.clipRect = clip;
        items.push_back(std::move(item));
    }

    // Puts all the particles of a system into one mesh and one item, so nothing else on the canvas
    // can be drawn between them.
    void AddParticles(const ParticleSystemRenderer& renderer, bool clipped, const Rect& clip) {
        const ParticleSystem* system = renderer.particleSystem();
        if (!system || system->particles().empty()) return;
        const Material* material = renderer.sharedMaterial();
        // The colour is read only if the material has that property; otherwise white leaves the
        // particle colours unchanged.
        Color tint = material && material->HasProperty("_Color") ? material->color() : Color::White();
        tint.a *= CanvasGroup::GroupAlpha(renderer.sceneObject());
        // Facing the camera; overlays lie in the screen's plane.
        const Transform* eye = camera ? &camera->transform() : nullptr;
        const Vector3 right = eye ? eye->right() : Vector3(1.0f, 0.0f, 0.0f);
        const Vector3 up = eye ? eye->up() : Vector3(0.0f, 1.0f, 0.0f);
        // Only the x scale is used, which keeps particles square under uneven scaling. A start
        // size of 2 at scale 0.5 gives half = 0.5, a square 1 unit wide.
        const float scale = renderer.transform().lossyScale().x;
        UIDrawItem item;
        for (const Particle& particle : system->particles()) {
            const Vector3 centre = system->WorldPosition(particle);
            const float half = particle.startSize * 0.5f * scale;
            const Color colour = Color(particle.startColor) * tint;
            const Vector3 r = right * half, u = up * half;
            // Same corner order and triangle pattern as UIMesh::AddQuad, but built from the right
            // and up vectors, because the square may be tilted in world space. The uv must run
            // from 0 to 1 for the round disc to fill the quad.
            const auto v0 = item.mesh.AddVertex(centre - r - u, colour, Vector2(0.0f, 0.0f));
            const auto v1 = item.mesh.AddVertex(centre - r + u, colour, Vector2(0.0f, 1.0f));
            const auto v2 = item.mesh.AddVertex(centre + r + u, colour, Vector2(1.0f, 1.0f));
            const auto v3 = item.mesh.AddVertex(centre + r - u, colour, Vector2(1.0f, 0.0f));
            item.mesh.AddTriangle(v0, v1, v2);
            item.mesh.AddTriangle(v2, v3, v0);
        }
        // The item's graphic and material keep their defaults; of the particle material only the
        // colour and the texture are passed on.
        item.canvas = Ref<Canvas>(&canvas);
        item.camera = camera;
        item.texture = material ? material->mainTexture() : nullptr;
        item.roundDisc = item.texture == nullptr;
        item.clipped = clipped;
        item.clipRect = clip;
        items.push_back(std::move(item));
    }
};

}  // namespace

// Judged by the root canvas, as in the walk, where the root's render mode decides whether
// particles are added. False without a canvas above or when the root is disabled.
bool DrawnWithScreenCanvas(const SceneObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    return root && root->isActiveAndEnabled() && root->renderMode != RenderMode::WorldSpace;
}

std::vector<UIDrawItem> CollectUIDrawItems() {
    std::vector<UIDrawItem> items;
    UISystem* ui = UISystem::Current();
    if (!ui) return items;
    for (Canvas* canvas : ui->RootCanvasesInRenderOrder()) {
        if (!canvas->isActiveAndEnabled()) continue;
        const Camera* camera = canvas->eventCamera();
        // Without a camera, a canvas that is not an overlay cannot be projected to the screen, so
        // its whole tree is left out.
        if (!canvas->isOverlay() && !camera) continue;
        Walker walker{*canvas, camera, items};
        walker.Visit(canvas->sceneObject(), false, Rect());
    }
    return items;
}

}  // namespace engine
