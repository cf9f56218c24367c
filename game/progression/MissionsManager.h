#pragma once
#include "engine/types/TypeRegistry.h"
#include "game/progression/IMissionsManager.h"

namespace lawn {

class IConfigsProvider;
class IPlayerProgressManager;
class IUIFactory;
class IVibrationController;

class MissionsManager : public IMissionsManager {
public:
    static void DescribeType(engine::TypeBuilder<MissionsManager>& type);

    void StartNextMission() override;
    void Initialize() override;

private:
    void Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                   IUIFactory* uiFactory, IVibrationController* vibrationController);

    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IUIFactory* uiFactory = nullptr;
    IVibrationController* vibrationController = nullptr;
};

}  // namespace lawn
