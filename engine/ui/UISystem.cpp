/*
 * Keeps the registry of UI components for one engine and runs the layout pass once per frame.
 * Components add and remove themselves; the lists hold plain pointers, so a component must be
 * removed before it is destroyed. A file-level pointer finds the system quickly, while the
 * engine's frame hook keeps it alive. The render order worked out here serves both the pass and
 * the collecting of draw items.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <memory>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The system of the running engine; it clears this itself when its engine drops it.
UISystem* current = nullptr;

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    // Adding twice keeps the first position, which matters because ties in the render order fall
    // back on this order.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

}  // namespace

UISystem::~UISystem() {
    // An older system may be destroyed after a newer one has taken its place, and must then leave
    // the pointer alone.
    if (current == this) current = nullptr;
}

UISystem* UISystem::Current() {
    Engine* engine = Engine::TryCurrent();
    // During shutdown an existing system is still returned, but no new one is made, since that
    // would add a hook to an engine that is closing.
    if (!engine || engine->isShuttingDown()) return current && current->engine_ == engine ? current : nullptr;
    // Comparing engines keeps a system left from another engine from being handed out; in that
    // case a new one replaces it.
    if (current && current->engine_ == engine) return current;
    return ForEngine(*engine);
}

UISystem* UISystem::ForEngine(Engine& engine) {
    // The frame hook owns the system, so it goes when the engine drops its hooks.
    auto system = std::make_shared<UISystem>();
    system->engine_ = &engine;
    current = system.get();
    engine.AddFrameHook(FramePhase::Destroy, [system] { system->RunPass(); });
    return current;
}

void UISystem::Add(Canvas& canvas) { AddOnce(canvases_, canvas); }
void UISystem::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
void UISystem::Add(GraphicRaycaster& raycaster) { AddOnce(raycasters_, raycaster); }
void UISystem::Remove(GraphicRaycaster& raycaster) { std::erase(raycasters_, &raycaster); }
void UISystem::Add(EventSystem& eventSystem) { AddOnce(eventSystems_, eventSystem); }
void UISystem::Remove(EventSystem& eventSystem) { std::erase(eventSystems_, &eventSystem); }

namespace {

// How far behind the others a canvas that is not an overlay is drawn: a world canvas by its
// distance from its camera, a camera canvas by its plane distance.
float DrawDistance(const Canvas& canvas) {
    if (canvas.renderMode != RenderMode::WorldSpace) return canvas.planeDistance;
    const Camera* camera = canvas.eventCamera();
    // Straight-line distance, not depth along the view direction. Without a camera it is 0, which
    // sorts as nearest.
    return camera ? (canvas.transform().position() - camera->transform().position()).Magnitude() : 0.0f;
}

}  // namespace

std::vector<Canvas*> UISystem::RootCanvasesInRenderOrder() const {
    struct Keyed {
        Canvas* canvas;
        bool overlay;
        float depth;
        float distance;
    };
    std::vector<Keyed> roots;
    for (Canvas* canvas : canvases_) {
        if (!canvas->isRootCanvas()) continue;
        const bool overlay = canvas->isOverlay();
        const Camera* camera = overlay ? nullptr : canvas->eventCamera();
        // The keys are computed once, before sorting. Overlays get equal depth and distance, so
        // only their sorting order separates them.
        roots.push_back(Keyed{canvas, overlay, camera ? camera->depth : 0.0f, overlay ? 0.0f : DrawDistance(*canvas)});
    }
    // A stable sort is needed to keep the enabling order for ties. At equal depth and sorting
    // order, a canvas at distance 10 comes before one at 5; one with a higher sorting order comes
    // after both, even at distance 50.
    std::stable_sort(roots.begin(), roots.end(), [](const Keyed& a, const Keyed& b) {
        if (a.overlay != b.overlay) return b.overlay;  // overlays draw last
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.distance > b.distance;  // farther first
    });
    std::vector<Canvas*> ordered;
    ordered.reserve(roots.size());
    for (const Keyed& root : roots) ordered.push_back(root.canvas);
    return ordered;
}

void UISystem::MarkLayoutRoot(RectTransform& root) {
    // A root already marked is not added again, so it is laid out once however often it is marked.
    for (auto& marked : marked_)
        if (marked.Get() == &root) return;
    marked_.emplace_back(&root);
}

void UISystem::RunPass() {
    // Works on a copy made of Refs, because scaling and layout may change the registered canvases
    // or destroy one; each is checked again just before use.
    std::vector<Ref<Canvas>> roots;
    for (Canvas* canvas : RootCanvasesInRenderOrder()) roots.emplace_back(canvas);
    for (auto& ref : roots) {
        Canvas* canvas = ref.Get();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->Handle();
        // Must follow the scaler and precede the layout, which arranges the tree inside this
        // rectangle.
        canvas->UpdateRootRect();
        if (RectTransform* rect = canvas->rectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // The marks are moved out first, so a mark made during the rebuilds below waits for the next
    // pass instead of growing the list being looped over. Marks made by the canvas layouts above
    // are still handled now.
    std::vector<Ref<RectTransform>> marked = std::move(marked_);
    marked_.clear();
    for (auto& ref : marked) {
        RectTransform* rect = ref.Get();
        // The mark of a destroyed or inactive root is dropped, not kept for later.
        if (!rect || !rect->sceneObject().activeInHierarchy()) continue;
        Canvas* canvas = rect->sceneObject().GetComponentInParent<Canvas>();
        // A root under a disabled canvas is not skipped, because the loop above passed that canvas
        // over.
        if (canvas && canvas->rootCanvas() && canvas->rootCanvas()->isActiveAndEnabled()) continue;  // done above
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    OnWillRenderCanvases.Invoke();
}

}  // namespace engine
