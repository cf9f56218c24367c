/*
 * Drives the missions manager through chains of missions and checks the saved steps, the view, the
 * log and the vibration. The usual path is to add configs, call Initialize and StartNextMission,
 * then change the experience. An increase reaches the saved steps and the bar at once, while the
 * tests let a frame run before they expect the chain to have moved on. The later tests ask the
 * manager and the mission factory directly, and the last one checks the game's real chain against
 * the experience levels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ExperienceConfig.h"
#include "game/core/services/ServicesLocator.h"
#include <set>
#include "engine/ui/Label.h"
#include "game/progression/MissionsManager.h"
#include "game/progression/missions/AcceptChoiceMissionConfig.h"
#include "game/progression/missions/GetExperienceMissionConfig.h"
#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionsView.h"
#include "game/progression/missions/UpgradeSkillMissionConfig.h"
#include "tests/game/progression/missions/MissionTestSupport.h"

namespace lawn::test {
namespace {

using ::testing::ElementsAre;

class MissionsManagerTest : public MissionChainFixture {
protected:
    // Call this only while a mission runs: CurrentMission is null once the chain has stopped or is
    // completed, and it is dereferenced here without a check.
    MissionId CurrentId() const { return manager->CurrentMission()->Config()->Id; }
    std::string BarText() const { return view.barText->text(); }
};

TEST_F(MissionsManagerTest, ExperienceMissionCountsIncreasesAndHandsTheChainOnOnce) {
    AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel2, 10);
    AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel3, 20);
    manager->Initialize();
    manager->StartNextMission();
    EXPECT_EQ(CurrentId(), MissionId::ReachLevel2);
    EXPECT_EQ(BarText(), "0/10");
    EXPECT_EQ(view.view->description->text(), "Mission ReachLevel2");

    Experience().Add(4);
    EXPECT_EQ(SavedSteps(MissionId::ReachLevel2), 4);
    EXPECT_EQ(BarText(), "4/10");

    Experience().Add(7);  // overshoots: the saved steps keep the full amount
    EXPECT_EQ(SavedSteps(MissionId::ReachLevel2), 11);
    Frames(1);
    EXPECT_EQ(CurrentId(), MissionId::ReachLevel3);
    // An experience mission measures the total amount, not what was gained since it started: the
    // second mission begins at 4 + 7 = 11 of 20.
    EXPECT_EQ(SavedSteps(MissionId::ReachLevel3), 11);
    EXPECT_EQ(BarText(), "11/20");
    EXPECT_TRUE(view.view->IsAnimating());
    EXPECT_THAT(vibration.presets, ElementsAre("Success"));
    EXPECT_THAT(LogLines("completed"), ElementsAre("<color=green>Mission ReachLevel2 completed.</color>"));

    // Only the running mission may count this point. The finished one stays at 11; a 12 there
    // would mean it was still listening.
    Experience().Add(1);
    EXPECT_EQ(SavedSteps(MissionId::ReachLevel2), 11);
    EXPECT_EQ(SavedSteps(MissionId::ReachLevel3), 12);
}

TEST_F(MissionsManagerTest, SavedExperienceCompletesEveryReachedMissionAtOnceUpToAMissingClass) {
    AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel2, 10);
    AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel3, 20);
    AddMission<AcceptChoiceMissionConfig>(MissionId::Choice1Accept, 1);
    AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel4, 1000);
    // 25 covers the targets 10 and 20 but not 1000. No frame runs in this test, so both
    // completions have to happen inside StartNextMission.
    Experience().Set(25);
    manager->Initialize();
    manager->StartNextMission();

    EXPECT_THAT(LogLines("ission"), ElementsAre("<color=yellow>Starting mission: ReachLevel2</color>",
                                                 "<color=green>Mission ReachLevel2 completed.</color>",
                                                 "<color=yellow>Starting mission: ReachLevel3</color>",
                                                 "<color=green>Mission ReachLevel3 completed.</color>",
                                                 "MissionStarter.StartMission: Mission class isn't found by name: "
                                                 "AcceptChoiceMission."));
    // Experience already owned when a mission starts is saved only up to the target, so 10 and 20
    // rather than 25. An overshoot while the mission runs is kept in full, as the 11 of 10 in the
    // test above shows.
    EXPECT_EQ(SavedSteps(MissionId::ReachLevel2), 10);
    EXPECT_EQ(SavedSteps(MissionId::ReachLevel3), 20);
    EXPECT_EQ(manager->CurrentMission(), nullptr);
    // The chain stops at the mission no class runs; the view keeps what it showed last.
    EXPECT_EQ(BarText(), "20/20");
    EXPECT_THAT(vibration.presets, ElementsAre("Success", "Success"));
    EXPECT_FALSE(manager->IsMissionCompleted(MissionId::Choice1Accept));
}

TEST_F(MissionsManagerTest, WithEveryMissionCompletedTheViewHidesAndTheNoticeIsLogged) {
    AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel2, 10);
    // Saved as 10 of 10 before the manager starts, so the chain holds nothing left to run.
    progress.record.Missions->SetMissionCompletedSteps(MissionId::ReachLevel2, 10);
    // The view has to be visible first, or the check that it is hidden would prove nothing.
    view.view->ShowNow();
    manager->Initialize();
    manager->StartNextMission();
    EXPECT_EQ(manager->CurrentMission(), nullptr);
    EXPECT_FALSE(view.view->IsShown());
    EXPECT_THAT(LogLines("No uncompleted"), ElementsAre("<color=orange>No uncompleted mission config found.</color>"));
}

TEST_F(MissionsManagerTest, RestartingARunningMissionResetsItsStepsAndCountsLaterIncreasesOnce) {
    AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel2, 100);
    manager->Initialize();
    manager->StartNextMission();
    Experience().Add(5);
    // The 50 is written past the mission to show that a restart does not trust it: the steps are
    // taken again from the experience, which is 5. The next 3 points must then give 8; if the
    // first run were still listening as well, they would be counted twice and give 11.
    progress.record.Missions->SetMissionCompletedSteps(MissionId::ReachLevel2, 50);
    manager->StartNextMission();
    EXPECT_EQ(SavedSteps(MissionId::ReachLevel2), 5);
    Experience().Add(3);
    EXPECT_EQ(SavedSteps(MissionId::ReachLevel2), 8);
    EXPECT_EQ(BarText(), "8/100");
}

// The last mission's success is seen before the view fades out.
TEST_F(MissionsManagerTest, TheLastCompletionPlaysItsAnimationBeforeTheEmptyChainHidesTheView) {
    AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel2, 10);
    view.view->ShowNow();
    manager->Initialize();
    manager->StartNextMission();
    Experience().Add(10);
    Frames(1);
    // One frame after the completion the chain is already empty, yet the view has to stay visible
    // while the cover plays.
    EXPECT_TRUE(view.view->IsAnimating());
    EXPECT_TRUE(view.view->IsShown());
    // A frame lasts 1/128 s, so 70 of them take about 0.547 s. A longer cover animation needs more
    // frames here.
    Frames(70);  // past the half second of the success cover
    EXPECT_FALSE(view.view->IsShown());
}

TEST_F(MissionsManagerTest, StepsOfAnotherMissionDoNotReachTheView) {
    AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel2, 10);
    manager->Initialize();
    manager->StartNextMission();
    Experience().Add(4);
    // These writes go into the same save record that the running mission uses, but under other
    // ids; a view that ignored the id would change its bar here.
    progress.record.Missions->SetMissionCompletedSteps(MissionId::ReachLevel3, 7);
    progress.record.Missions->IncrementMissionCompletedSteps(MissionId::ReachLevel4, 2);
    EXPECT_EQ(BarText(), "4/10");
}

// Saved steps are 32-bit: an increase that would pass the limit counts as the limit, so a
// mission asking for it still completes.
TEST_F(MissionsManagerTest, AStepIncreasePastTheThirtyTwoBitLimitSaturatesAndCompletes) {
    constexpr int kLimit = std::numeric_limits<std::int32_t>::max();
    struct Case {
        MissionId id;
        std::uint64_t start;
        std::uint64_t increase;
    };
    // The chain is still empty at this point. Each case sets the experience first and adds its
    // config just before starting it, so the mission begins from the case's own amount.
    manager->Initialize();
    // The first case starts 5 below the limit and adds 100, passing it by 95. In the second the
    // increase alone is 2^32 + 5, which would shrink to 5 if it were cut to 32 bits before being
    // compared with the limit.
    for (Case c : {Case{MissionId::ReachLevel2, kLimit - 5u, 100u}, Case{MissionId::ReachLevel3, 0u, (1ull << 32) + 5u}}) {
        SCOPED_TRACE(engine::ToString(c.id));
        Experience().Set(c.start);
        AddMission<GetExperienceMissionConfig>(c.id, kLimit);
        manager->StartNextMission();
        ASSERT_EQ(CurrentId(), c.id);
        Experience().Add(c.increase);
        EXPECT_EQ(SavedSteps(c.id), kLimit);
        Frames(1);
        EXPECT_TRUE(manager->IsMissionCompleted(c.id));
    }
}

TEST_F(MissionsManagerTest, CompletionQueriesFollowTheSavedStepsAndTheConfigList) {
    AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel2, 10);
    progress.record.Missions->SetMissionCompletedSteps(MissionId::ReachLevel2, 9);
    // Saved steps alone don't complete a mission: ReachLevel4 has 99 of them but no config in the
    // chain, so there is no target to compare with. ReachLevel3 has neither.
    progress.record.Missions->SetMissionCompletedSteps(MissionId::ReachLevel4, 99);
    struct Case {
        MissionId id;
        bool completed;
    };
    for (Case c : {Case{MissionId::ReachLevel2, false}, Case{MissionId::ReachLevel3, false},
                   Case{MissionId::ReachLevel4, false}})
        EXPECT_EQ(manager->IsMissionCompleted(c.id), c.completed) << engine::ToString(c.id);
    // The target itself counts as reached: 9 + 1 = 10 of 10 completes the mission, while 9 did
    // not.
    progress.record.Missions->IncrementMissionCompletedSteps(MissionId::ReachLevel2, 1);
    EXPECT_TRUE(manager->IsMissionCompleted(MissionId::ReachLevel2));
    EXPECT_EQ(manager->GetMissionConfig(MissionId::ReachLevel3), nullptr);
    IMissionsManager::MissionData* data = nullptr;
    EXPECT_FALSE(manager->TryGetMissionData(MissionId::ReachLevel3, data));
    EXPECT_TRUE(manager->TryGetMissionData(MissionId::ReachLevel2, data));
    EXPECT_EQ(data->CompletedSteps.Value(), 10);
}

TEST_F(MissionsManagerTest, MissionsAreCreatedByScriptNameAndRefuseAConfigOfAnotherKind) {
    auto& experience = AddMission<GetExperienceMissionConfig>(MissionId::ReachLevel2, 10);
    auto& skill = AddMission<UpgradeSkillMissionConfig>(MissionId::UpgradeHealthLevel2, 1);
    EXPECT_NE(Mission::Create(experience.ScriptName(), &experience), nullptr);
    EXPECT_NE(Mission::Create(skill.ScriptName(), &skill), nullptr);
    // An unknown script name is answered with null, whereas a known name with a config of the
    // wrong kind throws. The manager depends on the null to log the missing class and stop the
    // chain.
    EXPECT_EQ(Mission::Create("EscortMission", &experience), nullptr);
    EXPECT_THROW(Mission::Create("GetExperienceMission", &skill), engine::InvalidCastError);
    EXPECT_THROW(Mission::Create("UpgradeSkillMission", &experience), engine::InvalidCastError);
}

TEST_F(MissionsManagerTest, TheGameChainRunsOnMissionClassesAndAsksForTheExperienceLevelsInOrder) {
    // This is the locator's provider, loaded in the fixture's constructor, and not the fixture's
    // fake one, whose mission list is empty here.
    auto* real = hierarchy.locator->GetService<IConfigsProvider>();
    const auto& chain = real->GetConfig<MissionsConfig>()->Configs;
    const auto* levels = real->GetConfig<ExperienceConfig>();
    // Without this an empty chain would skip the loop and the test would pass with nothing
    // checked.
    ASSERT_FALSE(chain.empty());
    std::set<MissionId> ids;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        ASSERT_NE(chain[i], nullptr);
        // The insert reports false for an id seen before. Saved steps are looked up by id, so two
        // missions with the same id would share their progress.
        EXPECT_TRUE(ids.insert(chain[i]->Id).second) << engine::ToString(chain[i]->Id);
        EXPECT_NE(Mission::Create(chain[i]->ScriptName(), chain[i]), nullptr) << chain[i]->ScriptName();
        EXPECT_NE(chain[i]->Icon.Get(), nullptr);
        // "Reach level N" completes at the amount at which the level badge turns to N.
        std::smatch level;
        const std::string& text = chain[i]->Description;
        // The whole description has to match, and the assert stops the test before std::stoi is
        // given an empty group.
        ASSERT_TRUE(std::regex_match(text, level, std::regex("Reach level (\\d+)"))) << text;
        // A float holds whole numbers exactly up to 2^24 = 16,777,216; with a larger target,
        // subtracting 1 below could round back to the same value.
        const float target = static_cast<float>(chain[i]->TargetSteps);
        EXPECT_EQ(levels->GetLevel(target), std::stoi(level[1])) << text;
        // Together the two checks pin the target to the exact threshold: for "Reach level 2" the
        // target must give level 2, and one point less must still give level 1.
        EXPECT_EQ(levels->GetLevel(target - 1.0f), std::stoi(level[1]) - 1) << text;
    }
}

}  // namespace
}  // namespace lawn::test
