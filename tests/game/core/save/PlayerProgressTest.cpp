/*
 * Checks the in-memory progress record and its parts, with no storage or engine involved. The
 * parts are lists of entries looked up by id, and most of the checks are about that contract: what
 * a missing id gives, that adding an id twice keeps one entry, and that entries do not move.
 * Missions also report their changes through events, whose number and order are followed.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/core/save/PlayerProgress.h"

namespace lawn {
namespace {

using AreaData = PlayerProgress::AreasData::AreaData;
using State = AreaData::State;

// The constructor creates the sub-records except Boosters, which stays null until somebody makes
// it. Area1 is there from the start and already bought, so the first area needs no purchase.
TEST(PlayerProgress, ABrandNewRecord) {
    PlayerProgress progress(1);
    EXPECT_EQ(progress.CurrentLevelNumber, 1);
    EXPECT_EQ(progress.CurrentLevelIndex, 0);
    EXPECT_TRUE(progress.IsVibroEnabled);
    EXPECT_TRUE(progress.IsSoundEnabled);
    EXPECT_FALSE(progress.IsIntroPlayed);
    EXPECT_EQ(progress.UniqueColorGeneratorHue, 0.0f);
    // Asserted together because the lines below dereference these pointers.
    ASSERT_TRUE(progress.Currencies && progress.Tutorials && progress.GlobalUpgrades && progress.Areas && progress.Missions);
    EXPECT_EQ(progress.Boosters, nullptr);
    ASSERT_EQ(progress.Areas->AreasDataList.size(), 1u);
    EXPECT_EQ(progress.Areas->AreasDataList[0]->Id, AreaId::Area1);
    EXPECT_EQ(progress.Areas->AreasDataList[0]->CurrentState, State::Bought);
    EXPECT_FALSE(progress.Areas->IsFirstAreaStarted);
    EXPECT_EQ(progress.Currencies->IntelAmount, 0u);
    EXPECT_EQ(PlayerProgress(7).CurrentLevelNumber, 7);
}

// A new AreasData already holds Area1 as Bought, and later entries are appended as Locked. After
// the three calls the list is Area1, Area2, Area3.
TEST(AreasData, LookUps) {
    PlayerProgress::AreasData areas;
    areas.TryInitializeAreaData(AreaId::Area2);
    areas.TryInitializeAreaData(AreaId::Area1);  // present: nothing
    areas.TryInitializeAreaData(AreaId::Area3);
    ASSERT_EQ(areas.AreasDataList.size(), 3u);
    EXPECT_EQ(areas.GetAreaData(AreaId::Area2)->CurrentState, State::Locked);
    EXPECT_EQ(areas.GetNextAreaData(AreaId::Area1), areas.GetAreaData(AreaId::Area2));
    // The last entry has no successor and Area4 has no entry at all; both give null, so callers
    // cannot tell the two apart by the result.
    EXPECT_EQ(areas.GetNextAreaData(AreaId::Area3), nullptr);
    EXPECT_EQ(areas.GetNextAreaData(AreaId::Area4), nullptr);
    EXPECT_FALSE(areas.ContainsAreaData(AreaId::Area4));
    // Now Area1 and Area2 are bought and Area3 is locked. The answer has to be Area2, neither the
    // first bought entry nor simply the end of the list.
    areas.GetAreaData(AreaId::Area2)->CurrentState = State::Bought;
    EXPECT_EQ(areas.GetLastBoughtAreaData(), areas.GetAreaData(AreaId::Area2));  // a locked entry follows it
    areas.AreasDataList.clear();
    EXPECT_EQ(areas.GetLastBoughtAreaData(), nullptr);
}

// Callers keep pointers and references to entries while the lists grow. Three more areas and five
// more factories are added to force growth; entries stored by value in a vector could be relocated
// by it and leave those references dangling.
TEST(AreasData, EntriesStayPutWhileOthersAreAdded) {
    PlayerProgress::AreasData areas;
    AreaData* first = areas.GetAreaData(AreaId::Area1);
    CharactersFactoryData& office = first->GetFactoryData(BuildingId::LawnMowersOffice1);
    for (int i = 2; i <= 4; ++i) areas.TryInitializeAreaData(static_cast<AreaId>(i));
    for (int i = 2; i <= 6; ++i) first->GetFactoryData(static_cast<BuildingId>(i));
    EXPECT_EQ(areas.GetAreaData(AreaId::Area1), first);
    EXPECT_EQ(&first->GetFactoryData(BuildingId::LawnMowersOffice1), &office);
}

// GetFactoryData never reports a missing factory here: the first request creates it at level 1
// without workers, and the second returns the same object. Asking is therefore a change to the
// record, unlike GetAreaData or GetWorkerData.
TEST(AreaData, FactoryDataIsCreatedOnFirstRequest) {
    AreaData area(AreaId::Area2);
    EXPECT_EQ(area.CurrentState, State::Locked);
    CharactersFactoryData& office = area.GetFactoryData(BuildingId::LawnMowersOffice3);
    EXPECT_EQ(office.Id, BuildingId::LawnMowersOffice3);
    EXPECT_EQ(office.UpgradeLevel, 1);
    EXPECT_TRUE(office.WorkersData.empty());
    EXPECT_EQ(&area.GetFactoryData(BuildingId::LawnMowersOffice3), &office);
    EXPECT_EQ(area.CharactersFactoriesData.size(), 1u);
    EXPECT_FALSE(area.WasCleared());
    area.RegisterClearing();
    EXPECT_TRUE(area.WasCleared());
    // Rewards are remembered by block number, so receiving 12 says nothing about its neighbour 13.
    area.RewardedBlocks.insert(12);
    EXPECT_TRUE(area.IsBlockRewardReceived(12));
    EXPECT_FALSE(area.IsBlockRewardReceived(13));
}

// AddWorkerData returns a reference to the stored entry, not to a copy, which the address
// comparison proves. The painted pixel count is not passed in and starts at 0.
TEST(CharactersFactoryData, Workers) {
    CharactersFactoryData office(BuildingId::LawnMowersOffice1);
    auto& worker = office.AddWorkerData(4, engine::Vector3(1, 2, 3), engine::Color(0.5f, 0.25f, 0, 1), true);
    EXPECT_EQ(worker.CurrentPaintedPixelsCountPerReward, 0);
    EXPECT_EQ(office.GetWorkerData(4), &worker);
    EXPECT_EQ(office.GetWorkerData(5), nullptr);
}

// Each of the four calls raises OnMissionDataChanged once: 3 on creation, then 3 + 1 = 4, then 10,
// then 2 for the other mission. When the first event arrives the value is already 3, so a handler
// never sees a half-made mission at 0.
TEST(MissionsData, IncrementCreatesOrAddsAndRaisesOnce) {
    PlayerProgress::MissionsData missions;
    std::vector<std::pair<MissionId, int>> changes;
    missions.OnMissionDataChanged.Add([&](PlayerProgress::MissionsData::MissionData& m) {
        changes.emplace_back(m.Id, m.CompletedSteps.Value());
    });
    missions.IncrementMissionCompletedSteps(MissionId::Quest1Progress, 3);
    ASSERT_EQ(missions.MissionsDataList.size(), 1u);
    EXPECT_EQ(changes, (std::vector<std::pair<MissionId, int>>{{MissionId::Quest1Progress, 3}}));

    auto* mission = missions.GetMissionData(MissionId::Quest1Progress);
    std::vector<int> steps;
    // Subscribed after the creation, so it misses the 3. It belongs to this mission alone and
    // therefore does not hear of FirstEscort's 2; what remains is 4 and 10.
    mission->CompletedSteps.OnChanged.Add([&](int v) { steps.push_back(v); });
    missions.IncrementMissionCompletedStep(MissionId::Quest1Progress);
    missions.SetMissionCompletedSteps(MissionId::Quest1Progress, 10);
    missions.SetMissionCompletedSteps(MissionId::FirstEscort, 2);
    EXPECT_EQ(steps, (std::vector<int>{4, 10}));
    EXPECT_EQ(changes.size(), 4u);
    PlayerProgress::MissionsData::MissionData* found = nullptr;
    EXPECT_TRUE(missions.TryGetMissionData(MissionId::FirstEscort, found));
    EXPECT_EQ(found->CompletedSteps.Value(), 2);
    // A failed look-up has to overwrite the pointer with null; otherwise found would still point
    // to FirstEscort from the call before.
    EXPECT_FALSE(missions.TryGetMissionData(MissionId::ReachLevel4, found));
    EXPECT_EQ(found, nullptr);
}

// The group test asks whether all the given tutorials are done. An empty group is therefore true,
// the order of asking does not matter, and one unfinished entry makes the whole answer false.
TEST(TutorialsData, CompletedTests) {
    PlayerProgress::TutorialsData tutorials;
    tutorials.CompletedTutorials = {TutorialId::Move, TutorialId::Zoom};
    EXPECT_TRUE(tutorials.IsTutorialCompleted(TutorialId::Zoom));
    EXPECT_FALSE(tutorials.IsTutorialCompleted(TutorialId::UnlockArea2));
    EXPECT_TRUE(tutorials.AreTutorialsCompleted({}));
    const std::array both{TutorialId::Zoom, TutorialId::Move};
    const std::array mixed{TutorialId::Zoom, TutorialId::BuyOffice2};
    EXPECT_TRUE(tutorials.AreTutorialsCompleted(both));
    EXPECT_FALSE(tutorials.AreTutorialsCompleted(mixed));
}

// An absent booster counts as locked, so callers may ask before any entry exists. Adding an id
// again returns the first entry and leaves its state alone.
TEST(BoostersData, AddFindAndUnlocked) {
    PlayerProgress::BoostersData boosters;
    EXPECT_EQ(boosters.GetBoosterData(BoosterId::SpeedUp), nullptr);
    EXPECT_FALSE(boosters.IsBoosterUnlocked(BoosterId::SpeedUp));
    auto& booster = boosters.TryAddBoosterData(BoosterId::SpeedUp);
    EXPECT_EQ(&boosters.TryAddBoosterData(BoosterId::SpeedUp), &booster);
    EXPECT_EQ(booster.Id, BoosterId::SpeedUp);
    EXPECT_EQ(booster.RecoveryStartTime.Ticks(), 0);
    EXPECT_FALSE(booster.IsActive());
    booster.IsUnlocked.SetValue(true);
    EXPECT_TRUE(boosters.IsBoosterUnlocked(BoosterId::SpeedUp));
    // Being unlocked is not enough to be active; the booster turns active only once ActiveTime is
    // set to 3 below.
    EXPECT_FALSE(booster.IsActive());
    booster.ActiveTime.SetValue(3.0f);
    EXPECT_TRUE(booster.IsActive());
}

// The second call finds the id present and adds nothing. Creating an entry does not buy the
// upgrade, and an id without an entry gives null.
TEST(GlobalUpgradesData, OneEntryPerId) {
    GlobalUpgradesData upgrades;
    upgrades.TryInitializeUpgradeData(GlobalUpgradeId::UnlockArea2);
    upgrades.TryInitializeUpgradeData(GlobalUpgradeId::UnlockArea2);
    ASSERT_EQ(upgrades.UpgradesData.size(), 1u);
    EXPECT_FALSE(upgrades.GetUpgradeData(GlobalUpgradeId::UnlockArea2)->IsBought);
    EXPECT_TRUE(upgrades.ContainsUpgradeData(GlobalUpgradeId::UnlockArea2));
    EXPECT_EQ(upgrades.GetUpgradeData(GlobalUpgradeId::IncomeOffice6X3), nullptr);
}

}  // namespace
}  // namespace lawn
