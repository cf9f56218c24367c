/*
 * Turns a device's raw event stream into input state that stays fixed for a frame. Each Poll
 * resets the per-frame flags, merges events held back earlier with new ones, and applies them in
 * order. A finger, button or key changes state at most once per frame; what follows on that
 * channel waits, so a quick tap is still seen as a press and then a release. The getters read the
 * state the last Poll left.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// The engine registry of input systems: the one bound to the running engine.
InputSystem* engineSystem = nullptr;
const Engine* engineOfSystem = nullptr;

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

InputSystem::~InputSystem() {
    // Only the system that is currently bound clears the binding; one made later for another
    // engine stays in place.
    if (engineSystem == this) {
        engineSystem = nullptr;
        engineOfSystem = nullptr;
    }
}

InputSystem& InputSystem::ForEngine(Engine& engine) {
    if (engineSystem && engineOfSystem == &engine) return *engineSystem;
    // The frame hook owns the system, so it goes when the engine drops its hooks.
    auto system = std::make_shared<InputSystem>();
    engineSystem = system.get();
    engineOfSystem = &engine;
    engine.AddFrameHook(FramePhase::Input, [system] { system->Poll(); });
    return *engineSystem;
}

// Unlike ForEngine this creates nothing, and a system bound to a different engine counts as none.
InputSystem* InputSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engineOfSystem != engine) return nullptr;
    return engineSystem;
}

void InputSystem::SetDevice(std::shared_ptr<IInputDevice> device) { device_ = std::move(device); }

void InputSystem::Poll() {
    BeginFrame();
    // Held-back events go first because they are older than anything the device appends below.
    std::vector<InputEvent> events = std::move(heldBack_);
    heldBack_.clear();
    // Without a device the frame still advances: flags were reset above and held-back events are
    // still applied.
    if (device_) device_->Poll(events);

    std::set<ChannelId> changed;
    std::set<ChannelId> blocked;
    for (const InputEvent& event : events) {
        ChannelId channel;
        const bool hasChannel = ChannelOf(event, channel);
        // Once a channel is blocked, its moves wait as well, or a move made after the release
        // would be applied before it.
        if (hasChannel && blocked.count(channel)) {
            heldBack_.push_back(event);
            continue;
        }
        // For key events down, up, down in one poll, the first down applies now, the up blocks the
        // channel and the second down queues behind it. The next frame applies the up, and the
        // frame after that the second down.
        if (hasChannel && IsPressOrRelease(event) && changed.count(channel)) {
            blocked.insert(channel);
            heldBack_.push_back(event);
            continue;
        }
        // Events that changed nothing, such as a repeated KeyDown, return false and leave the
        // channel open for a real change this frame.
        if (Apply(event) && hasChannel) changed.insert(channel);
    }

    // Touches that ended in this poll are still listed, so the game sees their final phase; the
    // next BeginFrame drops them.
    touches_.clear();
    for (const TouchRecord& record : records_) touches_.push_back(record.touch);
}

void InputSystem::BeginFrame() {
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [](const TouchRecord& r) { return IsOver(r.touch.phase); }),
                   records_.end());
    for (TouchRecord& record : records_) {
        // Deltas are measured from this point. A touch starting the frame at x = 10 and moving to
        // 14, then 20, reports 10, not the last step of 6.
        record.frameStart = record.touch.position;
        record.touch.deltaPosition = Vector2::Zero();
        record.touch.phase = TouchPhase::Stationary;
    }
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    keysDown_.clear();
    keysUp_.clear();
    scroll_ = Vector2::Zero();
}

// Returns true only when a press or release really changed state, which is what uses up the
// channel's one change for the frame.
bool InputSystem::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: return ApplyTouch(event);
        case Kind::MouseMove:
        case Kind::MouseDown:
        case Kind::MouseUp: return ApplyMouse(event);
        // Wheel events add up: 1 notch and then 2 in the same frame give 3.
        case Kind::Wheel: scroll_ = scroll_ + event.scroll; return false;
        case Kind::KeyDown:
        case Kind::KeyUp: return ApplyKey(event);
    }
    return false;
}

bool InputSystem::ApplyTouch(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    TouchRecord* record = FindTouch(event.id);
    if (event.kind == Kind::TouchDown) {
        if (!record) {
            records_.push_back({Touch{event.id, event.position, Vector2::Zero(), TouchPhase::Began}, event.position});
            return true;
        }
        // A second down for a finger already touching counts as a move, so no duplicate record
        // appears.
        if (!IsOver(record->touch.phase)) MoveTouch(*record, event.position);
        return false;
    }
    // Moves and releases for an unknown or finished finger are dropped.
    if (!record || IsOver(record->touch.phase)) return false;
    if (event.kind == Kind::TouchMove) {
        MoveTouch(*record, event.position);
        return false;
    }
    record->touch.position = event.position;
    record->touch.deltaPosition = event.position - record->frameStart;
    record->touch.phase = event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
    return true;
}

void InputSystem::MoveTouch(TouchRecord& record, Vector2 position) {
    record.touch.position = position;
    // A touch that moves in its first frame stays Began with a zero delta, so the game does not
    // miss the start; only its position follows.
    if (record.touch.phase == TouchPhase::Began) return;
    record.touch.phase = TouchPhase::Moved;
    record.touch.deltaPosition = position - record.frameStart;
}

bool InputSystem::ApplyMouse(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::MouseMove) {
        mousePosition_ = event.position;
        return false;
    }
    // This also guards the array indexing below, since the id comes straight from the device.
    if (event.id < 0 || event.id >= kMouseButtonCount) return false;
    auto button = static_cast<std::size_t>(event.id);
    const bool press = event.kind == Kind::MouseDown;
    // A press while held, or a release while up, must not raise the down or up flag again.
    if (mouseHeld_[button] == press) return false;
    mouseHeld_[button] = press;
    (press ? mouseDown_ : mouseUp_)[button] = true;
    return true;
}

bool InputSystem::ApplyKey(const InputEvent& event) {
    const bool press = event.kind == InputEvent::Kind::KeyDown;
    const bool held = keysHeld_.count(event.id) != 0;
    if (held == press) return false;
    if (press) {
        keysHeld_.insert(event.id);
        keysDown_.insert(event.id);
    } else {
        keysHeld_.erase(event.id);
        keysUp_.insert(event.id);
    }
    return true;
}

// Moves and wheel events can be merged within a frame, so they never block a channel themselves.
bool InputSystem::IsPressOrRelease(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    return event.kind != Kind::TouchMove && event.kind != Kind::MouseMove && event.kind != Kind::Wheel;
}

// The id alone is not enough: finger 0 and mouse button 0 share a number, so the kind is part of
// the channel. Mouse moves and the wheel have none and are applied at once.
bool InputSystem::ChannelOf(const InputEvent& event, ChannelId& channel) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: channel = {Channel::Touch, event.id}; return true;
        case Kind::MouseDown:
        case Kind::MouseUp: channel = {Channel::Mouse, event.id}; return true;
        case Kind::KeyDown:
        case Kind::KeyUp: channel = {Channel::Key, event.id}; return true;
        case Kind::MouseMove:
        case Kind::Wheel: return false;
    }
    return false;
}

// The pointer goes stale when a record is added or erased, so use it only within the handling of
// one event.
InputSystem::TouchRecord* InputSystem::FindTouch(int fingerId) {
    for (TouchRecord& record : records_)
        if (record.touch.fingerId == fingerId) return &record;
    return nullptr;
}

const Touch& InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) throw ArgumentOutOfRangeError("index", std::to_string(index));
    return touches_[static_cast<std::size_t>(index)];
}

// Must run before the cast to size_t, which would turn -1 into a huge index.
void InputSystem::CheckButton(int button) {
    if (button < 0 || button >= kMouseButtonCount) throw ArgumentOutOfRangeError("button", std::to_string(button));
}

bool InputSystem::GetMouseButton(int button) const {
    CheckButton(button);
    return mouseHeld_[static_cast<std::size_t>(button)];
}

bool InputSystem::GetMouseButtonDown(int button) const {
    CheckButton(button);
    return mouseDown_[static_cast<std::size_t>(button)];
}

bool InputSystem::GetMouseButtonUp(int button) const {
    CheckButton(button);
    return mouseUp_[static_cast<std::size_t>(button)];
}

float InputSystem::GetAxis(std::string_view axisName) const {
    if (axisName == "Mouse ScrollWheel") return scroll_.y * kScrollWheelPerNotch;
    throw ArgumentError("Input axis '" + std::string(axisName) + "' is not set up");
}

}  // namespace engine
