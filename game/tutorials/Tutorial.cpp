/*
 * Gives every tutorial its life cycle: Start hands a routine to the runner, Routine holds back
 * until the blocking tutorials are completed, and Complete records the id and tells the manager to
 * stop it. Derived classes await the base Routine first and call Complete at their end. The
 * completion checks read the player's save record afresh on each call, so a waiting tutorial
 * notices when another one finishes. Two longer sequences are static routines that take all they
 * need as arguments and leave completion to their caller.
 */
#include "game/tutorials/Tutorial.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/mowers/LawnMower.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/Injection.h"
#include "game/core/services/ServicesInjector.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopupItem.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/tutorials/TutorialsManager.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void Tutorial::DescribeType(engine::TypeBuilder<Tutorial>& type) { DescribeConstruct(type, &Tutorial::Construct); }

// The config is copied, so a running instance does not depend on how long the caller's entry
// lives. The services stay null until Inject.
Tutorial::Tutorial(const TutorialConfig& config, TutorialsManager* tutorialsManager)
    : tutorialsManager(tutorialsManager), config(config) {}

Tutorial::~Tutorial() = default;

// A derived Construct hides this class's one instead of overriding it, so injection has to walk
// the whole hierarchy for both to receive their services.
void Tutorial::Inject() { ServicesInjector::Inject(this, InjectionMethod::ClassHierarchy); }

void Tutorial::Construct(ICoroutineRunner* coroutineRunner, IPlayerProgressManager* playerProgressManager,
                         IConfigsProvider* configsProvider) {
    this->coroutineRunner = coroutineRunner;
    this->playerProgressManager = playerProgressManager;
    this->configsProvider = configsProvider;
}

// An instance that was never injected has no runner and throws here. Starting again stops the
// earlier routine first, so one instance does not run two. The object must be owned by a
// shared_ptr, or shared_from_this() throws.
void Tutorial::Start() {
    if (!coroutineRunner) throw engine::InvalidOperationError("A tutorial needs the routine runner to start");
    routine.Stop();
    routine = coroutineRunner->StartCoroutine(RunHeld(shared_from_this()));
}

// The pointer is taken by value so that it lives in the coroutine's frame and holds the object for
// as long as the frame exists. The virtual Routine call reaches the derived steps.
engine::Routine Tutorial::RunHeld(std::shared_ptr<Tutorial> tutorial) { co_await tutorial->Routine(); }

void Tutorial::Stop() {
    routine.Stop();
    routine = engine::RoutineHandle();
}

bool Tutorial::IsRunning() const { return routine.IsRunning(); }

// With no blocking ids this ends without suspending. Otherwise it polls, and a missing save record
// counts as not completed, so the wait goes on until there is one.
engine::Routine Tutorial::Routine() {
    if (!AreTutorialsCompleted(config.BlockingTutorials))
        co_await engine::WaitUntil{[this] { return AreTutorialsCompleted(config.BlockingTutorials); }};
}

void Tutorial::Complete() {
    // Copied to a local because the log line below runs when the object may be gone.
    const TutorialId id = config.Id;
    // The id is added only when absent, so completing twice leaves one entry. The record is
    // updated before the manager is told, so whatever reacts to the stop already finds the
    // tutorial completed.
    if (auto* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr) {
        if (progress->Tutorials && !progress->Tutorials->IsTutorialCompleted(id))
            progress->Tutorials->CompletedTutorials.push_back(id);
    }
    // May drop the last hold on this object when it is not running: nothing of it is read after.
    if (tutorialsManager) tutorialsManager->StopTutorial(id);
    engine::Log("<color=yellow>Tutorial " + engine::ToString(id) + " completed.</color>");
}

bool Tutorial::IsTutorialCompleted(TutorialId id) const {
    auto* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr;
    return progress && progress->Tutorials && progress->Tutorials->IsTutorialCompleted(id);
}

bool Tutorial::AreTutorialsCompleted(const std::vector<TutorialId>& ids) const {
    // Answered before the record is looked up, so a tutorial without blockers can run even when no
    // progress is loaded.
    if (ids.empty()) return true;
    auto* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr;
    return progress && progress->Tutorials && progress->Tutorials->AreTutorialsCompleted(ids);
}

