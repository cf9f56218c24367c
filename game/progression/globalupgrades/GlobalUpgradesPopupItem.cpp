/*
 * Shows one upgrade and carries out its purchase. The popup instantiates the row, which injects
 * the services through Construct, and then calls Initialize to fill the views and subscribe to the
 * price button. A tap runs Purchase, which pays, detaches the effect, has the popup remove the row
 * and applies the upgrade, in that order.
 */
#include "game/progression/globalupgrades/GlobalUpgradesPopupItem.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/progression/IGlobalUpgradesManager.h"
#include "game/progression/globalupgrades/GlobalUpgradeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/ui/buttons/HyperCasualButtonPrice.h"

namespace lawn {

void GlobalUpgradesPopupItem::DescribeType(engine::TypeBuilder<GlobalUpgradesPopupItem>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &GlobalUpgradesPopupItem::Construct);
}

void GlobalUpgradesPopupItem::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("icon", icon);
    visitor.Required("bg", bg);
    visitor.Required("title", title);
    visitor.Required("description", description);
    visitor.Required("priceButton", priceButton);
    visitor.Required("clickEffect", clickEffect);
    visitor.Required("highlight", highlight);
    visitor.Field("inactiveBgColor", inactiveBgColor);
}

GlobalUpgradesPopupItem::GlobalUpgradesPopupItem() = default;

GlobalUpgradesPopupItem::~GlobalUpgradesPopupItem() = default;

void GlobalUpgradesPopupItem::Construct(IVibrationController* vibrationController,
                                        IPlayerProgressManager* playerProgressManager,
                                        IGlobalUpgradesManager* globalUpgradesManager) {
    this->vibrationController = vibrationController;
    this->playerProgressManager = playerProgressManager;
    this->globalUpgradesManager = globalUpgradesManager;
}

void GlobalUpgradesPopupItem::Initialize(GlobalUpgradesPopup* owner, const GlobalUpgradeConfig* upgradeConfig) {
    popup = owner;
    config = upgradeConfig;
    // Captured before UpdateBackground can tint the image, since this colour is what an
    // interactive row returns to.
    if (bg) initialBgColor = bg->color();
    SetIcon();
    // The texts are built once here, so an open row keeps them until the next rebuild.
    if (title) title->SetText(config->Title());
    if (description) description->SetText(config->Description());
    // The button is used without a null check, unlike the labels, so the row template must have it
    // wired.
    priceButton->SetPrice(config->Price);
    // Drops the handlers of an earlier Initialize before new ones are bound.
    Unsubscribe();
    clickUp = priceButton->OnClickUp.Subscribe([this] { Purchase(); });
    interactivityChanged = priceButton->OnIntractabilityChanged.Subscribe([this](bool) { UpdateBackground(); });
    // SetPrice ran before the subscription, so a change of interactivity it caused is picked up
    // here.
    UpdateBackground();
}

void GlobalUpgradesPopupItem::SetIcon() {
    if (icon) iconPicture.Show(*icon, config->Icon);
}

void GlobalUpgradesPopupItem::UpdateBackground() {
    if (bg) bg->SetColor(priceButton->IsInteractive() ? initialBgColor : inactiveBgColor);
}

void GlobalUpgradesPopupItem::Purchase() {
    const GlobalUpgradeId id = config->Id;
    priceButton->SubtractCurrentPrice();
    vibrationController->TriggerMediumImpact();
    // The effect outlives the row it leaves.
    if (clickEffect) {
        // Has to happen before RemoveItem destroys the row's object, which would take a child
        // effect with it.
        clickEffect->transform().SetParent(transform().parent(), true);
        clickEffect->Play();
    }
    // The popup's list and placeholder are already up to date when the manager applies the
    // upgrade.
    if (popup) popup->RemoveItem(this);
    globalUpgradesManager->ApplyNewUpgrade(id);
}

void GlobalUpgradesPopupItem::Highlight() {
    if (highlight) highlight->sceneObject().SetActive(true);
}

void GlobalUpgradesPopupItem::Dehighlight() {
    if (highlight) highlight->sceneObject().SetActive(false);
}

// Both handlers capture this, so they must be released before the row goes away; OnDestroy does
// that through here.
void GlobalUpgradesPopupItem::Unsubscribe() {
    clickUp.Reset();
    interactivityChanged.Reset();
}

void GlobalUpgradesPopupItem::OnDestroy() { Unsubscribe(); }

}  // namespace lawn
