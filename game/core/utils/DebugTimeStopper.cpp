/*
 * Polls the keyboard on each Update and flips the running engine's time scale between 0 and 1.
 */
#include "game/core/utils/DebugTimeStopper.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Engine.h"

namespace lawn {

void DebugTimeStopper::DescribeType(engine::TypeBuilder<DebugTimeStopper>& type) {
    type.Base<engine::Component>().Factory();
}

void DebugTimeStopper::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) ToggleTime();
}

void DebugTimeStopper::ToggleTime() {
    engine::Time& time = engine::Engine::Current().time();
    // A slow-motion scale such as 0.5 goes to 1 first, so freezing from there takes two presses.
    time.SetTimeScale(engine::Mathf::Approximately(time.timeScale(), 1.0f) ? 0.0f : 1.0f);
}

}  // namespace lawn
