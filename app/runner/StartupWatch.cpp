/*
 * Records the first failure that the asset loader or the scene manager reports; Stop ends both
 * subscriptions but keeps the message.
 */
#include "app/runner/StartupWatch.h"

#include "engine/assets/AssetLoader.h"
#include "engine/scene/SceneManager.h"

namespace lawn::app {

StartupWatch::StartupWatch(engine::AssetLoader& loader, engine::SceneManager& scenes)
    : loads_(loader.OnLoadFailed.Subscribe([this](const std::string& message) { Note(message); })),
      scenes_(scenes.OnLoadFailed.Subscribe([this](const std::string& message) { Note(message); })) {}

void StartupWatch::Stop() {
    loads_.Reset();
    scenes_.Reset();
}

void StartupWatch::Note(const std::string& message) {
    // Empty means nothing noted yet, so later messages don't replace the first.
    if (firstFailure_.empty()) firstFailure_ = message;
}

}  // namespace lawn::app
