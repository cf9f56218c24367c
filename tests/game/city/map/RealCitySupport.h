#pragma once
// The shipped city brought up through the registered services, as the game does once its main
// scene is in: the game factory spawns the city template, then the map runs its start-up. The
// areas' save entries and the balances must be prepared first.
#include "engine/scene/Engine.h"

namespace lawn {
class Map;
}

namespace lawn::test {

// Fails the test (fatally) when the city does not spawn or start within a few frames.
void SpawnAndStartRealCity(engine::Engine& engine, Map*& map);

}  // namespace lawn::test
