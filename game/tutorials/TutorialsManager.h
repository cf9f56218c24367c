#pragma once
// Starts and stops the onboarding tutorials by id. All started tutorials run side by side.
#include <memory>

#include "engine/core/OrderedMap.h"
#include "engine/types/TypeRegistry.h"
#include "game/tutorials/ITutorialsManager.h"

namespace lawn {

class IUIFactory;
class IPlayerProgressManager;
class IConfigsProvider;
class IGameFactory;
class Tutorial;

class TutorialsManager : public ITutorialsManager {
public:
    static void DescribeType(engine::TypeBuilder<TutorialsManager>& type);

    TutorialsManager();
    ~TutorialsManager() override;

    // A completed id is never started again; a running instance of the id is replaced.
    // KeyNotFoundError for an id without a config entry.
    void StartTutorial(TutorialId id) override;
    void StopTutorial(TutorialId id) override;
    void TryStartAllUncompletedTutorials() override;

    // The running instance of the id; null when none runs.
    Tutorial* GetActiveTutorial(TutorialId id) const;
    std::size_t ActiveTutorialsCount() const { return activeTutorials.size(); }

private:
    void Construct(IUIFactory* uiFactory, IPlayerProgressManager* playerProgressManager,
                   IConfigsProvider* configsProvider, IGameFactory* gameFactory);
    bool IsTutorialCompleted(TutorialId id) const;

    engine::OrderedMap<TutorialId, std::shared_ptr<Tutorial>> activeTutorials;
    IUIFactory* uiFactory = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    IGameFactory* gameFactory = nullptr;
};

}  // namespace lawn
