#pragma once
// A building's upgrade popup above its roof: name, level, progress through the current band of
// levels, a star per completed band, the workers' income, the reward at the end of the band, the
// workers' tier, and the upgrade button with the next level's price. It fades in and out as a
// canvas group; the player controller shows and hides it on taps.
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"
#include "game/ui/showhide/CanvasGroupFader.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace lawn {

class AdaptivePriceView;
class CollectableProgressBar;
class HyperCasualButton;
class IConfigsProvider;
class ProgressBar;
class UpgradeableBuilding;

class UpgradeableBuildingPopup : public CanvasGroupFader, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<UpgradeableBuildingPopup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Called once by the building's own start-up.
    void Initialize(UpgradeableBuilding* building);
    // Level, stars, band progress, reward, income and the button's label and activity.
    void UpdateData(bool animate);
    void UpdateIncome();

    engine::RectTransform* PopupRectTransform() const { return popupRectTransform; }
    HyperCasualButton* UpgradeButton() const { return upgradeButton; }
    // The building handed over by Initialize.
    UpgradeableBuilding* Building() const { return upgradeableBuilding; }

    // Wired in the scene.
    engine::RectTransform* popupRectTransform = nullptr;
    engine::Label* levelTextField = nullptr;
    engine::Label* titleTextField = nullptr;
    CollectableProgressBar* starsProgressBar = nullptr;
    ProgressBar* levelsProgressBar = nullptr;
    engine::Image* rewardIcon = nullptr;
    AdaptivePriceView* incomePriceView = nullptr;
    HyperCasualButton* upgradeButton = nullptr;
    engine::Image* tierIcon = nullptr;

protected:
    using CanvasGroupFader::Initialize;

private:
    void Construct(IConfigsProvider* configsProvider);
    void ShowTierIcon();
    void ShowRewardIcon(const struct UpgradeGroup& group);
    void SetButtonLabel(const std::string& text);

    IConfigsProvider* configsProvider = nullptr;
    UpgradeableBuilding* upgradeableBuilding = nullptr;
};

}  // namespace lawn
