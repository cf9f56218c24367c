#pragma once
// Leads the player to open the config's office once it can be upgraded and to press its
// upgrade button. Only the press counts: closing the popup leaves the hand on the button.
#include <memory>

#include "engine/types/TypeRegistry.h"
#include "game/tutorials/Tutorial.h"

namespace lawn {

class IGameFactory;
class IUIFactory;

class BuildingUpgradeTutorial : public Tutorial {
public:
    static void DescribeType(engine::TypeBuilder<BuildingUpgradeTutorial>& type);

    using Tutorial::Tutorial;
    std::shared_ptr<Tutorial> CreateInstance(const TutorialConfig& config,
                                             TutorialsManager* tutorialsManager) const override;
    engine::Routine Routine() override;

private:
    void Construct(IGameFactory* gameFactory, IUIFactory* uiFactory);

    IGameFactory* gameFactory = nullptr;
    IUIFactory* uiFactory = nullptr;
};

}  // namespace lawn
