#pragma once
// The red mark over a building: shown while the building can be upgraded and its popup is closed.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class CanvasGroupFader;
class ICurrencyManager;
class UpgradeableBuilding;

class UpgradeableBuildingRedIndicatorUpdater : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<UpgradeableBuildingRedIndicatorUpdater>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void UpdateIndicator();

    // Wired in the scene.
    UpgradeableBuilding* building = nullptr;
    CanvasGroupFader* redIndicatorFader = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(ICurrencyManager* currencyManager);

    ICurrencyManager* currencyManager = nullptr;
    engine::Subscription currencySubscription;
    engine::Subscription shownSubscription;
    engine::Subscription hiddenSubscription;
};

}  // namespace lawn
