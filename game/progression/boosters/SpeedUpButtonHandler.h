#pragma once
// Drives the unlocked speed-up booster from the HUD button: a press starts the active phase,
// the recovery follows it, and both phases survive restarts through the booster's save entry
// (the recovery also counts the time the game was closed, from the recovery's start).
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class HyperCasualButtonCoolingTimer;
class IConfigsProvider;
class ICoroutineRunner;
class IPlayerProgressManager;

class SpeedUpButtonHandler : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<SpeedUpButtonHandler>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Template reference: the HUD's speed-up button.
    engine::Ref<HyperCasualButtonCoolingTimer> button;

    void StartActivePhase(float duration);
    void StartRecoveryPhase();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using BoosterData = PlayerProgress::BoostersData::BoosterData;

    void Construct(IPlayerProgressManager* playerProgressManager, ICoroutineRunner* coroutineRunner,
                   IConfigsProvider* configsProvider);

    void ReduceRecoveryOffline() const;
    void Resume();
    void UpdateVisibility() const;
    void StartRecoveryRoutine(float duration);
    float Duration() const;
    float Recovery() const;
    static engine::Routine ActiveRoutine(engine::Ref<SpeedUpButtonHandler> self, float duration);
    static engine::Routine RecoveryRoutine(engine::Ref<SpeedUpButtonHandler> self, float duration);

    IPlayerProgressManager* playerProgressManager = nullptr;
    ICoroutineRunner* coroutineRunner = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    BoosterData* boosterData = nullptr;
    engine::RoutineHandle activeSpeedUp;
    engine::RoutineHandle cooldownSpeedUp;
    engine::Subscription unlockedSubscription;
    engine::Subscription recoveryTimeSubscription;
    engine::Subscription activeTimeSubscription;
    engine::Subscription clickSubscription;
};

}  // namespace lawn
