/*
 * Builds one particle system per currency under this object when it starts and hands them out by
 * currency id. Construct receives the configs and the UI factory, Initialize clones the template
 * and points each clone at its counter in the HUD, and GetAttractableParticlesSystem looks the
 * result up. Lookups therefore succeed only after Initialize.
 */
#include "game/ui/particles/CurrencyAttractableParticlesPlayer.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/services/Injection.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/counters/CurrencyView.h"
#include "game/ui/particles/AttractableParticlesSystemUI.h"

namespace lawn {

void CurrencyAttractableParticlesPlayer::DescribeType(engine::TypeBuilder<CurrencyAttractableParticlesPlayer>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &CurrencyAttractableParticlesPlayer::Construct);
}

void CurrencyAttractableParticlesPlayer::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("attractableParticlesSystemTemplate", attractableParticlesSystemTemplate);
}

void CurrencyAttractableParticlesPlayer::Construct(IConfigsProvider* configsProvider, IUIFactory* uiFactory) {
    this->uiFactory = uiFactory;
    // configsProvider must not be null here, while Initialize copes with a null uiFactory or
    // config.
    currenciesConfig = configsProvider->GetConfig<CurrenciesConfig>();
}

void CurrencyAttractableParticlesPlayer::Start() { Initialize(); }

void CurrencyAttractableParticlesPlayer::Initialize() {
    attractableParticlesSystems.clear();
    engine::SceneObject* original = attractableParticlesSystemTemplate.Get();
    if (!original) throw engine::InvalidOperationError("CurrencyAttractableParticlesPlayer: no particle system template is set");
    lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    lawn::HUD* hud = ui ? ui->HUD : nullptr;

    for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Gems, CurrencyId::Experience}) {
        engine::SceneObject* clone =
            AssetsProvider::Instantiate(original, &transform(), InjectionMethod::SceneObjectHierarchy);
        auto* system = clone ? clone->GetComponent<AttractableParticlesSystemUI>() : nullptr;
        if (!system) throw engine::InvalidOperationError("CurrencyAttractableParticlesPlayer: the template has no AttractableParticlesSystemUI");
        // Each system gets a single icon, so its random pick among sprites can give only this one.
        if (currenciesConfig) system->SetIcons({currenciesConfig->GetConfig(id).Icon});
        CurrencyView* view = hud ? hud->GetCurrencyView(id) : nullptr;
        // The counter is looked up only here. If there is no HUD or view yet, the attractor is
        // null and flights without a given destination head for the default vector.
        system->SetAttractor(view ? view->IconTransform() : nullptr);
        system->SetVibrations(true);
        attractableParticlesSystems[id] = engine::Ref<AttractableParticlesSystemUI>(system);
    }
}

AttractableParticlesSystemUI* CurrencyAttractableParticlesPlayer::GetAttractableParticlesSystem(CurrencyId currencyId) const {
    auto it = attractableParticlesSystems.find(currencyId);
    // Only the three currencies built above are present; others, and calls made before Initialize,
    // throw. A system that has been destroyed since gives null instead.
    if (it == attractableParticlesSystems.end())
        throw engine::KeyNotFoundError("No currency particle system for " + engine::ToString(currencyId));
    return it->second.Get();
}

}  // namespace lawn