// The config is a by-value parameter, so its copy in the coroutine's frame outlives the caller's
// across the waits. The pointers are not held and must stay valid until the routine ends.
engine::Routine Tutorial::CharacterUnboxingRoutine(IUIFactory* uiFactory, IGameFactory* gameFactory,
                                                   TutorialConfig config, BuildingId buildingId) {
    co_await TutorialSteps::SpawnMask(uiFactory);
    co_await engine::WaitForSecondsRealtime{0.05f};
    engine::Ref<CharactersFactory> factory(&TutorialSteps::GetCharactersFactory(gameFactory, buildingId));
    // Waiting for a non-empty list gives GetFirstLawnMower a first character to return.
    co_await engine::WaitUntil{[&factory] { return factory && !factory->Characters().empty(); }};
    co_await engine::WaitWhile{[uiFactory] { return TutorialSteps::IsGlobalUpgradesPopupOpen(uiFactory); }};
    // The popup wait may outlast the building, so the reference is tested again before use; if it
    // is gone, the routine ends with nothing shown.
    if (!factory) co_return;
    TutorialSteps::MoveCamera(gameFactory, factory->transform().position(), 0.4f);
    engine::Ref<LawnMower> lawnMower(&TutorialSteps::GetFirstLawnMower(*factory));
    TutorialSteps::ShowMask(uiFactory, &lawnMower->transform(), {120.0f, 120.0f});
    TutorialSteps::ShowTextBubble(uiFactory, config.Description);
    co_await engine::WaitUntil{[&lawnMower] { return lawnMower && TutorialSteps::IsUnpacked(*lawnMower); }};
    TutorialSteps::HideMask(uiFactory);
    TutorialSteps::HideTextBubble(uiFactory);
}

// Moves one mask and tap across three targets: the HUD's upgrades button, the item in the popup,
// then the popup's close button. Each move waits for the state the previous one asked for.
engine::Routine Tutorial::BuyGlobalUpgradeRoutine(IUIFactory* uiFactory, ICurrencyManager* currencyManager,
                                                  IPlayerProgressManager* playerProgressManager,
                                                  TutorialConfig config) {
    const GlobalUpgradeId upgradeId = config.GlobalUpgradeId;
    co_await TutorialSteps::SpawnMask(uiFactory);
    co_await TutorialSteps::SpawnTap(uiFactory);
    if (TutorialSteps::IsGlobalUpgradeBought(playerProgressManager, upgradeId)) co_return;
    co_await engine::WaitUntil{[currencyManager, upgradeId] { return currencyManager->CanBuyGlobalUpgrade(upgradeId); }};

    lawn::UI* ui = uiFactory->UI();
    // Each link is tested, so a missing UI root, HUD or button gives a null target instead of a
    // null dereference.
    engine::Transform* upgradesButton =
        ui && ui->HUD && ui->HUD->PlayerUpgradesButton ? &ui->HUD->PlayerUpgradesButton->transform() : nullptr;
    TutorialSteps::ShowMask(uiFactory, upgradesButton);
    TutorialSteps::ShowTap(uiFactory, upgradesButton);
    TutorialSteps::ShowTextBubble(uiFactory, config.Description);
    co_await engine::WaitUntil{[uiFactory] { return TutorialSteps::IsGlobalUpgradesPopupOpen(uiFactory); }};

    GlobalUpgradesPopup* popup = TutorialSteps::GetGlobalUpgradesPopup(uiFactory);
    auto* item = popup ? popup->GetItem(upgradeId) : nullptr;
    engine::Transform* itemTransform = item ? &item->transform() : nullptr;
    TutorialSteps::ShowMask(uiFactory, itemTransform);
    TutorialSteps::ShowTap(uiFactory, itemTransform);
    // Watches the save record rather than a click on the item, so the purchase itself moves the
    // sequence on.
    co_await engine::WaitUntil{[playerProgressManager, upgradeId] {
        return TutorialSteps::IsGlobalUpgradeBought(playerProgressManager, upgradeId);
    }};

    // Looked up again because the pointer from before the wait may be out of date.
    popup = TutorialSteps::GetGlobalUpgradesPopup(uiFactory);
    engine::Transform* closeButton = popup ? popup->CloseButtonTransform() : nullptr;
    TutorialSteps::ShowMask(uiFactory, closeButton);
    TutorialSteps::ShowTap(uiFactory, closeButton);
    TutorialSteps::HideTextBubble(uiFactory);
    // If the player has already closed the popup, this ends at once and the overlays are hidden.
    co_await engine::WaitWhile{[uiFactory] { return TutorialSteps::IsGlobalUpgradesPopupOpen(uiFactory); }};
    TutorialSteps::HideMask(uiFactory);
    TutorialSteps::HideTap(uiFactory);
}

}  // namespace lawn
