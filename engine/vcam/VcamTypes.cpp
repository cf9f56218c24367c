#include "engine/vcam/VcamTypes.h"

#include "engine/types/TypeRegistry.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/CameraConfiner2D.h"
#include "engine/vcam/SplinePath.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {

void RegisterVcamTypes() {
    auto& registry = TypeRegistry::Instance();
    // The game's rig component that wraps this one owns the bare name.
    registry.Register<VirtualCamera>("vcam.VirtualCamera").Base<Component>().Factory();
    registry.Register<CameraBrain>("CameraBrain").Base<Component>().Factory();
    registry.Register<SplinePath>("SplinePath").Base<Component>().Factory();
    registry.Register<CameraConfiner2D>("CameraConfiner2D").Base<Component>().Factory();
}

}  // namespace engine
