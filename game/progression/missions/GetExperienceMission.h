#pragma once
// Complete when the Experience balance reaches the target: the saved steps follow the balance.
#include "game/progression/missions/Mission.h"

namespace lawn {

class GetExperienceMissionConfig;
class ICurrencyManager;
class IConfigsProvider;

class GetExperienceMission : public Mission {
public:
    static void DescribeType(engine::TypeBuilder<GetExperienceMission>& type);

    // InvalidCastError when the config is not a GetExperienceMissionConfig.
    explicit GetExperienceMission(MissionConfig* config);

    const GetExperienceMissionConfig& ExperienceConfig() const { return *experienceConfig; }

protected:
    engine::Routine MissionProgress() override;
    engine::Transform* GetCurrentTarget() override { return nullptr; }

private:
    void Construct(ICurrencyManager* currencyManager, IConfigsProvider* configsProvider);

    GetExperienceMissionConfig* experienceConfig = nullptr;
    ICurrencyManager* currencyManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
};

}  // namespace lawn
