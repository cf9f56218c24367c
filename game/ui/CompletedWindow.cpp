#include "game/ui/CompletedWindow.h"

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/levels/ILevelsGenerator.h"
#include "game/core/services/Injection.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/counters/CurrencyView.h"
#include "game/ui/results/FakeLeaderboard.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/results/TapOnTimeView.h"

namespace lawn {

namespace {
constexpr int kRewardGroup = 0;
constexpr int kFakeLeaderboardGroup = 1;
constexpr float kGroupFadeTime = 0.2f;
// Seconds the finished leaderboard stays up before the fade to the reward group begins.
constexpr float kLeaderboardHoldTime = 1.5f;
constexpr float kRewardCountDownTime = 1.0f;
}  // namespace

void CompletedWindow::DescribeType(engine::TypeBuilder<CompletedWindow>& type) {
    type.Base<UIWindowGroups>().Factory();
    DescribeConstruct(type, &CompletedWindow::Construct);
}

void CompletedWindow::VisitFields(engine::FieldVisitor& visitor) {
    UIWindowGroups::VisitFields(visitor);
    visitor.Field("levelText", levelText);
    visitor.Required("rewardView", rewardView);
    visitor.Required("multiRewardButton", multiRewardButton);
    visitor.Field("fakeLeaderboard", fakeLeaderboard);
    visitor.Required("tapOnTimeView", tapOnTimeView);
    visitor.Field("delayAfterRewardReceived", delayAfterRewardReceived);
    visitor.Field("reward", reward);
}

void CompletedWindow::Construct(ICurrencyManager* currencyManager, ILevelsGenerator* levelsGenerator,
                                IUIFactory* uiFactory) {
    this->currencyManager = currencyManager;
    this->levelsGenerator = levelsGenerator;
    this->uiFactory = uiFactory;
}

void CompletedWindow::Open() {
    ActivateAllButtons();
    if (tapOnTimeView) tapOnTimeView->PlayArrow();
    UpdateInfo();
    if (rewardView && reward.Count() > 0) rewardView->SetText(reward.Currencies().front()->Amount());
    if (!fakeLeaderboard) {
        ShowRewardGroupNow();
        return;
    }
    ShowFakeLeaderboardGroup();
    engine::Ref<CompletedWindow> self(this);
    fakeLeaderboard->Play([self] {
        if (!self) return;
        engine::Tweens::Kill(self.Get());
        // Shares the window as id, so a claim that finishes first cancels this fade.
        engine::Tweens::DelayedCall(kLeaderboardHoldTime, [self] {
            if (self) self->ShowRewardGroup();
        })
            .SetId(self.Get())
            .SetUpdate(true);
    });
}

void CompletedWindow::Update() {
    // The label is rewritten while the button is interactive, for example to "Claim x3" at a
    // multiplier of 3. Once the button stops being interactive, the last text stays.
    if (!tapOnTimeView || !multiRewardButton || !multiRewardButton->IsInteractive()) return;
    if (multiRewardButton->Text)
        multiRewardButton->Text->SetText(engine::Format("Claim x{0}", tapOnTimeView->GetCurrentMultiplier()));
}

void CompletedWindow::SignEvents() {
    // Must name the same object and method as RemoveEvents, which takes this handler off again.
    if (multiRewardButton) multiRewardButton->OnClickUp.Add(this, &CompletedWindow::OnNextButtonClick);
}

void CompletedWindow::RemoveEvents() {
    if (multiRewardButton) multiRewardButton->OnClickUp.Remove(this, &CompletedWindow::OnNextButtonClick);
}

void CompletedWindow::ActivateAllButtons() {
    if (multiRewardButton) multiRewardButton->Activate();
}

void CompletedWindow::DeactivateAllButtons() {
    if (multiRewardButton) multiRewardButton->Deactivate();
}

void CompletedWindow::ShowFakeLeaderboardGroup() { ShowGroup(kFakeLeaderboardGroup); }
void CompletedWindow::ShowRewardGroupNow() { ShowGroup(kRewardGroup); }
void CompletedWindow::ShowRewardGroup() { ShowGroup(kRewardGroup, kGroupFadeTime); }

void CompletedWindow::PlayRewardAnimations(std::function<void()> onComplete) {
    // The view counts to 0 and is handed the callback. Without a view there is nothing to wait
    // for, so the callback runs before this method returns.
    if (rewardView)
        rewardView->SetText(0, kRewardCountDownTime, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void CompletedWindow::OnNextButtonClick() {
    if (tapOnTimeView) tapOnTimeView->StopArrow();
    DeactivateAllButtons();
    CreditReward();
    engine::Ref<CompletedWindow> self(this);
    PlayRewardAnimations([self] {
        if (self) self->OnRewardCountedDown();
    });
    onFinishButtonClicked.Invoke();
}

// A claim that showed "Claim x3" pays three times the reward; an arrow in no range (logged by the
// view) pays the reward once. The coins fly from the reward view.
void CompletedWindow::CreditReward() {
    if (!currencyManager || reward.IsEmpty()) return;
    int multiplier = tapOnTimeView ? tapOnTimeView->GetCurrentMultiplier() : 1;
    if (multiplier < 1) multiplier = 1;
    engine::Vector3 from = rewardView ? rewardView->transform().position() : transform().position();
    currencyManager->IncreaseBalance(reward * static_cast<std::uint64_t>(multiplier), from);
}

void CompletedWindow::OnRewardCountedDown() {
    // Has to come before the new delayed call, which takes the same id and would otherwise be
    // killed too.
    engine::Tweens::Kill(this);
    engine::Ref<CompletedWindow> self(this);
    engine::Tweens::DelayedCall(delayAfterRewardReceived, [self] {
        if (self) self->onRewardReceived.Invoke();
    })
        .SetId(this)
        .SetUpdate(true);
}

void CompletedWindow::UpdateInfo() {
    // levelsGenerator is used without a check, so Construct must have run before the window opens
    // with a level label.
    if (levelText) levelText->SetText(engine::Format("LEVEL {0}", levelsGenerator->CurrentLevelNumber()));
}

}  // namespace lawn
