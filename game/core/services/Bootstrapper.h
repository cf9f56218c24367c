#pragma once
// The game's single entry point. The first bootstrapper of the run keeps its object (the locator,
// the state machine and the component services beneath it) across scene loads and starts the
// game; a later one, in a scene loaded afterwards, only injects its own scene and goes away.
#include <exception>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class GameStateMachine;
class ServicesLocator;

class Bootstrapper : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<Bootstrapper>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The first bootstrapper of the run, while it lives.
    static Bootstrapper* Instance() { return instance.Get(); }

    // Why the synchronous start-up failed; empty when it did not. The error is also raised to
    // the engine, which logs it.
    const std::exception_ptr& StartupError() const { return startupError; }

    GameStateMachine* gameStateMachine = nullptr;
    ServicesLocator* servicesLocator = nullptr;

protected:
    void Awake() override;

private:
    void StartTheGame();

    static engine::Ref<Bootstrapper> instance;
    std::exception_ptr startupError;
};

}  // namespace lawn
