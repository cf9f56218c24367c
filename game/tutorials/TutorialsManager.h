#pragma once
// Starts and stops the onboarding tutorials by id.
#include "engine/types/TypeRegistry.h"
#include "game/tutorials/ITutorialsManager.h"

namespace lawn {

class IUIFactory;
class IPlayerProgressManager;
class IConfigsProvider;
class IGameFactory;

class TutorialsManager : public ITutorialsManager {
public:
    static void DescribeType(engine::TypeBuilder<TutorialsManager>& type);

    void StartTutorial(TutorialId id) override;
    void StopTutorial(TutorialId id) override;
    void TryStartAllUncompletedTutorials() override;

private:
    void Construct(IUIFactory* uiFactory, IPlayerProgressManager* playerProgressManager,
                   IConfigsProvider* configsProvider, IGameFactory* gameFactory);

    IUIFactory* uiFactory = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    IGameFactory* gameFactory = nullptr;
};

}  // namespace lawn
