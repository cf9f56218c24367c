// The office: its start-up and look, levels and their bands' rewards, income and the attached
// upgrades, and the workers it produces and restores.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/paint/DecalBrush.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/city/buildings/UpgradeableBuildingView.h"
#include "game/city/characters/CharacterView.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/progression/globalupgrades/GlobalUpgradeBrushSizeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeIncomeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeWorkersMoveSpeedConfig.h"
#include "tests/game/city/buildings/BuildingTestSupport.h"

namespace lawn::test {
namespace {

using CharactersFactoryTest = OfficeFixture;

// A price with no Bills entry counts as 0 here, so the checks below cannot tell a missing currency
// from a zero amount.
std::uint64_t BillsOf(const Price& price) {
    Currency* bills = price.Find(CurrencyId::Bills);
    return bills ? bills->Amount() : 0;
}

bool InBox(TestMower& mower) { return !mower.BoxTransformer->IsUnpacked(); }

TEST_F(CharactersFactoryTest, InitializesOnceLockedAndWithItsTemplates) {
    OfficeParts office = AddOffice();
    int completions = 0;
    office.factory->Initialize([&] { ++completions; });
    Frames(2);
    ASSERT_TRUE(office.factory->IsInitialized);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(office.factory->IsLocked);
    // The model wears the locked material until Unlock puts its original one back, checked further
    // down.
    EXPECT_EQ(office.factory->model->sharedMaterial(), &locked);
    EXPECT_TRUE(office.lockIcon->activeSelf());
    EXPECT_FALSE(office.view->sceneObject().activeSelf());
    EXPECT_FALSE(office.popup->sceneObject().activeSelf());
    EXPECT_EQ(office.popup->Building(), office.factory);
    EXPECT_EQ(assets.loads, std::vector<std::string>{"templates/TestMower"});
    EXPECT_EQ(office.factory->Tier(), TierId::Tier2);
    // A second Initialize on a ready office is ignored as a whole: the template is not loaded
    // again and the new callback is not called, so a caller must not wait for it.
    office.factory->Initialize([&] { ++completions; });
    Frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(assets.loads.size(), 1u);

    office.factory->Unlock();
    EXPECT_FALSE(office.factory->IsLocked);
    EXPECT_EQ(office.factory->model->sharedMaterial(), &original);
    EXPECT_FALSE(office.lockIcon->activeSelf());
    EXPECT_TRUE(office.view->sceneObject().activeSelf());
}

// Completion means success: when the list of worker kinds is refused, the callback stays uncalled
// and an error is logged instead.
TEST_F(CharactersFactoryTest, ABrokenWorkerListLeavesTheOfficeUninitialized) {
    struct Case {
        const char* name;
        std::vector<CharacterId> ids;
    };
    for (const Case& c : {Case{"a kind without a config", {CharacterId::RidingLawnMower}},
                          Case{"a repeated kind", {kMowerKind, kMowerKind}}}) {
        SCOPED_TRACE(c.name);
        // The list is changed before the office is added, so its initialization meets the broken
        // one.
        OfficeConfig().CharacterIds = c.ids;
        // Capturing starts before the office exists and anew for each case, so the error found
        // below belongs to this case.
        engine::LogCapture logged;
        OfficeParts office = AddOffice();
        bool completed = false;
        office.factory->Initialize([&] { completed = true; });
        Frames(2);
        EXPECT_FALSE(office.factory->IsInitialized);
        EXPECT_FALSE(completed);
        // A successful initialization ends locked, a failed one does not, so IsLocked being false
        // does not by itself mean the office can be used.
        EXPECT_FALSE(office.factory->IsLocked);
        EXPECT_TRUE(logged.Contains("could not initialize", engine::LogLevel::Error));
    }
}

// Bands to 5 (a worker) and 10 (50 Bills); the price is 10 Bills x the level before the step.
TEST_F(CharactersFactoryTest, LevelsUpThroughItsBandsAndPaysEachBandOnceAtItsEnd) {
    OfficeParts office = AddOffice();
    Initialize(*office.factory);
    office.factory->Unlock();
    EnterPlay();
    Frames(1);
    ASSERT_EQ(office.factory->Characters().size(), 1u);
    int levelUps = 0;
    auto token = UpgradeableBuilding::OnAnyLevelUp().Subscribe([&] { ++levelUps; });
    // The nine steps cost 10 x (1 + 2 + ... + 9) = 450 Bills, so 1000 never runs short and the
    // button stays usable up to the last level.
    wallet.Set(1000);
    ASSERT_TRUE(office.button->IsInteractive());
    // Every level taken is reported with the office; the refused one below is not.
    EXPECT_CALL(analytics, SendBuildingUpgradedEvent(kOffice)).Times(9);

    std::uint64_t charged = 0;
    for (int level = 1; level < 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(BillsOf(office.factory->GetCurrentUpgradePrice()), 10u * level);
        office.button->OnClickUp.Invoke();
        charged += 10u * level;
        EXPECT_EQ(Data().UpgradeLevel, level + 1);
        // A band pays on reaching its ToLevel: the step from 4 to 5 brings the second worker, and
        // the step from 9 to 10 the 50 Bills. The worker reward does not pass through the wallet,
        // so rewards stays empty until level 10.
        std::size_t workers = level + 1 >= 5 ? 2u : 1u;
        EXPECT_EQ(office.factory->Characters().size(), workers);
        EXPECT_EQ(wallet.rewards.size(), level + 1 >= 10 ? 1u : 0u);
    }
    // 1000 - 450 leaves 550. The test wallet only records the 50 Bills of the reward and does not
    // add them to the balance.
    EXPECT_EQ(wallet.bills, 1000u - charged);
    ASSERT_EQ(wallet.rewards.size(), 1u);
    EXPECT_EQ(BillsOf(wallet.rewards[0].first), 50u);
    // The reward is paid out at the view's position; an office without a view uses its own, as a
    // later test shows.
    EXPECT_EQ(wallet.rewards[0].second, office.view->transform().position());
    EXPECT_EQ(levelUps, 9);
    EXPECT_EQ(vibration.presets, std::vector<std::string>(9, "MediumImpact"));
    EXPECT_TRUE(InBox(*Mowers(*office.factory)[1]));

    // At the maximum level a stale button neither levels up nor pays the first band again.
    EXPECT_FALSE(office.factory->CanUpgrade());
    EXPECT_FALSE(office.button->IsInteractive());
    // Called directly because the button is already off, so LevelUp has to refuse by itself. At
    // the last level the config's band lookup falls back to the first band, whose reward is a
    // worker; a step taken here would show up as a third one.
    office.factory->LevelUp();
    EXPECT_EQ(Data().UpgradeLevel, 10);
    EXPECT_EQ(wallet.bills, 1000u - charged);
    EXPECT_EQ(office.factory->Characters().size(), 2u);
    EXPECT_EQ(levelUps, 9);
}

TEST_F(CharactersFactoryTest, TheButtonFollowsTheBalanceAndAnUnaffordableLevelIsNotTaken) {
    OfficeParts office = AddOffice();
    Initialize(*office.factory);
    Data().UpgradeLevel = 3;
    // At level 3 the step costs 30 Bills, so 29 is one short and 30 is exactly enough. The balance
    // is set after the level so that the button is judged by the new price.
    wallet.Set(29);
    EXPECT_FALSE(office.button->IsInteractive());
    // LevelUp checks the balance itself and does not rely on the button being off; the empty
    // reductions show that nothing was charged.
    office.factory->LevelUp();
    EXPECT_EQ(Data().UpgradeLevel, 3);
    EXPECT_TRUE(wallet.reductions.empty());
    wallet.Set(30);
    EXPECT_TRUE(office.button->IsInteractive());
}

TEST_F(CharactersFactoryTest, WithoutGroupsTheFirstLevelIsTheLast) {
    OfficeConfig().UpgradesGroups.clear();
    OfficeParts office = AddOffice();
    Initialize(*office.factory);
    // With plenty of Bills in the wallet, only the level limit can be the reason for the refusal.
    wallet.Set(1000);
    EXPECT_FALSE(office.factory->CanUpgrade());
    office.factory->LevelUp();
    EXPECT_EQ(Data().UpgradeLevel, 1);
    EXPECT_TRUE(wallet.reductions.empty());
}

TEST_F(CharactersFactoryTest, AnOfficeWithoutAViewWorks) {
    OfficeParts office = AddOffice(false);
    Initialize(*office.factory);
    office.factory->Unlock();
    wallet.Set(1000);
    // Starting from 9, a single step reaches the end of the last band and pays its reward, which
    // needs a position even without a view.
    Data().UpgradeLevel = 9;
    office.factory->LevelUp();
    EXPECT_EQ(Data().UpgradeLevel, 10);
    ASSERT_EQ(wallet.rewards.size(), 1u);
    EXPECT_EQ(wallet.rewards[0].second, office.factory->transform().position());
}

// The largest attached value of each kind counts, at least 1; values never multiply.
TEST_F(CharactersFactoryTest, TheLargestAttachedMultiplierOfEachKindApplies) {
    OfficeParts office = AddOffice();
    Initialize(*office.factory);
    office.factory->Unlock();
    EnterPlay();
    Frames(1);
    Data().UpgradeLevel = 5;
    TestMower& mower = *Mowers(*office.factory)[0];
    EXPECT_DOUBLE_EQ(office.factory->CurrentIncomeMultiplier(), 1.0);
    // Income is 4 Bills x level, so level 5 gives 20 before any multiplier.
    EXPECT_EQ(BillsOf(office.factory->CurrentIncome()), 20u);

    GlobalUpgradeIncomeConfig small, large, below;
    small.Multiplier = 1.5;
    large.Multiplier = 3.0;
    below.Multiplier = 0.5;
    GlobalUpgradeWorkersMoveSpeedConfig faster;
    faster.Multiplier = 1.75;
    GlobalUpgradeBrushSizeConfig wider;
    wider.Multiplier = 2.5;
    // Attached alone, 0.5 would halve the income; the floor of 1 keeps it unchanged.
    office.factory->AttachGlobalUpgrade(&below);
    EXPECT_DOUBLE_EQ(office.factory->CurrentIncomeMultiplier(), 1.0);
    office.factory->AttachGlobalUpgrade(&small);
    office.factory->AttachGlobalUpgrade(&large);
    EXPECT_DOUBLE_EQ(office.factory->CurrentIncomeMultiplier(), 3.0);
    // 20 x 3 = 60. Multiplying the attached values together would give 20 x 0.5 x 1.5 x 3 = 45
    // instead.
    EXPECT_EQ(BillsOf(office.factory->CurrentIncome()), 60u);
    EXPECT_FLOAT_EQ(mower.MoveSpeedMultiplierFromUpgrades, 1.0f);

    office.factory->AttachGlobalUpgrade(&faster);
    office.factory->AttachGlobalUpgrade(&wider);
    EXPECT_FLOAT_EQ(mower.MoveSpeedMultiplierFromUpgrades, 1.75f);
    EXPECT_FLOAT_EQ(mower.PaintBrush->radius, mower.Config()->InitialBrushSize * 2.5f);

    // Attaching again keeps one entry but applies the multipliers anew.
    mower.MoveSpeedMultiplierFromUpgrades = 9.0f;
    office.factory->AttachGlobalUpgrade(&faster);
    EXPECT_EQ(office.factory->GlobalUpgradeConfigs().size(), 5u);
    EXPECT_FLOAT_EQ(mower.MoveSpeedMultiplierFromUpgrades, 1.75f);

    // A worker arriving later gets them too.
    office.factory->SpawnNewCharacter();
    EXPECT_FLOAT_EQ(Mowers(*office.factory)[1]->MoveSpeedMultiplierFromUpgrades, 1.75f);
}

TEST_F(CharactersFactoryTest, ANewOfficeProducesOneBoxedWorkerOnceThePlayStateIsEntered) {
    OfficeParts office = AddOffice();
    Initialize(*office.factory);
    office.factory->Unlock();
    // Unlocking alone produces nobody, however many frames pass; the first worker waits for the
    // play state.
    Frames(5);
    EXPECT_TRUE(office.factory->Characters().empty());
    EnterPlay();
    Frames(1);
    ASSERT_EQ(office.factory->Characters().size(), 1u);
    TestMower& mower = *Mowers(*office.factory)[0];
    EXPECT_EQ(mower.Factory, office.factory);
    EXPECT_EQ(&mower.transform().parent()->sceneObject(), &office.factory->sceneObject());
    EXPECT_EQ(mower.transform().position(), office.spawnPoint->transform().position());
    EXPECT_EQ(mower.WorkerId, 1);
    EXPECT_TRUE(InBox(mower));
    EXPECT_EQ(mower.workStarts, 0);
    ASSERT_EQ(Data().WorkersData.size(), 1u);
    EXPECT_EQ(Data().WorkersData[0]->Id, 1);
    EXPECT_FALSE(Data().WorkersData[0]->IsUnboxed);
    // The worker points at the saved record itself, not at a copy, so both see the same data.
    EXPECT_EQ(mower.Data(), Data().WorkersData[0].get());

    // Unlocking again (a bought area, then its building's upgrade) brings no second worker.
    office.factory->Unlock();
    Frames(5);
    EXPECT_EQ(office.factory->Characters().size(), 1u);
    EXPECT_EQ(Data().WorkersData.size(), 1u);
}

TEST_F(CharactersFactoryTest, SavedWorkersComeBackOutOfTheirBoxesAndWorking) {
    // The records differ in their last flag, yet both workers are expected out of the box: a
    // restored worker does not wait to be unpacked.
    Data().AddWorkerData(1, {1.0f, 0.0f, 2.0f}, engine::Color(1, 0, 0, 1), false);
    Data().AddWorkerData(2, {3.0f, 0.0f, 4.0f}, engine::Color(0, 1, 0, 1), true);
    OfficeParts office = AddOffice();
    Initialize(*office.factory);
    EnterPlay();
    office.factory->Unlock();
    // The second Unlock must not restore anybody twice; the counts of two workers and one work
    // start each would reveal it.
    office.factory->Unlock();
    Frames(2);
    std::vector<TestMower*> mowers = Mowers(*office.factory);
    ASSERT_EQ(mowers.size(), 2u);
    // Restoring reuses the saved records, and no starting worker is added when there are some.
    EXPECT_EQ(Data().WorkersData.size(), 2u);
    for (std::size_t i = 0; i < mowers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mowers[i]->WorkerId, static_cast<int>(i + 1));
        EXPECT_EQ(mowers[i]->transform().position(), Data().WorkersData[i]->Position);
        EXPECT_FALSE(InBox(*mowers[i]));
        EXPECT_FALSE(mowers[i]->BoxTransformer->sceneObject().activeSelf());
        EXPECT_EQ(mowers[i]->workStarts, 1);
    }
    EXPECT_EQ(mowers[1]->PaintBrush->color, engine::Color(0, 1, 0, 1));
}

TEST_F(CharactersFactoryTest, WorkerIdsCountUpInCreationOrder) {
    OfficeParts office = AddOffice();
    Initialize(*office.factory);
    EnterPlay();
    office.factory->Unlock();
    Frames(1);
    // The first worker comes from unlocking and the next two from direct calls; all share one
    // count, starting at 1.
    office.factory->SpawnNewCharacter();
    office.factory->SpawnNewCharacter();
    std::vector<int> ids, saved;
    for (TestMower* mower : Mowers(*office.factory)) ids.push_back(mower->WorkerId);
    for (auto& record : Data().WorkersData) saved.push_back(record->Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(saved, ids);
    // Workers created one after the other get different brush colours.
    EXPECT_NE(Data().WorkersData[0]->BrushColor, Data().WorkersData[1]->BrushColor);
}

TEST_F(CharactersFactoryTest, ReleasesTheTemplatesItLoaded) {
    OfficeParts office = AddOffice();
    Initialize(*office.factory);
    office.factory->Release();
    // The path released is the one loaded, and it is given back once.
    EXPECT_EQ(assets.released, std::vector<std::string>{"templates/TestMower"});
}

}  // namespace
}  // namespace lawn::test
