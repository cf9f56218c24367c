#pragma once
// The UI state of one engine: the enabled canvases, graphic raycasters and event systems (each
// in the order they were enabled), the layout roots marked for the next pass, and the per-frame
// UI pass.
//
// The UI pass runs in frame phase 8, after the deferred destroys and before rendering: every
// root canvas updates its scale and its own rectangle, then its whole tree is laid out (see
// LayoutRebuilder.h); layout roots marked outside any canvas are laid out after them. Input is
// handled earlier, in the event system's Update, against the layout of the previous pass.
// OnWillRenderCanvases ends the pass: after the cameras, the tweens and the layout have moved
// everything for this frame, it is the last moment to place UI that follows other things.
#include <vector>

#include "engine/events/Event.h"
#include "engine/object/Ref.h"

namespace engine {

class Canvas;
class Engine;
class EventSystem;
class GraphicRaycaster;
class RectTransform;

class UISystem {
public:
    UISystem() = default;
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The running engine's UI system, made (and hooked into the frame) on first use; null
    // without an engine.
    static UISystem* Current();

    const std::vector<Canvas*>& canvases() const { return canvases_; }
    const std::vector<GraphicRaycaster*>& raycasters() const { return raycasters_; }
    const std::vector<EventSystem*>& eventSystems() const { return eventSystems_; }
    // Enabled root canvases, back to front: world and camera canvases (by camera depth, then
    // sorting order, then farther first: a world canvas by its distance from its camera, a
    // camera canvas by its plane distance), then overlay canvases (by sorting order); ties keep
    // the enabling order. So a world canvas with a higher sorting order (an open popup) draws
    // over every world canvas below it, however near or recent those are.
    std::vector<Canvas*> RootCanvasesInRenderOrder() const;

    // Raised at the end of every UI pass.
    Event<> OnWillRenderCanvases;

    void MarkLayoutRoot(RectTransform& root);
    // The pass described above; the frame hook runs it, tests may call it directly.
    void RunPass();

    // Registration, by the components themselves.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(GraphicRaycaster& raycaster);
    void Remove(GraphicRaycaster& raycaster);
    void Add(EventSystem& eventSystem);
    void Remove(EventSystem& eventSystem);

private:
    static UISystem* ForEngine(Engine& engine);

    std::vector<Canvas*> canvases_;
    std::vector<GraphicRaycaster*> raycasters_;
    std::vector<EventSystem*> eventSystems_;
    std::vector<Ref<RectTransform>> marked_;
    Engine* engine_ = nullptr;
};

}  // namespace engine
