/*
 * Declares a component that builds its particle systems from a template at Start and then serves
 * them by currency id. Lookups are only useful after Initialize.
 */
#pragma once
// One fly-to-counter particle system per currency, each flying to its HUD counter's icon.
#include "engine/core/OrderedMap.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/currencies/CurrencyId.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class SceneObject;
}

namespace lawn {

class AttractableParticlesSystemUI;
class CurrenciesConfig;
class IConfigsProvider;
class IUIFactory;

class CurrencyAttractableParticlesPlayer : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<CurrencyAttractableParticlesPlayer>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // KeyNotFoundError for an id without a system.
    AttractableParticlesSystemUI* GetAttractableParticlesSystem(CurrencyId currencyId) const;

    // Called by Start. It empties the map and fills it again, so the getter returns new systems
    // after a repeated call.
    void Initialize();

    // Must be set before Start, because Initialize throws without it.
    engine::Ref<engine::SceneObject> attractableParticlesSystemTemplate;

protected:
    void Start() override;

private:
    void Construct(IConfigsProvider* configsProvider, IUIFactory* uiFactory);

    // Null until Construct runs; Initialize accepts null and then sets no attractor.
    IUIFactory* uiFactory = nullptr;
    const CurrenciesConfig* currenciesConfig = nullptr;
    engine::OrderedMap<CurrencyId, engine::Ref<AttractableParticlesSystemUI>> attractableParticlesSystems;
};

}  // namespace lawn
