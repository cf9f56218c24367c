#pragma once
// Leads the player through buying an office-unlock upgrade, then through unpacking the new
// office's first worker.
#include <memory>

#include "engine/types/TypeRegistry.h"
#include "game/tutorials/Tutorial.h"

namespace lawn {

class IGameFactory;
class IUIFactory;
class ICurrencyManager;
class IConfigsProvider;

class BuyBuildingTutorial : public Tutorial {
public:
    static void DescribeType(engine::TypeBuilder<BuyBuildingTutorial>& type);

    using Tutorial::Tutorial;
    std::shared_ptr<Tutorial> CreateInstance(const TutorialConfig& config,
                                             TutorialsManager* tutorialsManager) const override;
    engine::Routine Routine() override;

private:
    void Construct(IGameFactory* gameFactory, IUIFactory* uiFactory, ICurrencyManager* currencyManager, IConfigsProvider* configsProvider);

    IGameFactory* gameFactory = nullptr;
    IUIFactory* uiFactory = nullptr;
    ICurrencyManager* currencyManager = nullptr;
};

}  // namespace lawn
