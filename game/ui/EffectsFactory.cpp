#include "game/ui/EffectsFactory.h"

#include "engine/core/Errors.h"

#include "game/city/ICameraManager.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/Injection.h"

namespace lawn {

void EffectsFactory::DescribeType(engine::TypeBuilder<EffectsFactory>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &EffectsFactory::Construct);
}

void EffectsFactory::Construct(IAssetsProvider* assetsProvider, ICameraManager* cameraManager,
                               IConfigsProvider* configsProvider) {
    this->assetsProvider = assetsProvider;
    this->cameraManager = cameraManager;
    this->configsProvider = configsProvider;
}

// No effect templates exist yet, so the prewarm never completes.
void EffectsFactory::Initialize(std::function<void()> onComplete) {}

engine::Task<ParticlesEffect*> EffectsFactory::GetEffect(EffectsId id) {
    throw engine::NotImplementedError("EffectsFactory.GetEffect(" + engine::ToString(id) + ")");
}

}  // namespace lawn
