#pragma once
// The UI state of one engine: the enabled canvases, graphic raycasters and event systems (each
// in the order they were enabled), the layout roots marked for the next pass, and the per-frame
// UI pass.
//
// The UI pass runs in frame phase 8, after the deferred destroys and before rendering: every
// root canvas updates its scale and its own rectangle, then the layouts marked since the last
// pass are laid out, outer ones first (see LayoutRebuilder.h). Layout work follows what changed:
// a rectangle that changes size, an object activated, moved or destroyed, a layout component
// enabled or disabled, a label's text or an image's sprite marks the layout it belongs to. Marks
// made while laying out wait for the next pass, so a layout that changes its own parts is laid
// out again until it settles. Input is handled earlier, in the event system's Update, against
// the layout of the previous pass. OnWillRenderCanvases ends the pass: after the cameras, the
// tweens and the layout have moved everything for this frame, it is the last moment to place UI
// that follows other things.
#include <cstddef>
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
    // The same canvases in no particular order.
    const std::vector<Canvas*>& RootCanvases() const;

    // Raised at the end of every UI pass.
    Event<> OnWillRenderCanvases;

    void MarkLayoutRoot(RectTransform& root);
    // Layout roots waiting for the next pass (tests).
    std::size_t MarkedLayoutCount() const { return marked_.size(); }
    // Raised by rect transforms when the tree under a canvas changes; keeps the list of root
    // canvases current.
    void TreeChanged() { ++treeVersion_; }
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
    void RebuildMarkedLayouts();

    std::vector<Canvas*> canvases_;
    std::vector<GraphicRaycaster*> raycasters_;
    std::vector<EventSystem*> eventSystems_;
    std::vector<Ref<RectTransform>> marked_;
    // The enabled canvases that are roots, as of treeVersion_.
    mutable std::vector<Canvas*> roots_;
    mutable unsigned long long rootsVersion_ = ~0ull;
    unsigned long long treeVersion_ = 0;
    Engine* engine_ = nullptr;
};

}  // namespace engine
