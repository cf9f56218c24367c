/*
 * Enters the engine's own object kinds in the shared type registry, each under a string name and,
 * except for the root Object, with its direct base class.
 */
#include "engine/types/EngineTypes.h"

#include "engine/assets/BinaryAsset.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<Object>("Object");
    registry.Register<SceneObject>("SceneObject").Base<Object>();
    registry.Register<Component>("Component").Base<Object>();
    // Names only its direct base, Component, which in turn names Object. It is the one kind in
    // this table registered with a factory.
    registry.Register<Transform>("Transform").Base<Component>().Factory();
    registry.Register<ScriptableObject>("ScriptableObject").Base<Object>();
    registry.Register<TemplateAsset>("TemplateAsset").Base<Object>();
    registry.Register<SceneAsset>("SceneAsset").Base<Object>();
    registry.Register<BinaryAsset>("BinaryAsset").Base<Object>();
}

}  // namespace engine
