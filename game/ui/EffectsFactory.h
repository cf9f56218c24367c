#pragma once
// Keeps one instance of each particle effect under a persistent container. Instances wait there
// inactive and far away until someone plays them; all users of an id share its instance.
#include <functional>
#include <map>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/IEffectsFactory.h"

namespace lawn {

class IAssetsProvider;
class ICameraManager;
class IConfigsProvider;

class EffectsFactory : public engine::Component, public IEffectsFactory {
public:
    static void DescribeType(engine::TypeBuilder<EffectsFactory>& type);

    // Creates the container, then the prewarmed effects one after another. An effect that cannot
    // be created is logged as an error and skipped: the prewarm still ends, reports ready and
    // calls `onComplete`, and the effect is tried again when it is first requested.
    void Initialize(std::function<void()> onComplete) override;
    bool IsReady() const override { return isReady; }
    engine::Task<ParticlesEffect*> GetEffect(EffectsId id) override;

    // The persistent "Effects" object's transform, once Initialize has run.
    engine::Transform* Container() const { return container.Get(); }

    // Where a fresh instance waits until its first play.
    static constexpr float kParkingCoordinate = 9999.0f;

private:
    void Construct(IAssetsProvider* assetsProvider, ICameraManager* cameraManager, IConfigsProvider* configsProvider);

    void CreateContainer();
    ParticlesEffect* Stored(EffectsId id) const;
    // Coroutines hold the factory weakly: a factory gone meanwhile ends them quietly.
    static engine::Task<void> Prewarm(engine::Ref<EffectsFactory> self, std::function<void()> onComplete);
    static engine::Task<ParticlesEffect*> Create(engine::Ref<EffectsFactory> self, EffectsId id);
    static engine::Task<ParticlesEffect*> CreateInstance(engine::Ref<EffectsFactory> self,
                                                         engine::AssetReference effectTemplate);

    engine::Ref<engine::Transform> container;
    std::map<EffectsId, engine::Ref<ParticlesEffect>> effects;
    IAssetsProvider* assetsProvider = nullptr;
    ICameraManager* cameraManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    bool isReady = false;
};

}  // namespace lawn
