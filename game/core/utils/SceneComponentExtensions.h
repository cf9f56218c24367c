#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace lawn::SceneComponentExtensions {

// Copies of `original` (as roots of the active scene) at `quantity` even steps around `origin`
// on the X/Z plane, at height 0.5 and without rotation. Nothing for a quantity of 0 or less.
void InstantiateAroundPoint(engine::SceneObject& original, engine::Vector3 origin, float radius, int quantity);

// The T on each direct child of the component's object that has one, in sibling order.
template <class T>
std::vector<T*> GetComponentsInTopChildren(const engine::Component& component) {
    std::vector<T*> found;
    const engine::Transform& transform = component.transform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        if (T* child = transform.GetChild(i)->sceneObject().GetComponent<T>()) found.push_back(child);
    return found;
}

}  // namespace lawn::SceneComponentExtensions
