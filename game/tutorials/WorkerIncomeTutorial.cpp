/*
 * Explains the mower's income in a coroutine that first waits for a character in the building,
 * then for its mower to be visible and unpacked, and then for a delay taken from the first lawn
 * owner's config. Scene objects are held through Ref and tested again after waits, because they
 * can vanish while the routine is suspended. Only the path on which the player closes the text
 * bubble reaches Complete.
 */
#include "game/tutorials/WorkerIncomeTutorial.h"

#include "engine/core/Errors.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerView.h"
#include "game/city/owners/LawnOwnerConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/services/Injection.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void WorkerIncomeTutorial::DescribeType(engine::TypeBuilder<WorkerIncomeTutorial>& type) {
    type.Base<Tutorial>();
    DescribeConstruct(type, &WorkerIncomeTutorial::Construct);
}

void WorkerIncomeTutorial::Construct(IGameFactory* gameFactory, IUIFactory* uiFactory,
                                     IConfigsProvider* configsProvider) {
    this->gameFactory = gameFactory;
    this->uiFactory = uiFactory;
    this->configsProvider = configsProvider;
}

std::shared_ptr<Tutorial> WorkerIncomeTutorial::CreateInstance(const TutorialConfig& config,
                                                               TutorialsManager* tutorialsManager) const {
    return Instantiate<WorkerIncomeTutorial>(config, tutorialsManager);
}

engine::Routine WorkerIncomeTutorial::Routine() {
    co_await Tutorial::Routine();
    // Awaited ahead of the other steps, so spawning is over by the time ShowMask is called.
    co_await TutorialSteps::SpawnMask(uiFactory);
    // The Ref is a local of the coroutine, whose frame survives suspension, so the waiting lambda
    // can capture it by reference. The lambda tests it before each use.
    engine::Ref<CharactersFactory> factory(&TutorialSteps::GetCharactersFactory(gameFactory, config.BuildingId));
    co_await engine::WaitUntil{[&factory] { return factory && !factory->Characters().empty(); }};

    // The wait above guarantees a live factory with at least one character at this point.
    engine::Ref<LawnMower> lawnMower(&TutorialSteps::GetFirstLawnMower(*factory));
    // The order of the tests matters: mower, then view, then active in the scene, each guarding
    // the next. The unpacking test comes last and gets a mower known to exist.
    co_await engine::WaitUntil{[&lawnMower] {
        return lawnMower && lawnMower->LawnMowerView && lawnMower->LawnMowerView->sceneObject().activeInHierarchy() &&
               TutorialSteps::IsUnpacked(*lawnMower);
    }};

    // Leaves the first lawn owner time to show up before the explanation covers the screen.
    auto* charactersConfig = configsProvider->GetConfig<CharactersConfig>();
    // Covers both an empty list and a null first entry, since the next line dereferences that
    // entry.
    if (charactersConfig->LawnOwnersConfigs.empty() || !charactersConfig->LawnOwnersConfigs.front())
        throw engine::InvalidOperationError("The characters config lists no lawn owner");
    const LawnOwnerConfig& owner = *charactersConfig->LawnOwnersConfigs.front();
    // The three parts add up: a start duration of 2 s and a ShowDelay of 1 s give a wait of 3.3 s.
    // The owner reference is not used after this suspension.
    co_await engine::WaitForSecondsRealtime{owner.GetRandomStartVisibilityDuration() + owner.ShowDelay + 0.3f};

    // The mower went with its scene: the next entry of the play state starts this tutorial again.
    if (!lawnMower || !lawnMower->LawnMowerView) co_return;
    // From here to the bubble no wait intervenes, so the mower check just made holds for the
    // camera move and the mask.
    TutorialSteps::MoveCamera(gameFactory, lawnMower->transform().position(), 0.5f);
    TutorialSteps::ShowMask(uiFactory, &lawnMower->LawnMowerView->transform(), {85.0f, 85.0f});
    TutorialSteps::ShowClosableTextBubble(uiFactory, config.Description);
    // The mask stays up as long as the bubble is open; closing the bubble is what lets the routine
    // finish.
    co_await engine::WaitWhile{[this] { return TutorialSteps::IsTextBubbleOpen(uiFactory); }};

    TutorialSteps::HideMask(uiFactory);
    TutorialSteps::HideTextBubble(uiFactory);
    // Reached only after the explanation was shown. The early return above skips it, so that exit
    // does not mark the tutorial as done.
    Complete();
}

}  // namespace lawn
