/*
 * Enters the agent, surface and source components in the type registry, each under its class name
 * with Component as its base and a factory.
 */
#include "engine/nav/NavTypes.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

void RegisterNavTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<NavMeshAgent>("NavMeshAgent").Base<Component>().Factory();
    registry.Register<NavMeshSurface>("NavMeshSurface").Base<Component>().Factory();
    registry.Register<NavMeshSource>("NavMeshSource").Base<Component>().Factory();
}

}  // namespace engine
