#pragma once
// The level-completed window: a swinging arrow picks the reward multiplier shown on the claim
// button, an optional fake leaderboard plays first, and claiming credits the reward times the
// multiplier the arrow stopped at, then counts the reward view down before OnRewardReceived.
// Groups: 0 = reward, 1 = fake leaderboard.
#include <functional>

#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/currencies/Price.h"
#include "game/core/services/IInjectable.h"
#include "game/ui/windows/UIWindowGroups.h"

namespace engine {
class Label;
}

namespace lawn {

class CurrencyView;
class FakeLeaderboard;
class HyperCasualButton;
class ICurrencyManager;
class ILevelsGenerator;
class IUIFactory;
class TapOnTimeView;

class CompletedWindow : public UIWindowGroups, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<CompletedWindow>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Event<>& OnFinishButtonClicked() { return onFinishButtonClicked; }
    engine::Event<>& OnRewardReceived() { return onRewardReceived; }

    void ActivateAllButtons();
    void DeactivateAllButtons();
    void ShowFakeLeaderboardGroup();
    void ShowRewardGroupNow();
    void ShowRewardGroup();
    void PlayRewardAnimations(std::function<void()> onComplete);
    void OnNextButtonClick();
    void UpdateInfo();

    engine::Label* levelText = nullptr;
    CurrencyView* rewardView = nullptr;
    HyperCasualButton* multiRewardButton = nullptr;
    FakeLeaderboard* fakeLeaderboard = nullptr;
    TapOnTimeView* tapOnTimeView = nullptr;
    float delayAfterRewardReceived = 0.5f;
    // What a claim pays before the multiplier; the reward view shows its first entry.
    Price reward;

protected:
    void Update() override;
    void Open() override;
    void SignEvents() override;
    void RemoveEvents() override;

private:
    void Construct(ICurrencyManager* currencyManager, ILevelsGenerator* levelsGenerator, IUIFactory* uiFactory);
    void OnRewardCountedDown();
    void CreditReward();

    ICurrencyManager* currencyManager = nullptr;
    ILevelsGenerator* levelsGenerator = nullptr;
    IUIFactory* uiFactory = nullptr;
    engine::Event<> onFinishButtonClicked;
    engine::Event<> onRewardReceived;
};

}  // namespace lawn
