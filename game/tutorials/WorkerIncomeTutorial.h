#pragma once
// Points at the first working mower of the config's office, once its box is unpacked and the
// first lawn owner had time to appear, with an explanation the player closes.
#include <memory>

#include "engine/types/TypeRegistry.h"
#include "game/tutorials/Tutorial.h"

namespace lawn {

class IGameFactory;
class IUIFactory;
class IConfigsProvider;

class WorkerIncomeTutorial : public Tutorial {
public:
    static void DescribeType(engine::TypeBuilder<WorkerIncomeTutorial>& type);

    using Tutorial::Tutorial;
    std::shared_ptr<Tutorial> CreateInstance(const TutorialConfig& config,
                                             TutorialsManager* tutorialsManager) const override;
    engine::Routine Routine() override;

private:
    void Construct(IGameFactory* gameFactory, IUIFactory* uiFactory, IConfigsProvider* configsProvider);

    IGameFactory* gameFactory = nullptr;
    IUIFactory* uiFactory = nullptr;
};

}  // namespace lawn
