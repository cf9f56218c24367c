#pragma once
// Calls the `Construct` of injectable objects with the services registered under exactly its
// parameter types. Which objects and class levels are reached is the InjectionMethod:
//   Class                        the object's run-time class only;
//   ClassHierarchy               its run-time class, then each registered base in turn, up to
//                                the scene-component base (most-derived first);
//   SceneObject                  every injectable component of a scene object and its
//                                descendants, inactive ones included, run-time class only;
//   SceneObjectTopHierarchyOnly  the first injectable component of each direct child, with bases;
//   SceneObjectHierarchy         like SceneObject, with bases.
// Modes 3-5 given a component act on its scene object; given anything else they do nothing.
//
// Every base-class `Construct` is private, so each class level finds only its own. An injectable
// object whose run-time class is not in the type registry is an error (otherwise it would quietly
// get only its base's `Construct`).
#include <type_traits>

#include "engine/object/Object.h"
#include "game/core/services/IInjectable.h"
#include "game/core/services/InjectionMethod.h"

namespace engine {
class Scene;
class SceneObject;
struct TypeInfo;
}  // namespace engine

namespace lawn {

class ServicesInjector {
public:
    ServicesInjector() = delete;

    // Any object: a plain injectable, a scene object, or a scene component.
    template <class T>
    static void Inject(T* runtimeObject, InjectionMethod injectionMethod) {
        IInjectable* injectable = nullptr;
        engine::Object* engineObject = nullptr;
        if constexpr (std::is_polymorphic_v<T>) {
            injectable = dynamic_cast<IInjectable*>(runtimeObject);
            engineObject = dynamic_cast<engine::Object*>(runtimeObject);
        }
        Inject(injectable, engineObject, injectionMethod);
    }

    // Every root of the scene, in root order, with SceneObjectHierarchy.
    static void InjectAllObjectsInScene(const engine::Scene& scene);

private:
    static void Inject(IInjectable* injectable, engine::Object* engineObject, InjectionMethod injectionMethod);

    static void TryInjectConstructor(IInjectable& runtimeObject, const engine::TypeInfo& type);
    static void TryInjectConstructor(IInjectable& runtimeObject);
    static void TryInjectConstructorForTypeHierarchy(IInjectable& runtimeObject);
    static void TryInjectConstructorInAllComponents(engine::SceneObject& sceneObject);
    static void TryInjectConstructorForTypeHierarchyInAllComponents(engine::SceneObject& sceneObject);
    static void TryInjectConstructorForTypeHierarchyInTopComponents(engine::SceneObject& sceneObject);
};

}  // namespace lawn
