#pragma once
// Until the game reaches its play state, a load that fails is a start-up error: the start-up
// cannot go on without what did not arrive (a config, a template, a scene, a sprite, a template's
// root component) and would otherwise wait for it for ever. The watch keeps the first such
// failure for the runner to end the run with.
#include <string>

#include "engine/events/Event.h"

namespace engine {
class AssetLoader;
class SceneManager;
}  // namespace engine

namespace lawn::app {

class StartupWatch {
public:
    StartupWatch(engine::AssetLoader& loader, engine::SceneManager& scenes);

    // The start-up is over; later failures are the game's to handle.
    void Stop();
    bool Watching() const { return loads_.Active(); }
    // The first failure, empty while there is none.
    const std::string& FirstFailure() const { return firstFailure_; }

private:
    void Note(const std::string& message);

    engine::Subscription loads_;
    engine::Subscription scenes_;
    std::string firstFailure_;
};

}  // namespace lawn::app
