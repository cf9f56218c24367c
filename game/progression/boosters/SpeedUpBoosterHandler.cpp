/*
 * Takes the speed-up box from hidden to unlocked in a chain of one-shot stages. A routine polls
 * the save until the reward is in, then shows the box and subscribes TestTap to the per-frame
 * update. A tap that hits a box unpacks it and swaps that subscription for one on the box's
 * OnUnpacked, which starts the particle flight. OnFlightCompleted ends the chain by writing the
 * unlock to the save before it touches the HUD.
 */
#include "game/progression/boosters/SpeedUpBoosterHandler.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Ray.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Task.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "game/city/CameraAgent.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/core/configs/GameConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/scenes/IUpdateProvider.h"
#include "game/core/services/Injection.h"
#include "game/progression/boosters/SpeedUpBooster.h"
#include "game/ui/HUD.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"
#include "game/ui/effects/ParticlesEffect.h"
#include "game/ui/particles/AttractableParticlesSystemUI.h"

namespace lawn {

namespace {

// Radius of the sphere swept along the pointer's ray, in world units: a tap whose ray passes
// within 1 unit of the box's collider still counts.
constexpr float TapRadius = 1.0f;

// The button comes as a checked handle because it may be destroyed while the effect is awaited.
engine::Task<void> PlaySmoke(IEffectsFactory* effects, engine::Ref<HyperCasualButtonCoolingTimer> button) {
    ParticlesEffect* smoke = nullptr;
    try {
        // The caller forgets this task, so a failure has to be caught and logged here; the unlock
        // does not depend on the smoke.
        smoke = co_await effects->GetEffect(EffectsId::Smoke);
    } catch (const std::exception& error) {
        engine::LogError("The speed-up button's smoke could not be played: " + std::string(error.what()));
        co_return;
    }
    if (smoke && button) smoke->Play(button->transform().position());
}

}  // namespace

void SpeedUpBoosterHandler::DescribeType(engine::TypeBuilder<SpeedUpBoosterHandler>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &SpeedUpBoosterHandler::Construct);
}

void SpeedUpBoosterHandler::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("booster", booster);
    visitor.Required("attractableParticlesSystemUI", attractableParticlesSystemUI);
}

// The services are borrowed, not owned. This has to run before Start, which uses the routine
// runner without a null check.
void SpeedUpBoosterHandler::Construct(ICoroutineRunner* coroutineRunner, IPlayerProgressManager* playerProgressManager,
                                      IInputController* inputController, ICameraManager* cameraManager,
                                      IConfigsProvider* configsProvider, IUpdateProvider* updateProvider,
                                      IUIFactory* uiFactory, IEffectsFactory* effectsFactory) {
    this->coroutineRunner = coroutineRunner;
    this->playerProgressManager = playerProgressManager;
    this->inputController = inputController;
    this->cameraManager = cameraManager;
    this->configsProvider = configsProvider;
    this->updateProvider = updateProvider;
    this->uiFactory = uiFactory;
    this->effectsFactory = effectsFactory;
}

// On the routine runner, so the wait goes on while the box (and maybe this object) is hidden.
void SpeedUpBoosterHandler::Start() {
    // Stopping the earlier routine first keeps a second Start from leaving two waits, each of
    // which would show the box.
    coroutineRunner->StopCoroutine(availabilityDetection);
    availabilityDetection = coroutineRunner->StartCoroutine(DetectAvailability(engine::Ref<SpeedUpBoosterHandler>(this)));
}

void SpeedUpBoosterHandler::OnDestroy() {
    // The flight may have moved the particles under the UI canvas, outside this object's
    // hierarchy, so they are destroyed explicitly.
    if (AttractableParticlesSystemUI* particles = attractableParticlesSystemUI.Get())
        engine::Destroy(&particles->sceneObject());
    // By its handle: at shutdown the runner may already be gone.
    availabilityDetection.Stop();
    // Both callbacks capture a plain this, so neither subscription may outlive the object.
    tapSubscription.Reset();
    unpackedSubscription.Reset();
}

