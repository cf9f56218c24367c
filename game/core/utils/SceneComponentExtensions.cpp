/*
 * Places copies of an object evenly on a horizontal circle, using only the X and Z of the origin.
 */
#include "game/core/utils/SceneComponentExtensions.h"

#include "engine/assets/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace lawn::SceneComponentExtensions {

void InstantiateAroundPoint(engine::SceneObject& original, engine::Vector3 origin, float radius, int quantity) {
    // A negative step would never reach 360.
    if (quantity <= 0) return;
    float step = 360.0f / static_cast<float>(quantity);
    // With a quantity of 4 the angles are 90, 180, 270 and 360; starting at one step instead of 0
    // keeps the 0/360 spot from being filled twice.
    for (float angle = step; angle <= 360.0f; angle += step) {
        float radians = angle * engine::Mathf::Deg2Rad;
        engine::Vector3 position(origin.x + engine::Mathf::Cos(radians) * radius, 0.5f,
                                 origin.z + engine::Mathf::Sin(radians) * radius);
        engine::SceneObject* copy = engine::Instantiate(original);
        if (copy) copy->transform().SetPositionAndRotation(position, engine::Quaternion::Identity());
    }
}

}  // namespace lawn::SceneComponentExtensions
