/*
 * Declares an injectable component whose three services arrive through the private Construct and
 * whose re-testing hangs on one currency subscription. UpdateVisibility is public, so other code
 * can ask for a fresh test as well. The marker itself is reached through the icon handle.
 */
#pragma once
// The red marker on the global-upgrades button: shown exactly while some global upgrade is
// affordable, re-tested on every balance change.
#include <cstdint>

#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/currencies/CurrencyId.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class RectTransform;
}

namespace lawn {

class IConfigsProvider;
class ICurrencyManager;
class IPlayerProgressManager;

class RedIndicatorGlobalUpgradesUpdater : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<RedIndicatorGlobalUpgradesUpdater>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void UpdateVisibility();

    engine::Ref<engine::RectTransform> icon;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(ICurrencyManager* currencyManager, IConfigsProvider* configsProvider,
                   IPlayerProgressManager* playerProgressManager);
    void OnCurrencyChanged(CurrencyId id, std::uint64_t change);

    // These raw pointers are null until they are assigned, and the class declares no destructor
    // that would free the services with it.
    ICurrencyManager* currencyManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    // Held by value, so the subscription object cannot outlive this component.
    engine::Subscription currencyChanged;
};

}  // namespace lawn
