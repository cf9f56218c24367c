#pragma once
// Leads the player to unpack the first worker delivered to the config's building.
#include <memory>

#include "engine/types/TypeRegistry.h"
#include "game/tutorials/Tutorial.h"

namespace lawn {

class IGameFactory;
class IUIFactory;

class CharacterUnboxingTutorial : public Tutorial {
public:
    static void DescribeType(engine::TypeBuilder<CharacterUnboxingTutorial>& type);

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
