#pragma once
// Once the area before the upgrade's area was cleared and its popup closed, leads the player
// through buying the area-unlock upgrade and shows them the new area.
#include <memory>

#include "engine/types/TypeRegistry.h"
#include "game/city/AreaId.h"
#include "game/tutorials/Tutorial.h"

namespace lawn {

class IGameFactory;
class IUIFactory;
class IConfigsProvider;
class IGlobalUpgradesManager;
class ICurrencyManager;

class UnlockAreaTutorial : public Tutorial {
public:
    static void DescribeType(engine::TypeBuilder<UnlockAreaTutorial>& type);

    using Tutorial::Tutorial;
    std::shared_ptr<Tutorial> CreateInstance(const TutorialConfig& config,
                                             TutorialsManager* tutorialsManager) const override;
    engine::Routine Routine() override;

private:
    bool WasAreaCleared(AreaId areaId) const;
    void Construct(IGameFactory* gameFactory, IUIFactory* uiFactory, IConfigsProvider* configsProvider, IGlobalUpgradesManager* globalUpgradesManager, ICurrencyManager* currencyManager);

    IGameFactory* gameFactory = nullptr;
    IUIFactory* uiFactory = nullptr;
    IGlobalUpgradesManager* globalUpgradesManager = nullptr;
    ICurrencyManager* currencyManager = nullptr;
};

}  // namespace lawn
