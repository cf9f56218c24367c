/*
 * Runs the delivery box from its drop to the moment the worker walks out. ShowBox hides the
 * worker's model and starts the drop, and Unpack fires the closing trigger and reports the tap.
 * From there the animation clip takes over: its events arrive through eventsHandler and call
 * OnUnpacked, which releases the worker, and HideBoxForever, which switches the box off. The flag
 * isUnpacked links these steps and decides whether a tap still counts.
 */
#include "game/city/buildings/CharacterBoxTransformer.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/buildings/CharactersBoxEventsHandler.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/characters/CharacterView.h"
#include "game/city/characters/Worker.h"
#include "game/analytics/IAnalyticsMediator.h"
#include "game/core/services/Injection.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/effects/ParticlesEffect.h"

namespace lawn {

void CharacterBoxTransformer::DescribeType(engine::TypeBuilder<CharacterBoxTransformer>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &CharacterBoxTransformer::Construct);
}

void CharacterBoxTransformer::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("boxAnimator", boxAnimator);
    visitor.Required("worker", worker);
    visitor.Required("eventsHandler", eventsHandler);
    // Optional, unlike the three above, which is why the hand is null-checked at each use while
    // boxAnimator and worker are dereferenced directly.
    visitor.Field("tutorialHand", tutorialHand);
}

int CharacterBoxTransformer::Show() {
    // Hashed on the first call and kept for later ones.
    static const int id = engine::Animator::StringToHash("Show");
    return id;
}

int CharacterBoxTransformer::Hide() {
    static const int id = engine::Animator::StringToHash("Hide");
    return id;
}

void CharacterBoxTransformer::Construct(IEffectsFactory* effectsFactory, IAnalyticsMediator* analyticsMediator) {
    this->effectsFactory = effectsFactory;
    this->analyticsMediator = analyticsMediator;
}

void CharacterBoxTransformer::OnEnable() {
    if (CharactersBoxEventsHandler* handler = eventsHandler.Get()) {
        // Both handlers capture a raw this, so the subscriptions are held only until OnDisable
        // resets them.
        unpackedSubscription = handler->OnUnpackedEvent.Subscribe([this] { OnUnpacked(); });
        hiddenSubscription = handler->OnHiddenEvent.Subscribe([this] { HideBoxForever(); });
    }
}

void CharacterBoxTransformer::OnDisable() {
    unpackedSubscription.Reset();
    hiddenSubscription.Reset();
}

void CharacterBoxTransformer::ShowBox() {
    // Cleared first so that Unpack accepts the next tap.
    isUnpacked = false;
    boxAnimator->SetTrigger(Show());
    worker->View()->HideModelNow();
    ShowTutorialHand();
    PlayDropAnimation();
}

void CharacterBoxTransformer::PlayDropAnimation() {
    // Ends an earlier drop, so two tweens never move the same transform.
    tween.Kill();
    transform().SetLocalPosition(engine::Vector3(0.0f, kDropHeight, 0.0f));
    tween = engine::TweenLocalMoveY(transform(), 0.0f, kDropDuration).SetEase(engine::Ease::InSine).SetSnapping(true);
}

void CharacterBoxTransformer::Unpack() {
    // Also true after HideBoxForever, so a box that was put away without a tap sends no event and
    // fires no trigger.
    if (isUnpacked) return;
    // The box opens wherever the tap caught it.
    tween.Kill();
    boxAnimator->SetTrigger(Hide());
    HideTutorialHand();
    SendUnpackedEvent();
    isUnpacked = true;
}

// Every worker comes from an office; one without (a box set up by hand) opens all the same.
void CharacterBoxTransformer::SendUnpackedEvent() {
    CharactersFactory* factory = worker ? worker->Factory : nullptr;
    if (factory == nullptr) {
        engine::LogError("The box on '" + sceneObject().name + "' holds no worker of an office: no unpack event sent");
        return;
    }
    analyticsMediator->SendWorkerUnpackedEvent(factory->Id);
}

void CharacterBoxTransformer::HideBoxForever() {
    // CharactersFactory::RestoreCharacter calls this directly for a saved worker, with no Unpack
    // before it, so the flag has to be set here as well.
    isUnpacked = true;
    sceneObject().SetActive(false);
    HideTutorialHand();
}

void CharacterBoxTransformer::ShowTutorialHand() {
    if (engine::SceneObject* hand = tutorialHand.Get()) hand->SetActive(true);
}

void CharacterBoxTransformer::HideTutorialHand() {
    if (engine::SceneObject* hand = tutorialHand.Get()) hand->SetActive(false);
}

// The task is stored in a member to outlive this call, and it gets a Ref instead of this so it can
// notice when the box is destroyed.
void CharacterBoxTransformer::OnUnpacked() { unpacking = OnUnpackedAsync(engine::Ref<CharacterBoxTransformer>(this)); }

// The worker is out and working before the smoke is even requested, so a failing effect costs
// only the puff (and the event).
engine::Task<void> CharacterBoxTransformer::OnUnpackedAsync(engine::Ref<CharacterBoxTransformer> self) {
    engine::Ref<Worker> inBox = self->worker;
    inBox->View()->ShowModelAnimated();
    inBox->StartWorkRoutine();
    ParticlesEffect* smoke = nullptr;
    bool failed = false;
    try {
        smoke = co_await self->effectsFactory->GetEffect(EffectsId::Smoke);
    } catch (const std::exception& error) {
        engine::LogError("The delivery box's smoke could not be played: " + std::string(error.what()));
        failed = true;
    }
    // The box may have been destroyed while the effect was loading, so self is tested before any
    // member is touched.
    if (failed || !self) co_return;
    // A null effect skips the puff, but the event below is still raised.
    if (smoke) smoke->Play(self->transform().position() + engine::Vector3(0.0f, 0.5f, 0.0f));
    self->OnUnpackedEvent.Invoke();
}

}  // namespace lawn
