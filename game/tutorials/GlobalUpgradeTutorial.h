/*
 * Declares a tutorial whose services arrive through Construct and whose steps run in the Routine
 * coroutine.
 */
#pragma once
// Leads the player through buying the config's global upgrade, 4 s after it became affordable.
#include <memory>

#include "engine/types/TypeRegistry.h"
#include "game/tutorials/Tutorial.h"

namespace lawn {

class IGameFactory;
class IUIFactory;
class ICurrencyManager;

class GlobalUpgradeTutorial : public Tutorial {
public:
    static void DescribeType(engine::TypeBuilder<GlobalUpgradeTutorial>& type);

    using Tutorial::Tutorial;
    // Being const, this leaves the object it is called on unchanged and returns a separate
    // tutorial for the given config.
    std::shared_ptr<Tutorial> CreateInstance(const TutorialConfig& config,
                                             TutorialsManager* tutorialsManager) const override;
    engine::Routine Routine() override;

private:
    void Construct(IGameFactory* gameFactory, IUIFactory* uiFactory, ICurrencyManager* currencyManager);

    IGameFactory* gameFactory = nullptr;
    IUIFactory* uiFactory = nullptr;
    // Null until Construct runs; Routine uses it without a check.
    ICurrencyManager* currencyManager = nullptr;
};

}  // namespace lawn
