#pragma once
// The methods animation clip events may call, by name, per component class. A class registers
// its receivers once, beside its type registration:
//     engine::AnimationEvents::Register<CharacterAnimationsHandler>("OnHit", &CharacterAnimationsHandler::OnHit);
// An event then calls that method on every component of the animator's object that is of the
// class (or derives from it), enabled or not, in component order. Registering a name twice for
// one class keeps the first; for a component matching several registrations of one name (a base
// and a derived class) only the first registered runs, so register virtual methods on the base.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/object/Component.h"

namespace engine {

class SceneObject;

class AnimationEvents {
public:
    // Sets `matched` when the component is of the class, before calling the method.
    using Invoker = std::function<void(Component& component, bool& matched)>;

    template <class T>
    static void Register(std::string functionName, void (T::*method)()) {
        static_assert(std::is_base_of_v<Component, T>, "animation events call components");
        Add(std::move(functionName), typeid(T), [method](Component& component, bool& matched) {
            T* receiver = dynamic_cast<T*>(&component);
            matched = receiver != nullptr;
            if (matched) (receiver->*method)();
        });
    }

    // Calls the method on the object's components. Returns how many received it; an exception
    // from one is logged with the object's name and the others still run.
    static int Send(SceneObject& object, std::string_view functionName);

private:
    static void Add(std::string functionName, std::type_index type, Invoker invoke);
};

}  // namespace engine
