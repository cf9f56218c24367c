#pragma once
// Offers the reward of an area whose grass has just been cleared; the Get button pays it and the
// popup closes a second later.
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/popups/UIPopup.h"

namespace engine {
class Label;
}

namespace lawn {

class AdaptivePriceView;
class Area;
class HyperCasualButton;
class ICurrencyManager;
class LawnMowersDataProvider;
class Price;

class AreaClearedPopup : public UIPopup {
public:
    static void DescribeType(engine::TypeBuilder<AreaClearedPopup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetData(Area* area);
    // The Get button's click: pays the reward of this moment.
    void GetReward();

    engine::Label* areaNameText = nullptr;
    AdaptivePriceView* rewardView = nullptr;
    HyperCasualButton* getButton = nullptr;
    // Wired for the rewarded-video variant; no behaviour in code.
    HyperCasualButton* getRvButton = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A popup shown again before its pending close (another area cleared within a second of a
    // Get) stays open and offers the reward it now shows.
    void OnShow() override;

private:
    void Construct(ICurrencyManager* currencyManager, LawnMowersDataProvider* lawnMowersDataProvider);
    Price CurrentReward() const;

    ICurrencyManager* currencyManager = nullptr;
    LawnMowersDataProvider* lawnMowersDataProvider = nullptr;
    engine::Ref<Area> area;
    engine::Tween pendingHide;
};

}  // namespace lawn
