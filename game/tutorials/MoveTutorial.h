#pragma once
// Shows a finger dragging the map until the player touches and releases the screen.
#include <memory>

#include "engine/types/TypeRegistry.h"
#include "game/tutorials/Tutorial.h"

namespace lawn {

class IUIFactory;

class MoveTutorial : public Tutorial {
public:
    static void DescribeType(engine::TypeBuilder<MoveTutorial>& type);

    using Tutorial::Tutorial;
    std::shared_ptr<Tutorial> CreateInstance(const TutorialConfig& config,
                                             TutorialsManager* tutorialsManager) const override;
    engine::Routine Routine() override;

private:
    void Construct(IUIFactory* uiFactory);

    IUIFactory* uiFactory = nullptr;
};

}  // namespace lawn
