#pragma once
// Cloning live object trees. The clone is built from the original's serialized form: components
// are created by their registered names and their fields copied through VisitFields; references
// to objects and components inside the original tree point to their counterparts in the clone,
// references to anything outside keep their target.
//
// The clone's root is built inactive, placed, and only then given the original's active flag, so
// a clone of an inactive original gets no Awake / OnEnable until someone activates it.
#include <type_traits>

namespace engine {

class Component;
class Scene;
class SceneObject;
class Transform;

// Under `parent` (keeping the original's world pose when worldPositionStays, else its local
// pose), or, without a parent, as the last root of the active scene.
SceneObject* Instantiate(SceneObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
// As the last root of `scene`, with the original's local pose.
SceneObject* Instantiate(SceneObject& original, Scene& scene);

// Clones the component's whole object and returns the clone's counterpart of the component.
Component* Instantiate(Component& original, Transform* parent = nullptr, bool worldPositionStays = false);

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T& original, Transform* parent = nullptr, bool worldPositionStays = false) {
    return dynamic_cast<T*>(Instantiate(static_cast<Component&>(original), parent, worldPositionStays));
}

}  // namespace engine
