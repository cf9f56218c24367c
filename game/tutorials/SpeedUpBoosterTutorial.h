#pragma once
// Points at the speed-up booster's box until it is unpacked, then at the HUD's speed-up button
// until it is pressed (released over it). A booster unlocked in an earlier run gets no box again,
// so then only the button is shown.
#include <memory>

#include "engine/types/TypeRegistry.h"
#include "game/tutorials/Tutorial.h"

namespace lawn {

class IGameFactory;
class IUIFactory;
class IBoostersManager;

class SpeedUpBoosterTutorial : public Tutorial {
public:
    static void DescribeType(engine::TypeBuilder<SpeedUpBoosterTutorial>& type);

    using Tutorial::Tutorial;
    std::shared_ptr<Tutorial> CreateInstance(const TutorialConfig& config,
                                             TutorialsManager* tutorialsManager) const override;
    engine::Routine Routine() override;

private:
    void Construct(IGameFactory* gameFactory, IUIFactory* uiFactory, IBoostersManager* boostersManager);
    bool IsBoosterUnlocked() const;
    engine::Routine PointAtTheBox();
    engine::Routine PointAtTheButton();

    IGameFactory* gameFactory = nullptr;
    IUIFactory* uiFactory = nullptr;
    IBoostersManager* boostersManager = nullptr;
};

}  // namespace lawn
