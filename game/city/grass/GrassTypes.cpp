/*
 * Describes the grass components in the shared type registry and makes the pixel counter's kernel
 * findable by its function name.
 */
#include "game/city/grass/GrassTypes.h"

#include <string>

#include "engine/gpu/ComputeKernels.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/grass/PixelsCounterGPU.h"
#include "game/city/grass/RenderTextureDataProvider.h"
#include "game/city/grass/UniqueColorGenerator.h"

namespace lawn {

void RegisterGrassTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<RenderTextureDataProvider>("RenderTextureDataProvider");
    types.Describe<PixelsCounterGPU>("PixelsCounterGPU");
    types.Describe<UniqueColorGenerator>("UniqueColorGenerator");
    // The lookup keeps a second call from registering the kernel under the same name again; the
    // descriptions above are repeated on each call.
    if (!engine::ComputeKernels::Find(PixelsCounterGPU::KernelFunction))
        engine::ComputeKernels::Register(std::string(PixelsCounterGPU::KernelFunction), &PixelsCounterGPU::CountKernel);
}

}  // namespace lawn