// Static and given a checked handle, because the runner can resume it after the handler is
// destroyed; self is therefore tested again after each wait. If the reward was received before the
// start, the loop body never runs and the box is shown without waiting a frame.
engine::Routine SpeedUpBoosterHandler::DetectAvailability(engine::Ref<SpeedUpBoosterHandler> self) {
    if (!self || !self->booster) co_return;
    self->booster->HideNow();
    while (self && !self->IsBlockRewardReceived()) co_await engine::NextFrame{};
    if (!self || !self->booster) co_return;
    self->booster->Show();
    self->SubscribeTapTest();
}

// A missing config or missing area data counts as not received, so DetectAvailability just keeps
// polling.
bool SpeedUpBoosterHandler::IsBlockRewardReceived() const {
    const BoosterConfig* config = booster ? booster->Config : nullptr;
    if (!config) return false;
    const auto* area = playerProgressManager->PlayerProgress()->Areas->GetAreaData(config->AreaId);
    return area && area->IsBlockRewardReceived(config->BlockId);
}

void SpeedUpBoosterHandler::SubscribeTapTest() {
    tapSubscription = updateProvider->OnUpdate().Subscribe([this] { TestTap(); });
}

// Runs each frame while subscribed and does its work only on a frame where the pointer is
// released. Any early return keeps the subscription, so a missed tap can be followed by another.
void SpeedUpBoosterHandler::TestTap() {
    if (!inputController->GetPointerUp()) return;
    CameraAgent* camera = cameraManager->MainCamera();
    if (!camera) return;
    const engine::Ray ray = camera->GetScreenPointerRay(inputController->PointerPosition());
    // The mask limits the cast to the boosters' layers, so colliders on other layers neither catch
    // nor block the tap.
    const std::int32_t layerMask = configsProvider->GetConfig<GameConfig>()->BoostersLayer;
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(ray, TapRadius, hit, engine::Mathf::Infinity, layerMask)) return;
    // The component is looked up on the collider's own object, so the box and its collider must
    // sit on the same one.
    SpeedUpBooster* tapped = hit.collider ? hit.collider->sceneObject().GetComponent<SpeedUpBooster>() : nullptr;
    if (!tapped) return;
    speedUpBooster = engine::Ref<SpeedUpBooster>(tapped);
    tapped->Unpack();
    // One successful tap ends the test; further releases during the unpacking do not reach Unpack
    // from here.
    tapSubscription.Reset();
    unpackedSubscription = tapped->OnUnpacked.Subscribe([this] { OnBoosterUnpacked(); });
}

void SpeedUpBoosterHandler::OnBoosterUnpacked() {
    unpackedSubscription.Reset();
    UI* ui = uiFactory->UI();
    HyperCasualButtonCoolingTimer* button = ui && ui->HUD ? ui->HUD->SpeedUpButton : nullptr;
    AttractableParticlesSystemUI* particles = attractableParticlesSystemUI.Get();
    // Without a button or particles there is nothing to animate, but the unlock must still happen,
    // so the completion is called directly.
    if (!button || !particles) {
        engine::LogError("The speed-up booster cannot fly to its button: the HUD button or the particles are missing.");
        OnFlightCompleted();
        return;
    }
    if (ui->Canvas) particles->transform().SetParent(&ui->Canvas->transform(), false);
    // The flight may end after this object is gone; the checked handle turns such a late callback
    // into a no-op.
    engine::Ref<SpeedUpBoosterHandler> self(this);
    particles->Play(transform().position(), button->transform().position(), [self] {
        if (self) self->OnFlightCompleted();
    });
}

void SpeedUpBoosterHandler::OnFlightCompleted() {
    const BoosterConfig* config = booster ? booster->Config : nullptr;
    if (!config) return;
    // Written before the HUD lookup, so a missing button cannot cost the player the booster.
    // SpeedUpButtonHandler listens to IsUnlocked on the speed-up entry and shows its object when
    // the value changes.
    playerProgressManager->PlayerProgress()->Boosters->TryAddBoosterData(config->Id).IsUnlocked.SetValue(true);
    UI* ui = uiFactory->UI();
    HyperCasualButtonCoolingTimer* button = ui && ui->HUD ? ui->HUD->SpeedUpButton : nullptr;
    if (!button) return;
    button->MakeAvailable();
    PlaySmoke(effectsFactory, engine::Ref<HyperCasualButtonCoolingTimer>(button)).Forget();
}

}  // namespace lawn
