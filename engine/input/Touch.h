#pragma once
// One finger on the screen as seen in the current frame.
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    // Screen pixels, origin at the bottom left.
    Vector2 position;
    // Movement since the previous frame; zero in the frame the finger comes down.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
