/*
 * Searches and walks transform trees through caller-supplied callbacks. The searches return
 * pointers to the live transforms, not copies, and the recursive functions go one call deeper for
 * each tree level.
 */
#include "game/core/utils/TransformExtensions.h"

namespace lawn::TransformExtensions {

using engine::Transform;

Transform& GetRootTransform(Transform& transform) { return transform.root(); }

std::vector<Transform*> FindChildren(Transform& parent, const TransformMatch& match) {
    std::vector<Transform*> found;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (Transform* child = parent.GetChild(i); match(*child)) found.push_back(child);
    return found;
}

Transform* FindChild(Transform& parent, const TransformMatch& match) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (Transform* child = parent.GetChild(i); match(*child)) return child;
    return nullptr;
}

Transform* FindChildRecursive(Transform& parent, const TransformMatch& match) {
    // Testing the node before its children lets the recursive call cover both, and the first match
    // ends the whole search.
    if (match(parent)) return &parent;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (Transform* found = FindChildRecursive(*parent.GetChild(i), match)) return found;
    return nullptr;
}

void ForEachChildRecursively(Transform& transform, const std::function<void(Transform&)>& action, bool reverseOrder) {
    // The starting transform itself is not passed to the action. For children A (with child A1)
    // and B the order is A, A1, B, or A1, A, B when reversed; siblings stay in forward order. The
    // action must leave the child lists unchanged, since the loop goes by index.
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Transform& child = *transform.GetChild(i);
        if (!reverseOrder) action(child);
        ForEachChildRecursively(child, action, reverseOrder);
        if (reverseOrder) action(child);
    }
}

std::vector<engine::Vector3> GetPositionsArray(std::span<Transform* const> transforms) {
    std::vector<engine::Vector3> positions;
    positions.reserve(transforms.size());
    // Entry i belongs to transform i; null pointers are not allowed in the span.
    for (Transform* transform : transforms) positions.push_back(transform->position());
    return positions;
}

}  // namespace lawn::TransformExtensions
