#pragma once
// Sits with the speed-up box: keeps it hidden until its block's reward has been received, then
// waits for a tap on it, and once it has unpacked flies particles to the HUD's speed-up button
// and unlocks the booster for good.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class AttractableParticlesSystemUI;
class ICameraManager;
class IConfigsProvider;
class ICoroutineRunner;
class IEffectsFactory;
class IInputController;
class IPlayerProgressManager;
class IUIFactory;
class IUpdateProvider;
class SpeedUpBooster;

class SpeedUpBoosterHandler : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<SpeedUpBoosterHandler>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Template references: the box on the same template, and the particle system that flies to
    // the button (moved under the UI canvas when it plays).
    engine::Ref<SpeedUpBooster> booster;
    engine::Ref<AttractableParticlesSystemUI> attractableParticlesSystemUI;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Construct(ICoroutineRunner* coroutineRunner, IPlayerProgressManager* playerProgressManager,
                   IInputController* inputController, ICameraManager* cameraManager,
                   IConfigsProvider* configsProvider, IUpdateProvider* updateProvider, IUIFactory* uiFactory,
                   IEffectsFactory* effectsFactory);

    static engine::Routine DetectAvailability(engine::Ref<SpeedUpBoosterHandler> self);
    bool IsBlockRewardReceived() const;
    void SubscribeTapTest();
    void TestTap();
    void OnBoosterUnpacked();
    void OnFlightCompleted();

    engine::RoutineHandle availabilityDetection;
    ICoroutineRunner* coroutineRunner = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IInputController* inputController = nullptr;
    ICameraManager* cameraManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    IUpdateProvider* updateProvider = nullptr;
    IUIFactory* uiFactory = nullptr;
    IEffectsFactory* effectsFactory = nullptr;
    engine::Ref<SpeedUpBooster> speedUpBooster;
    engine::Subscription tapSubscription;
    engine::Subscription unpackedSubscription;
};

}  // namespace lawn
