/*
 * Runs the building upgrade tutorial as one coroutine. It prepares the mask and tap hint, waits
 * until the building can be upgraded, and points at the building until its popup is shown. Then it
 * moves both hints to the upgrade button, waits for a press, hides everything and completes. The
 * waits poll conditions over local variables, which stay alive in the coroutine frame while it is
 * suspended.
 */
#include "game/tutorials/BuildingUpgradeTutorial.h"

#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/city/buildings/UpgradeableBuildingView.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/services/Injection.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

namespace {

// Null when the building has no view, or when the view has no popup.
UpgradeableBuildingPopup* PopupOf(const UpgradeableBuilding& building) {
    return building.View() ? building.View()->Popup() : nullptr;
}

}  // namespace

void BuildingUpgradeTutorial::DescribeType(engine::TypeBuilder<BuildingUpgradeTutorial>& type) {
    type.Base<Tutorial>();
    DescribeConstruct(type, &BuildingUpgradeTutorial::Construct);
}

void BuildingUpgradeTutorial::Construct(IGameFactory* gameFactory, IUIFactory* uiFactory) {
    this->gameFactory = gameFactory;
    this->uiFactory = uiFactory;
}

std::shared_ptr<Tutorial> BuildingUpgradeTutorial::CreateInstance(const TutorialConfig& config,
                                                                  TutorialsManager* tutorialsManager) const {
    return Instantiate<BuildingUpgradeTutorial>(config, tutorialsManager);
}

engine::Routine BuildingUpgradeTutorial::Routine() {
    co_await Tutorial::Routine();
    co_await TutorialSteps::SpawnMask(uiFactory);
    co_await TutorialSteps::SpawnTap(uiFactory);
    engine::Ref<CharactersFactory> building(&TutorialSteps::GetCharactersFactory(gameFactory, config.BuildingId));
    // The reference is tested at each poll because the building may go away while the routine is
    // suspended.
    co_await engine::WaitUntil{[&building] { return building && building->CanUpgrade(); }};

    TutorialSteps::MoveCamera(gameFactory, building->transform().position(), 0.5f);
    TutorialSteps::ShowMask(uiFactory, &building->transform(), {150.0f, 180.0f});
    TutorialSteps::ShowTap(uiFactory, &building->transform());
    TutorialSteps::ShowTextBubble(uiFactory, config.Description);
    co_await engine::WaitUntil{[&building] {
        // The popup is looked up anew at each poll, so one that appears only after the wait began
        // is still found.
        auto* popup = building ? PopupOf(*building) : nullptr;
        return popup && popup->IsShown();
    }};

    // A press counts, not the release: the popup may close under the finger.
    HyperCasualButton* upgradeButton = PopupOf(*building)->UpgradeButton();
    // The transform stays null when the popup has no upgrade button, which avoids reading through
    // a null pointer here.
    engine::Transform* buttonTransform = upgradeButton ? &upgradeButton->transform() : nullptr;
    TutorialSteps::ShowMask(uiFactory, buttonTransform, {320.0f, 140.0f});
    TutorialSteps::ShowTap(uiFactory, buttonTransform);
    // The handler and the wait below share this flag by reference. It is declared before the
    // subscription, so it is destroyed after it when the frame goes.
    bool pressed = false;
    engine::Subscription onClickDown;
    if (upgradeButton) onClickDown = upgradeButton->OnClickDown.Subscribe([&pressed] { pressed = true; });
    co_await engine::WaitUntil{[&pressed] { return pressed; }};

    // The handler is removed as soon as the press is seen, before the hints are hidden and the
    // tutorial completes.
    onClickDown.Reset();
    TutorialSteps::HideMask(uiFactory);
    TutorialSteps::HideTap(uiFactory);
    TutorialSteps::HideTextBubble(uiFactory);
    Complete();
}

}  // namespace lawn
