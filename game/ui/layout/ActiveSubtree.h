#pragma once
// Components of an object and of its descendants whose own flags are on, judged from the object
// down: a layout widget filled while its panel is hidden still finds its parts.
#include <vector>

#include "engine/object/SceneObject.h"

namespace lawn::ActiveSubtree {

template <class T>
T* FindFirst(const engine::SceneObject& root) {
    if (T* found = root.GetComponent<T>()) return found;
    for (const auto& child : root.Children())
        if (child->activeSelf())
            if (T* found = FindFirst<T>(*child)) return found;
    return nullptr;
}

template <class T>
void Collect(const engine::SceneObject& root, std::vector<T*>& found) {
    for (T* component : root.GetComponents<T>()) found.push_back(component);
    for (const auto& child : root.Children())
        if (child->activeSelf()) Collect(*child, found);
}

}  // namespace lawn::ActiveSubtree
