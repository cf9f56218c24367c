#pragma once
// One row of the global upgrades popup: the upgrade's icon, texts and price button. The row's
// background follows the button's interactivity; a tap on the affordable price buys the upgrade.
#include <memory>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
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

class GlobalUpgradeConfig;
class GlobalUpgradesPopup;
class HyperCasualButtonPrice;
class IGlobalUpgradesManager;
class IPlayerProgressManager;
class IVibrationController;

class GlobalUpgradesPopupItem : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradesPopupItem>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    GlobalUpgradesPopupItem();
    ~GlobalUpgradesPopupItem() override;

    void Initialize(GlobalUpgradesPopup* popup, const GlobalUpgradeConfig* config);

    const GlobalUpgradeConfig* Config() const { return config; }
    GlobalUpgradesPopup* Popup() const { return popup; }
    HyperCasualButtonPrice* PriceButton() const { return priceButton; }
    engine::Color InitialBgColor() const { return initialBgColor; }

    void Highlight();
    void Dehighlight();

    // Wired in the row template.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> bg;
    engine::Label* title = nullptr;
    engine::Label* description = nullptr;
    HyperCasualButtonPrice* priceButton = nullptr;
    engine::Ref<engine::ParticleSystem> clickEffect;
    engine::Ref<engine::Image> highlight;
    engine::Color inactiveBgColor{0.6f, 0.6f, 0.6f, 1.0f};

protected:
    void OnDestroy() override;

private:
    void Construct(IVibrationController* vibrationController, IPlayerProgressManager* playerProgressManager,
                   IGlobalUpgradesManager* globalUpgradesManager);
    void SetIcon();
    void Purchase();
    void UpdateBackground();
    void Unsubscribe();

    IVibrationController* vibrationController = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IGlobalUpgradesManager* globalUpgradesManager = nullptr;
    GlobalUpgradesPopup* popup = nullptr;
    const GlobalUpgradeConfig* config = nullptr;
    engine::Color initialBgColor = engine::Color::White();
    // The icon asset is loaded by the row and released with it; a plain texture is shown
    // through a sprite of its own.
    AssetIcon iconPicture;
    engine::Subscription clickUp;
    engine::Subscription interactivityChanged;
};

}  // namespace lawn
