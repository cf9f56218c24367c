#pragma once
// Level up a player upgrade. The player upgrades are not part of the running game, so this
// mission never completes by itself: its routine only waits, and a level-up handler would only
// test IsCompleted.
#include "engine/events/Event.h"
#include "game/progression/missions/Mission.h"

namespace lawn {

class ICurrencyManager;
class IPlayerProgressManager;
class ITutorialsManager;
class UpgradeSkillMissionConfig;

class UpgradeSkillMission : public Mission {
public:
    static void DescribeType(engine::TypeBuilder<UpgradeSkillMission>& type);

    // InvalidCastError when the config is not an UpgradeSkillMissionConfig.
    explicit UpgradeSkillMission(MissionConfig* config);

    const UpgradeSkillMissionConfig& SkillConfig() const { return *skillConfig; }

    void Stop() override;
    // Start or stop the splash on the HUD's player-upgrades button when the config asks for a
    // highlight.
    void TryShowButtonHighlight();
    void TryHideButtonHighlight();

protected:
    engine::Routine MissionProgress() override;
    engine::Transform* GetCurrentTarget() override { return nullptr; }

private:
    void Construct(ITutorialsManager* tutorialsManager, IPlayerProgressManager* playerProgressManager,
                   ICurrencyManager* currencyManager);
    void OnCurrencyChanged();
    void OnUpgradeLevelUp();

    UpgradeSkillMissionConfig* skillConfig = nullptr;
    ITutorialsManager* tutorialsManager = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    ICurrencyManager* currencyManager = nullptr;
    engine::Subscription currencyChanged;
};

}  // namespace lawn
