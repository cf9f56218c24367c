#include "game/progression/playerupgrades/PlayerUpgradesPopupItem.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/math/Rect.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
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

PlayerUpgradesPopupItem::PlayerUpgradesPopupItem() = default;

PlayerUpgradesPopupItem::~PlayerUpgradesPopupItem() {
    if (engine::AssetLoader* loader = engine::Assets::Loader(); loader && iconLoad.IsValid()) loader->Release(iconLoad);
}

void PlayerUpgradesPopupItem::Construct(IPlayerProgressManager* playerProgressManager,
                                        IVibrationController* vibrationController) {
    this->playerProgressManager = playerProgressManager;
    this->vibrationController = vibrationController;
}

void PlayerUpgradesPopupItem::Initialize(const PlayerUpgradesConfigEntry& upgradeConfig) {
    config = &upgradeConfig;
    SetIcon();
    if (title) title->SetText(config->Title);
    clickUp.Reset();
    if (priceButton) clickUp = priceButton->OnClickUp.Subscribe([this] { OnPriceClicked(); });
}

void PlayerUpgradesPopupItem::SetIcon() {
    if (!icon || config->Icon.IsEmpty()) return;
    engine::AssetLoader* loader = engine::Assets::Loader();
    if (!loader) return;
    if (iconLoad.IsValid()) loader->Release(iconLoad);
    iconLoad = loader->LoadSync(config->Icon.AssetGUID());
    engine::Object* asset = iconLoad.Result();
    if (auto* sprite = dynamic_cast<engine::Sprite*>(asset)) {
        icon->SetSprite(sprite);
    } else if (auto* texture = dynamic_cast<engine::Texture*>(asset)) {
        iconSprite = engine::Sprite::Create(
            texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
        icon->SetSprite(iconSprite.get());
    }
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

void PlayerUpgradesPopupItem::OnDestroy() { clickUp.Reset(); }

}  // namespace lawn
