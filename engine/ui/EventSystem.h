#pragma once
// Turns the engine's pointer input into UI events, in its own Update early in the frame (only
// the current event system does; disabling it stops all UI events).
//
// Touches are taken when there are any, each as its own pointer (pointerId = finger id); without
// touches, the mouse's left button (kMousePointerId). For each pointer and frame, against the
// topmost graphic under it:
//   press    down to the nearest down handler up from the graphic (else the nearest click handler
//            takes the press); the nearest drag handler gets OnInitializePotentialDrag;
//   release  up to the object that took the press; a click to it when it is also the nearest click
//            handler at the release and the pointer has not dragged; end-drag to the drag object;
//   drag     once the pointer is pixelDragThreshold pixels from where it went down: begin-drag, then
//            drag on every frame it moves; a press taken by another object than the drag gets its
//            up at once and no click;
//   hover    enter and exit to every object of the chain from the graphic up to the root whose
//            membership changed (a touch enters at its press and leaves at its release).
// Disabling the event system sends exits for whatever the pointers were over and forgets them.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class InputSystem;
class SceneObject;
struct Touch;

class EventSystem : public Component {
public:
    static constexpr int kMousePointerId = -1;

    // The first enabled event system, or null.
    static EventSystem* current();

    // Pixels a pointer must move from its press before it drags.
    int pixelDragThreshold = 10;

    // Whether any pointer (or the given one) is over a UI graphic, as of this frame's processing.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    // Every UI graphic under the point, front to back (GraphicRaycaster::RaycastAll).
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // What the system keeps about a pointer, or null for one it does not track.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    int ExecutionOrder() const override { return ExecutionOrders::Input; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
    };

    Pointer& GetPointer(int pointerId, bool& created);
    void RemovePointer(int pointerId);
    void Raycast(PointerEventData& data) const;
    void ProcessTouch(const Touch& touch);
    void ProcessMouse(const InputSystem& input);
    void ProcessPress(Pointer& pointer, bool pressed, bool released, bool isTouch);
    void ProcessDrag(Pointer& pointer);
    void HandleExitEnter(PointerEventData& data, SceneObject* newTarget);

    std::vector<std::unique_ptr<Pointer>> pointers_;
    std::vector<std::unique_ptr<Pointer>> retired_;
    bool processing_ = false;
};

}  // namespace engine
