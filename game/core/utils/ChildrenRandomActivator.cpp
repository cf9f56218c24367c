/*
 * Picks one direct child at random, then walks over all of them so that just the picked one ends
 * up active.
 */
#include "game/core/utils/ChildrenRandomActivator.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"

namespace lawn {

void ChildrenRandomActivator::DescribeType(engine::TypeBuilder<ChildrenRandomActivator>& type) {
    type.Base<engine::Component>().Factory();
}

engine::Transform* ChildrenRandomActivator::ActivateRandom() {
    engine::Transform& self = transform();
    const auto count = static_cast<int>(self.ChildCount());
    if (count == 0) return nullptr;
    // The index is used with GetChild below, so it must stay under count; the early return keeps
    // an empty range out.
    const int chosen = engine::Random::Range(0, count);
    for (int i = 0; i < count; ++i)
        self.GetChild(static_cast<std::size_t>(i))->sceneObject().SetActive(i == chosen);
    return self.GetChild(static_cast<std::size_t>(chosen));
}

}  // namespace lawn
