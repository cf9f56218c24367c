/*
 * Update feeds the touches or the mouse into one path per pointer: a cast against the graphics,
 * then ProcessPress, HandleExitEnter and ProcessDrag. What a pointer is over, pressed on and
 * dragging lives in its PointerEventData in pointers_ and carries over from frame to frame. A
 * handler may disable this component in the middle of that path, so the callers test
 * isActiveAndEnabled() between the steps. For the same reason OnDisable moves pointers to retired_
 * during an Update instead of freeing them, which keeps the references held further up the call
 * stack valid.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// A null target is allowed, since Execute returns at once for it; callers therefore pass hovered
// and pressed objects without a test. Reset runs inside the callback, so once before each handler
// and not once per event.
template <class Handler>
void Send(SceneObject* target, PointerEventData& data, std::string_view what,
          void (Handler::*method)(PointerEventData&)) {
    ExecuteEvents::Execute<Handler>(target, what, [&](Handler& handler) {
        data.Reset();
        (handler.*method)(data);
    });
}

// Returns the object whose handlers were called, which ProcessPress keeps as the taker of the
// press.
template <class Handler>
SceneObject* SendUpwards(SceneObject* start, PointerEventData& data, std::string_view what,
                         void (Handler::*method)(PointerEventData&)) {
    return ExecuteEvents::ExecuteHierarchy<Handler>(start, what, [&](Handler& handler) {
        data.Reset();
        (handler.*method)(data);
    });
}

// The lowest object that is `a` or one of its ancestors and also `b` or one of b's.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    // The outer loop climbs from `a`, so the first match is the lowest shared object. For
    // Panel/A/Label and Panel/B it is Panel; if one object is an ancestor of the other, it is that
    // ancestor.
    for (SceneObject* x = a; x; x = x->parent())
        for (SceneObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

float UnscaledNow() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->time().unscaledTime() : 0.0f;
}

}  // namespace

const Camera* PointerEventData::enterEventCamera() const {
    const GraphicRaycaster* module = pointerCurrentRaycast.module.Get();
    return module ? module->eventCamera() : nullptr;
}

const Camera* PointerEventData::pressEventCamera() const {
    const GraphicRaycaster* module = pointerPressRaycast.module.Get();
    return module ? module->eventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Current();
    return ui && !ui->eventSystems().empty() ? ui->eventSystems().front() : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    for (const auto& pointer : pointers_)
        if (pointer->data.pointerEnter) return true;
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerEventData(pointerId);
    return data && data->pointerEnter;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return GraphicRaycaster::RaycastAll(screenPoint);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results = GraphicRaycaster::RaycastAll(eventData.position);
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    for (const auto& pointer : pointers_)
        if (pointer->data.pointerId == pointerId) return &pointer->data;
    return nullptr;
}

// Pointers are allocated one by one, so the returned reference survives growth of pointers_.
// `created` tells the caller that there is no earlier position to measure a delta from.
EventSystem::Pointer& EventSystem::GetPointer(int pointerId, bool& created) {
    for (auto& pointer : pointers_)
        if (pointer->data.pointerId == pointerId) {
            created = false;
            return *pointer;
        }
    auto pointer = std::make_unique<Pointer>();
    pointer->data.pointerId = pointerId;
    pointers_.push_back(std::move(pointer));
    created = true;
    return *pointers_.back();
}

void EventSystem::RemovePointer(int pointerId) {
    std::erase_if(pointers_, [pointerId](const auto& pointer) { return pointer->data.pointerId == pointerId; });
}

void EventSystem::OnEnable() {
    if (UISystem* ui = UISystem::Current()) ui->Add(*this);
}

void EventSystem::OnDisable() {
    if (UISystem* ui = UISystem::Current()) ui->Remove(*this);
    // Pointers being processed are kept alive until the processing ends.
    std::size_t first = retired_.size();
    // The pointers leave pointers_ before the exits go out, so a handler that asks
    // IsPointerOverGameObject meanwhile gets false.
    for (auto& pointer : pointers_) retired_.push_back(std::move(pointer));
    pointers_.clear();
    // Starting at `first` skips pointers retired by an earlier disable within the same Update,
    // which have had their exits.
    for (std::size_t i = first; i < retired_.size(); ++i) HandleExitEnter(retired_[i]->data, nullptr);
    // While an Update is running, its callers still hold references into these pointers; Update
    // clears the list when it ends.
    if (!processing_) retired_.clear();
}

void EventSystem::Update() {
    if (current() != this) return;
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    processing_ = true;
    if (input->touchCount() > 0) {
        // The loop runs over its own list, so it does not depend on the input system's while
        // handlers run.
        std::vector<Touch> touches = input->touches();
        for (const Touch& touch : touches) {
            if (!isActiveAndEnabled()) break;  // a handler switched the UI off
            ProcessTouch(touch);
        }
    } else if (input->mousePresent()) {
        ProcessMouse(*input);
    }
    processing_ = false;
    retired_.clear();
}

void EventSystem::Raycast(PointerEventData& data) const {
    std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(data.position);
    // With no hit the default result has no object, which the later steps take as being over
    // nothing.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    bool created = false;
    Pointer& pointer = GetPointer(touch.fingerId, created);
    PointerEventData& data = pointer.data;
    bool pressed = touch.phase == TouchPhase::Began;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Must come before the position is overwritten. A finger going from (100, 50) to (103, 54)
    // gives (3, 4); a new touch has no earlier point of its own, so it gets zero.
    data.delta = created || pressed ? Vector2::Zero() : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerEventData::InputButton::Left;
    Raycast(data);
    ProcessPress(pointer, pressed, released, true);
    // If a handler disabled the system, OnDisable has already sent the exits; going on would send
    // hover events for a forgotten pointer.
    if (!isActiveAndEnabled()) return;
    // Returns before the hover and drag steps because RemovePointer destroys what `data` refers
    // to.
    if (released) {
        RemovePointer(touch.fingerId);
        return;
    }
    HandleExitEnter(data, data.pointerCurrentRaycast.gameObject.Get());
    if (isActiveAndEnabled()) ProcessDrag(pointer);
}

void EventSystem::ProcessMouse(const InputSystem& input) {
    bool created = false;
    Pointer& pointer = GetPointer(kMousePointerId, created);
    PointerEventData& data = pointer.data;
    Vector3 mouse = input.mousePosition();
    Vector2 position(mouse.x, mouse.y);
    const bool pressed = input.GetMouseButtonDown(0), released = input.GetMouseButtonUp(0);
    // A mouse resting with its button up keeps what it was over: the cast runs when the
    // pointer moves, goes down or up, or is held.
    const bool cast = created || pressed || released || pointer.down || !(position == data.position);
    data.delta = created ? Vector2::Zero() : position - data.position;
    data.position = position;
    data.button = PointerEventData::InputButton::Left;
    if (cast) Raycast(data);
    ProcessPress(pointer, pressed, released, false);
    if (!isActiveAndEnabled()) return;
    // Also needed in frames without a cast: if the object last hit has been destroyed, its Ref
    // gives null and the other hovered objects get their exits.
    HandleExitEnter(data, data.pointerCurrentRaycast.gameObject.Get());
    if (isActiveAndEnabled()) ProcessDrag(pointer);
}

void EventSystem::ProcessPress(Pointer& pointer, bool pressed, bool released, bool isTouch) {
    PointerEventData& data = pointer.data;
    SceneObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // The press and release blocks are separate tests, so a press and release within one frame run
    // both, in that order, and can still click.
    if (pressed) {
        pointer.down = true;
        data.eligibleForClick = true;
        data.delta = Vector2::Zero();
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // A touch has no hover before its press, so its enter is sent here, ahead of the down.
        if (isTouch) HandleExitEnter(data, over);
        SceneObject* taker = SendUpwards(over, data, "OnPointerDown", &IPointerDownHandler::OnPointerDown);
        // An object with only a click handler must still be recorded, or the release would find
        // nothing to click.
        if (!taker) taker = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        data.pointerPress = Ref<SceneObject>(taker);
        data.rawPointerPress = Ref<SceneObject>(over);
        data.clickTime = UnscaledNow();
        // Looked up apart from the press taker: for a button inside a scroll view, the button can
        // hold the press while the scroll view waits for a drag.
        data.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
        if (SceneObject* drag = data.pointerDrag.Get())
            Send(drag, data, "OnInitializePotentialDrag", &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    // A release without a tracked press, such as one that began before the system was enabled, is
    // ignored.
    if (released && pointer.down) {
        SceneObject* press = data.pointerPress.Get();
        Send(press, data, "OnPointerUp", &IPointerUpHandler::OnPointerUp);
        // Looked up again from what is under the pointer now: pressed on button A and released
        // over button B, A gets its up but neither gets a click.
        SceneObject* clickTaker = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (press && press == clickTaker && data.eligibleForClick)
            Send(press, data, "OnPointerClick", &IPointerClickHandler::OnPointerClick);
        if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
            Send(drag, data, "OnEndDrag", &IEndDragHandler::OnEndDrag);
        pointer.down = false;
        data.eligibleForClick = false;
        data.dragging = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        data.pointerDrag.Reset();
        if (isTouch) HandleExitEnter(data, nullptr);
    }
}

void EventSystem::ProcessDrag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    if (!pointer.down || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares, measured from the press so that slow movement adds up. With a
        // threshold of 10, an offset of (6, 7) gives 85 < 100 and waits; (6, 8) gives 100 and
        // drags.
        if (data.useDragThreshold && (data.pressPosition - data.position).SqrMagnitude() < threshold * threshold)
            return;
        // Set even when no object takes the drag, so moving past the threshold costs the press its
        // click in that case too.
        data.dragging = true;
        data.eligibleForClick = false;
        if (SceneObject* drag = data.pointerDrag.Get())
            Send(drag, data, "OnBeginDrag", &IBeginDragHandler::OnBeginDrag);
    }
    // The references are cleared before the up is sent, so the release does not send a second one.
    // On later frames of the drag `press` is null and Send does nothing.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        SceneObject* press = data.pointerPress.Get();
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        Send(press, data, "OnPointerUp", &IPointerUpHandler::OnPointerUp);
    }
    if (SceneObject* drag = data.pointerDrag.Get()) Send(drag, data, "OnDrag", &IDragHandler::OnDrag);
}

void EventSystem::HandleExitEnter(PointerEventData& data, SceneObject* newTarget) {
    SceneObject* oldTarget = data.pointerEnter.Get();
    if (!newTarget || !oldTarget) {
        // The list is moved out first: if an exit handler disables the system, the nested call
        // finds it empty and sends no object a second exit.
        std::vector<Ref<SceneObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& object : hovered) Send(object.Get(), data, "OnPointerExit", &IPointerExitHandler::OnPointerExit);
        if (!newTarget) {
            data.pointerEnter.Reset();
            return;
        }
        // Reached with a new target but no old one, so the whole chain up to the root is entered.
        oldTarget = nullptr;
    }
    if (oldTarget == newTarget) return;
    // The common object and those above it stay hovered and get no event. From Panel/A/Label to
    // Panel/B, Label and A get exits and B an enter.
    SceneObject* common = CommonRoot(oldTarget, newTarget);
    // The chains are taken first: handlers may move or destroy objects.
    std::vector<Ref<SceneObject>> leaving, entering;
    for (SceneObject* o = oldTarget; o && o != common; o = o->parent()) leaving.emplace_back(o);
    for (SceneObject* o = newTarget; o && o != common; o = o->parent()) entering.emplace_back(o);
    for (auto& ref : leaving) {
        std::erase_if(data.hovered, [&ref](const Ref<SceneObject>& h) { return h == ref || !h; });
        Send(ref.Get(), data, "OnPointerExit", &IPointerExitHandler::OnPointerExit);
    }
    data.pointerEnter = Ref<SceneObject>(newTarget);
    for (auto& ref : entering) {
        // Listed before its enter is sent, so it is already due an exit if the handler disables
        // the system.
        data.hovered.push_back(ref);
        Send(ref.Get(), data, "OnPointerEnter", &IPointerEnterHandler::OnPointerEnter);
    }
}

void EventSystem::VisitFields(FieldVisitor& visitor) { visitor.Field("pixelDragThreshold", pixelDragThreshold); }

}  // namespace engine
