/*
 * Turns SDL's mouse, touch and keyboard events into engine input events and holds them until they
 * are asked for. Handle translates an event as it arrives and appends the result to a queue; Poll
 * hands the queue over in arrival order and empties it, so an event is delivered once. A map keeps
 * each finger's number from press to release, so its moves and its release carry the number its
 * press was given. Handle also notes whether the latest pointer input was mouse or touch.
 */
#include "app/window/SdlInputDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/KeyCode.h"

namespace lawn::app {

namespace {

using engine::InputEvent;
using engine::KeyCode;
using engine::Vector2;

// SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle 2. The -1
// tells Handle to drop other buttons.
int ButtonFor(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

Vector2 MousePoint(int x, int y, int height) {
    // SDL counts y down from the top: in a window 960 high, 100 becomes 860.
    return Vector2(static_cast<float>(x), static_cast<float>(height - y));
}

}  // namespace

int SdlInputDevice::KeyFor(std::int32_t key) {
    // These pass through unchanged, which relies on the engine using the same codes for them as
    // SDL, the ASCII values: 97 for a, 48 for 0.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return key;
    switch (key) {
        case SDLK_BACKSPACE: return static_cast<int>(KeyCode::Backspace);
        case SDLK_TAB: return static_cast<int>(KeyCode::Tab);
        case SDLK_RETURN: return static_cast<int>(KeyCode::Return);
        case SDLK_ESCAPE: return static_cast<int>(KeyCode::Escape);
        case SDLK_SPACE: return static_cast<int>(KeyCode::Space);
        case SDLK_DELETE: return static_cast<int>(KeyCode::Delete);
        case SDLK_UP: return static_cast<int>(KeyCode::UpArrow);
        case SDLK_DOWN: return static_cast<int>(KeyCode::DownArrow);
        case SDLK_RIGHT: return static_cast<int>(KeyCode::RightArrow);
        case SDLK_LEFT: return static_cast<int>(KeyCode::LeftArrow);
        case SDLK_RSHIFT: return static_cast<int>(KeyCode::RightShift);
        case SDLK_LSHIFT: return static_cast<int>(KeyCode::LeftShift);
        case SDLK_RCTRL: return static_cast<int>(KeyCode::RightControl);
        case SDLK_LCTRL: return static_cast<int>(KeyCode::LeftControl);
        case SDLK_RALT: return static_cast<int>(KeyCode::RightAlt);
        case SDLK_LALT: return static_cast<int>(KeyCode::LeftAlt);
        default: break;
    }
    // The offset carries over because SDL's F1 to F12 are consecutive, and KeyCode has to be so
    // too: F5 is F1 plus 4.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<int>(KeyCode::F1) + (key - SDLK_F1);
    return static_cast<int>(KeyCode::None);
}

int SdlInputDevice::FingerId(std::int64_t sdlFinger, bool down) {
    if (auto found = fingers_.find(sdlFinger); found != fingers_.end()) return found->second;
    // A move or release whose press was not seen has no number, and the -1 makes Handle ignore it.
    if (!down) return -1;
    // The lowest number not held by another finger, as phones number touches.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& held) { return held.second == id; })) ++id;
    // With 0 and 1 held, a third finger gets 2. If 0 is then lifted, the next press takes 0 while
    // the others keep theirs.
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInputDevice::Handle(const SDL_Event& event, int width, int height) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Leaving before mouseSeen_ is set matters: a mouse event made from a touch would
            // otherwise report a mouse in the middle of touch input.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            mouseSeen_ = true;
            queued_.push_back(InputEvent::MouseMoveTo(MousePoint(event.motion.x, event.motion.y, height)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const int button = ButtonFor(event.button.button);
            if (button < 0) return;
            mouseSeen_ = true;
            // A click lands where the pointer is, even if no move arrived first.
            queued_.push_back(InputEvent::MouseMoveTo(MousePoint(event.button.x, event.button.y, height)));
            queued_.push_back(InputEvent::Mouse(
                event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, button));
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            mouseSeen_ = true;
            // A flipped wheel reports its steps with the sign reversed, so -1 turns them back: a y
            // of 1 becomes -1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            queued_.push_back(InputEvent::WheelBy(
                Vector2(static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip)));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            const int id = FingerId(event.tfinger.fingerId, down);
            if (id < 0) return;
            mouseSeen_ = false;
            // Finger positions run from 0 to 1 from the top left: in a 540 x 960 window, (0.5,
            // 0.25) becomes (270, 720).
            const Vector2 position(event.tfinger.x * static_cast<float>(width),
                                   (1.0f - event.tfinger.y) * static_cast<float>(height));
            const auto kind = down ? InputEvent::Kind::TouchDown
                                   : (event.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp : InputEvent::Kind::TouchMove);
            queued_.push_back(InputEvent::Touch(kind, id, position));
            // Freed only after the release is queued under its number; a later press can then
            // reuse it.
            if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL send further key-downs, which are dropped so that one press
            // gives one KeyDown.
            if (event.key.repeat) return;
            const int key = KeyFor(event.key.keysym.sym);
            if (key == static_cast<int>(KeyCode::None)) return;
            queued_.push_back(
                InputEvent::Key(event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, key));
            return;
        }
        default:
            return;
    }
}

void SdlInputDevice::Poll(std::vector<engine::InputEvent>& events) {
    // Appends, so events the caller has already gathered stay in front.
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

}  // namespace lawn::app
