#pragma once
// Searches and walks over transform trees.
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace lawn::TransformExtensions {

using TransformMatch = std::function<bool(engine::Transform&)>;

// The topmost ancestor, or the transform itself.
engine::Transform& GetRootTransform(engine::Transform& transform);
// Direct children only, in sibling order.
std::vector<engine::Transform*> FindChildren(engine::Transform& parent, const TransformMatch& match);
engine::Transform* FindChild(engine::Transform& parent, const TransformMatch& match);
// The parent itself when it matches, else depth first in sibling order (each child before its
// descendants); nullptr when nothing matches.
engine::Transform* FindChildRecursive(engine::Transform& parent, const TransformMatch& match);
// Every descendant, depth first; each before its own children, or after them with reverseOrder.
void ForEachChildRecursively(engine::Transform& transform, const std::function<void(engine::Transform&)>& action,
                             bool reverseOrder = false);
std::vector<engine::Vector3> GetPositionsArray(std::span<engine::Transform* const> transforms);

// The first T on the direct children, in sibling order; nullptr when none has one.
template <class T>
T* GetComponentInTopChildren(engine::Transform& transform) {
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        if (T* found = transform.GetChild(i)->sceneObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace lawn::TransformExtensions
