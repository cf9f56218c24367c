#pragma once
// One row of the player upgrades popup: the upgrade's icon, title and price button. A tap on the
// price button charges the button's current price.
#include <memory>

#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"
#include "game/ui/views/AssetIcon.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace lawn {

class HyperCasualButtonPrice;
class IPlayerProgressManager;
class IVibrationController;
class PlayerUpgradesConfigEntry;

class PlayerUpgradesPopupItem : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<PlayerUpgradesPopupItem>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    PlayerUpgradesPopupItem();
    ~PlayerUpgradesPopupItem() override;

    void Initialize(const PlayerUpgradesConfigEntry& config);
    void ShowHighlight();
    void HideHighlight();
    // The row shows nothing that changes with the level.
    void UpdateData() {}
    void LevelUpCurrentUpgrade();

    const PlayerUpgradesConfigEntry* Config() const { return config; }

    // Wired in the row template.
    engine::Ref<engine::Image> icon;
    engine::Label* title = nullptr;
    engine::Label* description = nullptr;
    engine::Label* level = nullptr;
    HyperCasualButtonPrice* priceButton = nullptr;
    engine::Ref<engine::ParticleSystem> clickEffect;
    engine::Ref<engine::Image> highlight;

protected:
    void OnDestroy() override;

private:
    void Construct(IPlayerProgressManager* playerProgressManager, IVibrationController* vibrationController);
    void SetIcon();
    void OnPriceClicked();

    IPlayerProgressManager* playerProgressManager = nullptr;
    IVibrationController* vibrationController = nullptr;
    const PlayerUpgradesConfigEntry* config = nullptr;
    // The icon asset is loaded by the row and released with it; a plain texture is shown through
    // a sprite of its own.
    AssetIcon iconPicture;
    engine::Subscription clickUp;
};

}  // namespace lawn
