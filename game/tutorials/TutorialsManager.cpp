/*
 * Keeps one running instance per tutorial id, in a map that starting, stopping and lookup share.
 * Starting filters out completed ids, stops the instance in place, then asks the config entry's
 * prototype for a new one, which gets the manager itself. Entries leave the map only through
 * StopTutorial, which the destructor uses too.
 */
#include "game/tutorials/TutorialsManager.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/text/EnumNames.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialsConfig.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void TutorialsManager::DescribeType(engine::TypeBuilder<TutorialsManager>& type) {
    DescribeConstruct(type, &TutorialsManager::Construct);
}

TutorialsManager::TutorialsManager() = default;

// Running routines hold their tutorials: stopping them releases everything still started.
TutorialsManager::~TutorialsManager() {
    std::vector<TutorialId> running;
    // The ids are copied first because StopTutorial erases from the map this loop walks.
    for (auto& entry : activeTutorials) running.push_back(entry.first);
    for (TutorialId id : running) StopTutorial(id);
}

void TutorialsManager::Construct(IUIFactory* uiFactory, IPlayerProgressManager* playerProgressManager,
                                 IConfigsProvider* configsProvider, IGameFactory* gameFactory) {
    this->uiFactory = uiFactory;
    this->playerProgressManager = playerProgressManager;
    this->configsProvider = configsProvider;
    this->gameFactory = gameFactory;
}

void TutorialsManager::TryStartAllUncompletedTutorials() {
    auto* config = configsProvider->GetConfig<TutorialsConfig>();
    std::vector<TutorialId> ids;
    for (auto& entry : config->Configs) ids.push_back(entry.first);
    // An uncompleted id that is already running is restarted, since StartTutorial stops the old
    // instance before it creates the next.
    for (TutorialId id : ids)
        if (!IsTutorialCompleted(id)) StartTutorial(id);
}

void TutorialsManager::StartTutorial(TutorialId id) {
    if (IsTutorialCompleted(id)) return;
    // The old instance goes first, so it is gone even when the config lookup or the check for a
    // tutorial class throws.
    StopTutorial(id);
    const TutorialConfig& config = configsProvider->GetConfig<TutorialsConfig>()->GetConfig(id);
    if (!config.Script) throw engine::InvalidOperationError("Tutorial " + engine::ToString(id) + " names no tutorial class");
    std::shared_ptr<Tutorial> tutorial = config.Script->CreateInstance(config, this);
    // Registered before Start, so that a tutorial which looks itself up or stops itself while
    // starting finds its entry. The local pointer keeps it alive until Start returns, even if the
    // entry has been erased by then.
    activeTutorials.insert_or_assign(id, tutorial);
    tutorial->Start();
}

void TutorialsManager::StopTutorial(TutorialId id) {
    auto it = activeTutorials.find(id);
    if (it == activeTutorials.end()) return;
    // Kept until both the stop and the removal are done: the stop may come from the tutorial itself.
    std::shared_ptr<Tutorial> tutorial = it->second;
    tutorial->Stop();
    // Erased by id and not through the iterator, which could be stale if Stop changed the map.
    activeTutorials.erase(id);
}

Tutorial* TutorialsManager::GetActiveTutorial(TutorialId id) const {
    auto it = activeTutorials.find(id);
    return it == activeTutorials.end() ? nullptr : it->second.get();
}

// A missing progress manager, progress or tutorials section counts as not completed, so tutorials
// may start then.
bool TutorialsManager::IsTutorialCompleted(TutorialId id) const {
    auto* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr;
    return progress && progress->Tutorials && progress->Tutorials->IsTutorialCompleted(id);
}

}  // namespace lawn
