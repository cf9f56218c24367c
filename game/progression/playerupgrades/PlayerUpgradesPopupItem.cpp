/*
 * Fills one upgrade row from its config entry and turns a tap on the price button into a charge
 * followed by vibration and a particle effect. Initialize sets the icon and title and subscribes
 * to the button; from then on a click runs through OnPriceClicked to LevelUpCurrentUpgrade. The
 * wired parts are checked for null before use, so a template may leave some out.
 */
#include "game/progression/playerupgrades/PlayerUpgradesPopupItem.h"

#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/progression/playerupgrades/PlayerUpgradesConfig.h"
#include "game/ui/buttons/HyperCasualButtonPrice.h"

namespace lawn {

void PlayerUpgradesPopupItem::DescribeType(engine::TypeBuilder<PlayerUpgradesPopupItem>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &PlayerUpgradesPopupItem::Construct);
}

void PlayerUpgradesPopupItem::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("icon", icon);
    visitor.Field("title", title);
    visitor.Field("description", description);
    visitor.Field("level", level);
    visitor.Field("priceButton", priceButton);
    visitor.Field("clickEffect", clickEffect);
    visitor.Field("highlight", highlight);
}

// Defaulted here, where the component types that the header only forward declares are included.
PlayerUpgradesPopupItem::PlayerUpgradesPopupItem() = default;

PlayerUpgradesPopupItem::~PlayerUpgradesPopupItem() = default;

void PlayerUpgradesPopupItem::Construct(IPlayerProgressManager* playerProgressManager,
                                        IVibrationController* vibrationController) {
    this->playerProgressManager = playerProgressManager;
    this->vibrationController = vibrationController;
}

void PlayerUpgradesPopupItem::Initialize(const PlayerUpgradesConfigEntry& upgradeConfig) {
    // Only the address is kept, so the config entry must outlive the row.
    config = &upgradeConfig;
    SetIcon();
    if (title) title->SetText(config->Title);
    // Dropping the old subscription first means a repeated Initialize leaves no earlier handler
    // behind, even when there is no price button to subscribe to.
    clickUp.Reset();
    if (priceButton) clickUp = priceButton->OnClickUp.Subscribe([this] { OnPriceClicked(); });
}

void PlayerUpgradesPopupItem::SetIcon() {
    if (icon) iconPicture.Show(*icon, config->Icon);
}

void PlayerUpgradesPopupItem::OnPriceClicked() {
    LevelUpCurrentUpgrade();
    if (vibrationController) vibrationController->TriggerMediumImpact();
    if (clickEffect) clickEffect->Play();
}

void PlayerUpgradesPopupItem::LevelUpCurrentUpgrade() {
    if (priceButton) priceButton->SubtractCurrentPrice();
}

void PlayerUpgradesPopupItem::ShowHighlight() {
    if (highlight) highlight->sceneObject().SetActive(true);
}

void PlayerUpgradesPopupItem::HideHighlight() {
    if (highlight) highlight->sceneObject().SetActive(false);
}

// The click handler captures this row by pointer, so the subscription has to end before the row is
// gone.
void PlayerUpgradesPopupItem::OnDestroy() { clickUp.Reset(); }

}  // namespace lawn
