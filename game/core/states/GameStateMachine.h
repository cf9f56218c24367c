#pragma once
// The game's top-level flow: one instance of each state, created once and reused on every entry.
//
// Enter<T> runs, in order: the current state's Exit, OnStateExit, the look-up of T (an unknown
// state fails here, after Exit, and the old state stays current), T's Enter, then OnStateChanged
// when the state now current differs from the one before. A state whose Enter switches again
// finishes that inner switch first; the outer switch then reports the inner one's state too.
#include <memory>
#include <typeindex>
#include <utility>

#include "engine/core/OrderedMap.h"
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IService.h"
#include "game/core/services/InjectionMethod.h"
#include "game/core/services/ServicesInjector.h"
#include "game/core/states/IState.h"

namespace lawn {

class GameStateMachine : public engine::Component, public IService {
public:
    static void DescribeType(engine::TypeBuilder<GameStateMachine>& type);

    // Adds and injects the seven states.
    void Initialize();

    // Creates a T; keeps it unless T already has a state; injects it with its own class's Construct.
    template <class T>
    void AddState() {
        auto state = std::make_unique<T>();
        T* created = state.get();
        states.try_emplace(typeid(T), std::move(state));  // a class that has a state keeps it
        ServicesInjector::Inject(created, InjectionMethod::Class);
    }

    template <class T>
    void Enter() {
        Enter(typeid(T));
    }
    void Enter(std::type_index stateType);

    // KeyNotFoundError for a state class never added.
    template <class T>
    T* GetState() const {
        return dynamic_cast<T*>(&Get(typeid(T)));
    }

    IState* CurrentState() const { return currentState; }
    engine::Event<IState*>& OnStateChanged() { return onStateChanged; }
    engine::Event<IState*>& OnStateExit() { return onStateExit; }

private:
    IState& Get(std::type_index stateType) const;

    engine::OrderedMap<std::type_index, std::unique_ptr<IState>> states;
    IState* currentState = nullptr;
    engine::Event<IState*> onStateChanged;
    engine::Event<IState*> onStateExit;
};

}  // namespace lawn
