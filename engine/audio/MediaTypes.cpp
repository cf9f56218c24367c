/*
 * Registers AudioClip and AudioSource by name with the shared type registry, giving each its base
 * type and a factory.
 */
#include "engine/audio/MediaTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

void RegisterMediaTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<AudioClip>("AudioClip").Base<Object>().Factory();
    registry.Register<AudioSource>("AudioSource").Base<Component>().Factory();
}

}  // namespace engine
