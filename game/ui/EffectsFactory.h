#pragma once
// Keeps one instance of each particle effect under a persistent container.
#include <functional>

#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/IEffectsFactory.h"

namespace lawn {

class IAssetsProvider;
class ICameraManager;
class IConfigsProvider;

class EffectsFactory : public engine::Component, public IEffectsFactory {
public:
    static void DescribeType(engine::TypeBuilder<EffectsFactory>& type);

    void Initialize(std::function<void()> onComplete) override;
    bool IsReady() const override { return isReady; }
    engine::Task<ParticlesEffect*> GetEffect(EffectsId id) override;

private:
    void Construct(IAssetsProvider* assetsProvider, ICameraManager* cameraManager, IConfigsProvider* configsProvider);

    IAssetsProvider* assetsProvider = nullptr;
    ICameraManager* cameraManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    bool isReady = false;
};

}  // namespace lawn
