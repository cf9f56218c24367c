/*
 * Registers Animator as a Component and RuntimeAnimatorController as a ScriptableObject in the
 * shared TypeRegistry, each under its string name and with a factory.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<Animator>("Animator").Base<Component>().Factory();
    registry.Register<RuntimeAnimatorController>("RuntimeAnimatorController").Base<ScriptableObject>().Factory();
}

}  // namespace engine
