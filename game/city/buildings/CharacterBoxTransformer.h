#pragma once
// The delivery box a new worker arrives in: it drops onto the office's spawn point and waits for
// a tap; the opening animation's events let the worker out and then hide the box for good.
// A tap during the drop opens the box where it is.
#include "engine/anim/Animator.h"
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Task.h"
#include "engine/tween/Tween.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class SceneObject;
}

namespace lawn {

class CharactersBoxEventsHandler;
class IAnalyticsMediator;
class IEffectsFactory;
class Worker;

class CharacterBoxTransformer : public engine::Component, public IInjectable {
public:
    // The drop: from this local height down to 0, in whole units.
    static constexpr float kDropHeight = 15.0f;
    static constexpr float kDropDuration = 0.5f;

    static void DescribeType(engine::TypeBuilder<CharacterBoxTransformer>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The animation parameter ids of the box's triggers "Show" and "Hide".
    static int Show();
    static int Hide();

    // False while the box waits for its tap.
    bool IsUnpacked() const { return isUnpacked; }
    // Raised once the worker has come out.
    engine::Event<> OnUnpackedEvent;

    void ShowBox();
    // A tap on the box; a second tap is ignored.
    void Unpack();
    void HideBoxForever();
    void ShowTutorialHand();
    void HideTutorialHand();
    void PlayDropAnimation();

    // Wired in the template.
    engine::Ref<engine::Animator> boxAnimator;
    engine::Ref<lawn::Worker> worker;
    engine::Ref<CharactersBoxEventsHandler> eventsHandler;
    engine::Ref<engine::SceneObject> tutorialHand;

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool isUnpacked = false;

private:
    void Construct(IEffectsFactory* effectsFactory, IAnalyticsMediator* analyticsMediator);
    void OnUnpacked();
    void SendUnpackedEvent();
    static engine::Task<void> OnUnpackedAsync(engine::Ref<CharacterBoxTransformer> self);

    engine::Tween tween;
    IEffectsFactory* effectsFactory = nullptr;
    IAnalyticsMediator* analyticsMediator = nullptr;
    engine::Subscription unpackedSubscription;
    engine::Subscription hiddenSubscription;
    engine::Task<void> unpacking;
};

}  // namespace lawn
