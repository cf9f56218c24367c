/*
 * Starts the game from the first bootstrapper's Awake and reduces later ones to injecting their
 * scene. The shared instance decides which path runs.
 */
#include "game/core/services/Bootstrapper.h"

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/services/ServicesInjector.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/BootstrapState.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/Required.h"

namespace lawn {

engine::Ref<Bootstrapper> Bootstrapper::instance;

void Bootstrapper::DescribeType(engine::TypeBuilder<Bootstrapper>& type) {
    type.Base<engine::Component>().Factory();
}

void Bootstrapper::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("gameStateMachine", gameStateMachine);
    visitor.Field("servicesLocator", servicesLocator);
}

void Bootstrapper::Awake() {
    if (instance) {
        ServicesInjector::InjectAllObjectsInScene(*sceneObject().scene());
        engine::Destroy(&sceneObject());
        return;
    }
    instance = engine::Ref<Bootstrapper>(this);
    engine::Engine::Current().sceneManager().DontDestroyOnLoad(&sceneObject());
    try {
        StartTheGame();
    } catch (...) {
        // Kept before rethrowing so StartupError can report it. The instance stays set, so a later
        // bootstrapper does not retry the start.
        startupError = std::current_exception();
        throw;
    }
}

void Bootstrapper::StartTheGame() {
    // Both references are checked before anything is initialised. The locator comes first because
    // injection takes its services from there, and the state machine enters its first state only
    // after the scene is injected.
    auto& locator = Required(servicesLocator, "The bootstrapper's services locator");
    auto& machine = Required(gameStateMachine, "The bootstrapper's game state machine");
    locator.Initialize(&machine);
    ServicesInjector::InjectAllObjectsInScene(*sceneObject().scene());
    machine.Initialize();
    machine.Enter<BootstrapState>();
}

}  // namespace lawn
