#pragma once
// An indicator that follows a choice giver: its icons hide while the giver counts down and show
// again when it is ready, and the arrow stands still during the countdown.
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"
#include "game/progression/indicators/Indicator.h"

namespace lawn {

class ChoiceGiverSpawner;
class IGameFactory;
class IIndicatorsProvider;

class IndicatorToChoice : public Indicator, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<IndicatorToChoice>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<ChoiceGiverSpawner> spawner;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Construct(IIndicatorsProvider* indicatorsProvider, IGameFactory* gameFactory);
    void OnCountdownStarted();
    void OnReady();

    IIndicatorsProvider* indicatorsProvider = nullptr;
    IGameFactory* gameFactory = nullptr;
};

}  // namespace lawn
