/*
 * Runs the lesson as one coroutine that awaits two sub-routines in turn, one for the box and one
 * for the HUD button. The box step is skipped when the save record already has the booster
 * unlocked. Each step polls until its target can be shown, puts the shared mask and tap on it, and
 * waits for an event handler to set a local flag. The text bubble spans both steps: it opens
 * before or during the first and is hidden at the end of the second.
 */
#include "game/tutorials/SpeedUpBoosterTutorial.h"

#include "engine/core/Errors.h"
#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/text/EnumNames.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/progression/IBoostersManager.h"
#include "game/progression/boosters/SpeedUpBooster.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"

namespace lawn {

namespace {

// Gives null while the UI root or its HUD is missing, so a wait condition can keep calling it.
HyperCasualButtonCoolingTimer* SpeedUpButtonOf(IUIFactory* uiFactory) {
    lawn::UI* ui = uiFactory->UI();
    return ui && ui->HUD ? ui->HUD->SpeedUpButton : nullptr;
}

}  // namespace

void SpeedUpBoosterTutorial::DescribeType(engine::TypeBuilder<SpeedUpBoosterTutorial>& type) {
    type.Base<Tutorial>();
    DescribeConstruct(type, &SpeedUpBoosterTutorial::Construct);
}

void SpeedUpBoosterTutorial::Construct(IGameFactory* gameFactory, IUIFactory* uiFactory,
                                       IBoostersManager* boostersManager) {
    this->gameFactory = gameFactory;
    this->uiFactory = uiFactory;
    this->boostersManager = boostersManager;
}

std::shared_ptr<Tutorial> SpeedUpBoosterTutorial::CreateInstance(const TutorialConfig& config,
                                                                 TutorialsManager* tutorialsManager) const {
    return Instantiate<SpeedUpBoosterTutorial>(config, tutorialsManager);
}

// Asks the save record, not the boosters manager; a missing link on the way counts as locked.
bool SpeedUpBoosterTutorial::IsBoosterUnlocked() const {
    PlayerProgress* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr;
    return progress && progress->Boosters && progress->Boosters->IsBoosterUnlocked(config.BoosterId);
}

engine::Routine SpeedUpBoosterTutorial::Routine() {
    co_await Tutorial::Routine();
    co_await TutorialSteps::SpawnMask(uiFactory);
    co_await TutorialSteps::SpawnTap(uiFactory);
    // The box step looks the booster up with at(), so the wait must not end before the manager
    // holds the id or the unlock makes that step needless.
    co_await engine::WaitUntil{
        [this] { return IsBoosterUnlocked() || boostersManager->Boosters().contains(config.BoosterId); }};
    // Either condition may have ended the wait; when both hold, the unlock wins and no box is
    // pointed at.
    if (IsBoosterUnlocked())
        TutorialSteps::ShowTextBubble(uiFactory, config.Description);
    else
        co_await PointAtTheBox();
    co_await PointAtTheButton();
    Complete();
}

engine::Routine SpeedUpBoosterTutorial::PointAtTheBox() {
    // A config id that belongs to another booster class makes the cast null, and the routine
    // throws before it points at anything.
    auto* booster = dynamic_cast<SpeedUpBooster*>(boostersManager->Boosters().at(config.BoosterId).Get());
    if (!booster)
        throw engine::InvalidCastError("Booster " + engine::ToString(config.BoosterId) + " is no speed-up booster");
    engine::Ref<SpeedUpBooster> box(booster);
    // The upgrades popup may be open over the box; a hole over it would leave the player with
    // nothing to tap, the popup's close button being under the mask.
    co_await engine::WaitUntil{
        [&box, this] { return box && box->IsShown() && !TutorialSteps::IsGlobalUpgradesPopupOpen(uiFactory); }};

    TutorialSteps::MoveCamera(gameFactory, box->transform().position(), 0.4f);
    TutorialSteps::ShowMask(uiFactory, &box->transform(), {150.0f, 150.0f});
    TutorialSteps::ShowTap(uiFactory, &box->transform());
    TutorialSteps::ShowTextBubble(uiFactory, config.Description);
    // A box opened before this step raises nothing more: the mask must not stay on it.
    bool unpacked = box->IsUnpacked;
    // The handler writes to a local of this coroutine, so the flag is declared first: if the
    // routine is destroyed midway, the subscription goes before it.
    engine::Subscription onUnpacked = box->OnUnpacked.Subscribe([&unpacked] { unpacked = true; });
    co_await engine::WaitUntil{[&unpacked] { return unpacked; }};

    onUnpacked.Reset();
    TutorialSteps::HideMask(uiFactory);
    TutorialSteps::HideTap(uiFactory);
}

engine::Routine SpeedUpBoosterTutorial::PointAtTheButton() {
    // The button is looked up anew on each poll, since the HUD may not exist when this step
    // begins.
    co_await engine::WaitUntil{[this] {
        auto* button = SpeedUpButtonOf(uiFactory);
        return button && button->sceneObject().activeInHierarchy() && !TutorialSteps::IsGlobalUpgradesPopupOpen(uiFactory);
    }};

    HyperCasualButtonCoolingTimer* button = SpeedUpButtonOf(uiFactory);
    TutorialSteps::ShowMask(uiFactory, &button->transform());
    TutorialSteps::ShowTap(uiFactory, &button->transform());
    // Starts false, so a press made before this step does not count, unlike a box opened early.
    bool pressed = false;
    engine::Subscription onClickUp = button->OnClickUp.Subscribe([&pressed] { pressed = true; });
    co_await engine::WaitUntil{[&pressed] { return pressed; }};

    onClickUp.Reset();
    TutorialSteps::HideMask(uiFactory);
    TutorialSteps::HideTap(uiFactory);
    TutorialSteps::HideTextBubble(uiFactory);
}

}  // namespace lawn
