/*
 * Finds the graphics under a screen point and ranks them front to back. RaycastAll asks the
 * raycasters registered with the current UISystem, which they join in OnEnable and leave in
 * OnDisable. Raycast then walks one root canvas's hierarchy, numbering graphics in drawing order
 * as it goes. That number and the distance travel in each RaycastResult and later become parts of
 * the sort key. Without a current UISystem the combined result is empty.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Graphics in drawing order: the object's own first, then its children's, in sibling order.
void VisitGraphics(const SceneObject& object, const std::function<void(Graphic&, int)>& visit, int& depth) {
    // An inactive object ends the walk for its whole subtree. A disabled graphic is merely
    // skipped: it uses up no depth number and its children are still visited.
    if (!object.activeInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->isActiveAndEnabled()) visit(*graphic, depth++);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (const SceneObject* child = object.GetChild(i)) VisitGraphics(*child, visit, depth);
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* own = canvas();
    return own ? own->eventCamera() : nullptr;
}

// Appends to results without clearing them, so a caller can gather several canvases in one vector.
void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    const Canvas* own = canvas();
    // A nested canvas reports nothing itself, because the walk from its root canvas already
    // reaches its graphics; answering here too would list them twice.
    if (!isActiveAndEnabled() || !own || !own->isActiveAndEnabled() || !own->isRootCanvas()) return;
    const Camera* camera = own->eventCamera();
    if (!own->isOverlay() && !camera) return;
    if (camera && !camera->pixelRect().Contains(screenPoint)) return;
    // Only the ray's origin is used below, to measure distance; overlays leave it unset and report
    // distance 0.
    Ray ray;
    if (camera) ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));

    int depth = 0;
    VisitGraphics(
        own->sceneObject(),
        [&](Graphic& graphic, int graphicDepth) {
            const RectTransform* rect = graphic.rectTransform();
            if (!graphic.raycastTarget || !rect) return;
            Vector3 hit;
            if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, camera, hit)) return;
            // The rectangle is defined in the graphic's own space, so the world hit is brought
            // back there and rotation and scale need no separate handling.
            Vector3 local = rect->InverseTransformPoint(hit);
            if (!rect->rect().Contains(Vector2(local.x, local.y))) return;
            // A graphic faces the camera when both forward vectors agree: the same direction gives
            // a positive dot product, a half turn a negative one. Edge-on gives 0 and is dropped
            // as well.
            if (camera && ignoreReversedGraphics &&
                Vector3::Dot(camera->transform().forward(), rect->forward()) <= 0.0f)
                return;
            if (!graphic.Raycast(screenPoint, camera)) return;
            RaycastResult result;
            result.gameObject = Ref<SceneObject>(&graphic.sceneObject());
            result.graphic = Ref<Graphic>(&graphic);
            result.module = Ref<GraphicRaycaster>(const_cast<GraphicRaycaster*>(this));
            result.distance = camera ? (hit - ray.origin).Magnitude() : 0.0f;
            result.depth = graphicDepth;
            result.sortingOrder = own->sortingOrder;
            result.worldPosition = hit;
            result.worldNormal = rect->rotation() * Vector3::Back();
            result.screenPosition = screenPoint;
            results.push_back(std::move(result));
        },
        depth);
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> all;
    UISystem* ui = UISystem::Current();
    if (!ui) return all;
    std::vector<Canvas*> renderOrder = ui->RootCanvasesInRenderOrder();

    // Overlays first; then camera depth, canvas sorting order, the nearer canvas, the canvas drawn
    // later, the graphic drawn later.
    using Key = std::tuple<int, float, int, float, int, int>;
    std::vector<std::pair<Key, RaycastResult>> keyed;
    std::vector<GraphicRaycaster*> raycasters = ui->raycasters();
    for (GraphicRaycaster* raycaster : raycasters) {
        std::vector<RaycastResult> hits;
        raycaster->Raycast(screenPoint, hits);
        if (hits.empty()) continue;
        const Canvas* own = raycaster->canvas();
        auto drawn = std::find(renderOrder.begin(), renderOrder.end(), own);
        int order = static_cast<int>(drawn - renderOrder.begin());
        // The nearest hit stands for the whole canvas, so the graphics of two canvases at
        // different distances are not interleaved.
        float nearest = hits.front().distance;
        for (const auto& hit : hits) nearest = std::min(nearest, hit.distance);
        bool overlay = own->isOverlay();
        const Camera* camera = raycaster->eventCamera();
        float cameraDepth = camera ? camera->depth : 0.0f;
        for (auto& hit : hits) {
            // The tuple sorts ascending, so values where the larger should win are negated:
            // sorting orders 5 and 2 become -5 and -2, putting 5 first. Overlays use 0 for camera
            // depth and distance, which leaves sorting order and drawing order to decide.
            Key key{
                overlay ? 0 : 1, overlay ? 0.0f : -cameraDepth, -own->sortingOrder, overlay ? 0.0f : nearest, -order,
                -hit.depth};
            keyed.emplace_back(key, std::move(hit));
        }
    }
    // Compares keys alone; the stable sort keeps hits with equal keys in the order they were
    // gathered.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    all.reserve(keyed.size());
    for (auto& [key, hit] : keyed) {
        hit.index = static_cast<int>(all.size());
        all.push_back(std::move(hit));
    }
    return all;
}

void GraphicRaycaster::OnEnable() {
    if (UISystem* ui = UISystem::Current()) ui->Add(*this);
}

void GraphicRaycaster::OnDisable() {
    if (UISystem* ui = UISystem::Current()) ui->Remove(*this);
}

void GraphicRaycaster::VisitFields(FieldVisitor& visitor) {
    visitor.Field("ignoreReversedGraphics", ignoreReversedGraphics);
}

}  // namespace engine
