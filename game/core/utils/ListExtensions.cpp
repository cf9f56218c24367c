/*
 * Searches lists linearly for the nearest point by squared distance, or for a point within a
 * per-axis tolerance; GetClosest relies on the index search.
 */
#include "game/core/utils/ListExtensions.h"

#include "engine/math/Mathf.h"

namespace lawn::ListExtensions {

int GetClosestIndex(std::span<const Vector3> objects, Vector3 target) {
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        float distance = (objects[i] - target).SqrMagnitude();
        // A negative best marks that nothing is chosen yet, so the first element is taken whatever
        // its distance; later ties keep the earlier index.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

Vector3 GetClosest(std::span<const Vector3> objects, Vector3 target) {
    int index = GetClosestIndex(objects, target);
    return index < 0 ? Vector3::Zero() : objects[static_cast<std::size_t>(index)];
}

bool ContainsApproximate(std::span<const Vector2> list, Vector2 item, float e) {
    for (Vector2 element : list)
        if (engine::Mathf::Abs(element.x - item.x) <= e && engine::Mathf::Abs(element.y - item.y) <= e) return true;
    return false;
}

}  // namespace lawn::ListExtensions
