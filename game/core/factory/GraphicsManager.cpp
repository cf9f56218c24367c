/*
 * Writes fixed frame pacing into the current engine's time settings, replacing earlier values.
 */
#include "game/core/factory/GraphicsManager.h"

#include "engine/scene/Engine.h"

namespace lawn {

void GraphicsManager::SetQuality() {
    auto& time = engine::Engine::Current().time();
    time.vSyncCount = 0;
    time.targetFrameRate = 60;
}

}  // namespace lawn
