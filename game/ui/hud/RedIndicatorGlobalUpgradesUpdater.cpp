/*
 * Shows or hides a marker icon depending on whether any global upgrade can be bought now. The
 * answer comes from the currency manager, which is asked again on enabling and after every
 * currency change while this component is enabled.
 */
#include "game/ui/hud/RedIndicatorGlobalUpgradesUpdater.h"

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"

namespace lawn {

void RedIndicatorGlobalUpgradesUpdater::DescribeType(engine::TypeBuilder<RedIndicatorGlobalUpgradesUpdater>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &RedIndicatorGlobalUpgradesUpdater::Construct);
}

void RedIndicatorGlobalUpgradesUpdater::VisitFields(engine::FieldVisitor& visitor) { visitor.Required("icon", icon); }

void RedIndicatorGlobalUpgradesUpdater::Construct(ICurrencyManager* currencyManager, IConfigsProvider* configsProvider,
                                                  IPlayerProgressManager* playerProgressManager) {
    this->currencyManager = currencyManager;
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
}

// Without a currency manager there is nothing to listen to or ask, so the icon keeps the state it
// had.
void RedIndicatorGlobalUpgradesUpdater::OnEnable() {
    if (!currencyManager) return;
    currencyChanged = currencyManager->OnCurrencyChanged().Subscribe(
        [this](CurrencyId id, std::uint64_t change) { OnCurrencyChanged(id, change); });
    UpdateVisibility();
}

void RedIndicatorGlobalUpgradesUpdater::OnDisable() {
    currencyChanged.Reset();
}

// Which currency changed and by how much does not matter here, as the question put to the manager
// covers all upgrades.
void RedIndicatorGlobalUpgradesUpdater::OnCurrencyChanged(CurrencyId, std::uint64_t) { UpdateVisibility(); }

// Switches the icon's whole scene object, so whatever is parented under the icon appears and
// disappears with it.
void RedIndicatorGlobalUpgradesUpdater::UpdateVisibility() {
    auto* marker = icon.Get();
    if (!marker || !currencyManager) return;
    marker->sceneObject().SetActive(currencyManager->CanBuyAnyGlobalUpgrade());
}

}  // namespace lawn
