#pragma once
// A mission chain over the real services of the locator (routine runner, currency manager), with
// the chain's own configs, save record and vibration handed to the missions manager, and a
// missions view built in code as the HUD template lays it out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/currencies/Currency.h"
#include "game/progression/missions/MissionsConfig.h"
#include "tests/game/city/buildings/BuildingTestSupport.h"
#include "tests/game/core/states/StateTestSupport.h"
#include "tests/game/progression/globalupgrades/GlobalUpgradesTestSupport.h"

namespace engine {
class Label;
}  // namespace engine

namespace lawn {
class MissionsManager;
class MissionsView;
class ProgressBar;
}  // namespace lawn

namespace lawn::test {

// The view with a canvas group, an icon, a description, a bar with its text, a button and a
// success cover, all wired; active.
struct MissionsViewParts {
    MissionsView* view = nullptr;
    ProgressBar* bar = nullptr;
    engine::Label* barText = nullptr;
    HyperCasualButton* button = nullptr;
};
MissionsViewParts BuildMissionsView(engine::Scene& scene);

// A UI root for the fake UI factory whose HUD stays asleep (it is only a holder of references).
void BuildBareUI(engine::Scene& scene, FakeUIFactory& uiFactory);

class MissionChainFixture : public ::testing::Test {
protected:
    MissionChainFixture();
    ~MissionChainFixture() override;

    // Appends a config of kind T to the chain.
    template <class T>
    T& AddMission(MissionId id, int targetSteps) {
        auto config = std::make_unique<T>();
        config->Id = id;
        config->TargetSteps = targetSteps;
        config->Description = std::string("Mission ") + engine::ToString(id);
        T& added = *config;
        owned.push_back(std::move(config));
        missions.Configs.push_back(&added);
        return added;
    }
    Currency& Experience();
    int SavedSteps(MissionId id);
    void Frames(int count) { world.Engine().RunFrames(count, 1.0 / 128.0); }
    // The log lines that contain the text, in order.
    std::vector<std::string> LogLines(const std::string& contains) const;

    TestWorld world;
    engine::LogCapture log;
    CallLog calls;
    ServicesHierarchy hierarchy;
    engine::Scene* scene = nullptr;
    FakeProgress progress;
    FakeConfigsProvider configs;
    FakeVibration vibration;
    MissionsConfig missions;
    MissionsManager* manager = nullptr;
    MissionsViewParts view;

private:
    std::vector<std::unique_ptr<MissionConfig>> owned;
};

}  // namespace lawn::test
