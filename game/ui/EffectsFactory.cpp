/*
 * Creates particle effects from config templates in coroutines and caches them by id. Initialize
 * has to run first, since it builds the container that new instances are parented to and then
 * starts the prewarm. Prewarm and GetEffect both lead to Create, which looks up the template,
 * awaits CreateInstance and stores the result in the effects map. The coroutines are static and
 * receive the factory as a Ref, so after a co_await they test it before touching its members.
 */
#include "game/ui/EffectsFactory.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/EnumNames.h"
#include "game/city/ICameraManager.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/Injection.h"
#include "game/ui/effects/EffectsConfig.h"
#include "game/ui/effects/ParticlesEffect.h"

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

void EffectsFactory::Initialize(std::function<void()> onComplete) {
    CreateContainer();
    Prewarm(engine::Ref<EffectsFactory>(this), std::move(onComplete)).Forget();
}

void EffectsFactory::CreateContainer() {
    auto& scenes = engine::Engine::Current().sceneManager();
    engine::SceneObject* root = scenes.GetActiveScene().CreateRoot("Effects");
    // The root is created in the active scene and would be unloaded with it, taking the parked
    // instances along.
    scenes.DontDestroyOnLoad(root);
    container = engine::Ref<engine::Transform>(&root->transform());
}

engine::Task<void> EffectsFactory::Prewarm(engine::Ref<EffectsFactory> self, std::function<void()> onComplete) {
    // Ids are copied out first, so no config iterator is held across a co_await. If reading the
    // config throws, the ids gathered so far are still prewarmed.
    std::vector<EffectsId> prewarmed;
    try {
        for (const auto& [id, config] : self->configsProvider->GetConfig<EffectsConfig>()->Configs)
            if (config.Prewarm) prewarmed.push_back(id);
    } catch (const std::exception& error) {
        engine::LogError(std::string("The effects could not be prewarmed: ") + error.what());
    }
    for (EffectsId id : prewarmed) {
        // The message is held until the self check below, so a factory that disappears during the
        // await logs nothing and onComplete is not called.
        std::string failure;
        try {
            co_await Create(self, id);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!self) co_return;
        if (!failure.empty())
            engine::LogError("The effect " + engine::ToString(id) + " could not be prewarmed: " + failure);
    }
    // Set before the callback, so code run by onComplete already sees IsReady() as true.
    self->isReady = true;
    if (onComplete) onComplete();
}

ParticlesEffect* EffectsFactory::Stored(EffectsId id) const {
    // Null means either that the id was never created or that its stored instance is gone; callers
    // create a new one in both cases.
    auto found = effects.find(id);
    return found == effects.end() ? nullptr : found->second.Get();
}

engine::Task<ParticlesEffect*> EffectsFactory::GetEffect(EffectsId id) {
    if (ParticlesEffect* stored = Stored(id)) return engine::Task<ParticlesEffect*>::FromResult(stored);
    return Create(engine::Ref<EffectsFactory>(this), id);
}

// Two overlapping requests for one id both create an instance; the first to arrive is kept and
// handed to both, the other stays parked.
engine::Task<ParticlesEffect*> EffectsFactory::Create(engine::Ref<EffectsFactory> self, EffectsId id) {
    // self is used untested here, so callers must pass a live factory.
    engine::AssetReference effectTemplate = self->configsProvider->GetConfig<EffectsConfig>()->GetConfig(id).Template;
    ParticlesEffect* created = co_await CreateInstance(self, std::move(effectTemplate));
    if (!self) co_return created;
    // insert_or_assign also replaces an entry whose Ref has gone empty; a plain insert would keep
    // the dead entry.
    if (!self->Stored(id)) self->effects.insert_or_assign(id, engine::Ref<ParticlesEffect>(created));
    co_return self->Stored(id);
}

engine::Task<ParticlesEffect*> EffectsFactory::CreateInstance(engine::Ref<EffectsFactory> self,
                                                              engine::AssetReference effectTemplate) {
    IAssetsProvider* provider = self->assetsProvider;
    ParticlesEffect* effect = co_await provider->InstantiateAsync<ParticlesEffect>(effectTemplate, InjectionMethod::None);
    if (!effect) {
        std::string message = "The effect template '" + effectTemplate.id + "' has no ParticlesEffect component.";
        engine::LogError(message);
        throw engine::InvalidOperationError(message);
    }
    // If the factory went away during the await, the instance stays without this parent but is
    // still moved away and deactivated.
    if (self) effect->transform().SetParent(self->container.Get());
    effect->transform().SetPosition(engine::Vector3(kParkingCoordinate, kParkingCoordinate, kParkingCoordinate));
    effect->sceneObject().SetActive(false);
    co_return effect;
}

}  // namespace lawn
