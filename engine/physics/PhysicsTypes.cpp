/*
 * Registers the physics components with the type registry under their names, each with its base
 * type, so that the registry knows the hierarchy.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

void RegisterPhysicsTypes() {
    auto& registry = TypeRegistry::Instance();
    // Collider has pure virtual methods and cannot be instantiated, so unlike the concrete types
    // below it is registered without a factory.
    registry.Register<Collider>("Collider").Base<Component>();
    registry.Register<BoxCollider>("BoxCollider").Base<Collider>().Factory();
    registry.Register<SphereCollider>("SphereCollider").Base<Collider>().Factory();
    registry.Register<CapsuleCollider>("CapsuleCollider").Base<Collider>().Factory();
    registry.Register<CharacterController>("CharacterController").Base<Collider>().Factory();
    registry.Register<Rigidbody>("Rigidbody").Base<Component>().Factory();
}

}  // namespace engine
