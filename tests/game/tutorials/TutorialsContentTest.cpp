/*
 * Checks the tutorials config as data, without running a tutorial. One fixture parses the JSON
 * asset straight from the content directory and examines its entries; the other builds the
 * services, loads the configs through them and follows ids into the map, upgrades and boosters.
 * Both treat BlockingTutorials as the edges of a graph: a tutorial comes after the ones it lists
 * and, through them, after theirs. The recursive walks in the second fixture keep no visited set,
 * so they end only when that graph has no cycle, which a test of the first fixture establishes. A
 * last test feeds a single entry from memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/MapConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/progression/boosters/BoostersConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"
#include "game/tutorials/BuildingUpgradeTutorial.h"
#include "game/tutorials/BuyBuildingTutorial.h"
#include "game/tutorials/CharacterUnboxingTutorial.h"
#include "game/tutorials/GlobalUpgradeTutorial.h"
#include "game/tutorials/MoveTutorial.h"
#include "game/tutorials/SpeedUpBoosterTutorial.h"
#include "game/tutorials/TiersExplanationTutorial.h"
#include "game/tutorials/TutorialTypes.h"
#include "game/tutorials/TutorialsConfig.h"
#include "game/tutorials/UnlockAreaTutorial.h"
#include "game/tutorials/WorkerIncomeTutorial.h"
#include "game/tutorials/ZoomTutorial.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn::test {
namespace {

class TutorialsContentTest : public ::testing::Test {
protected:
    // The class names in the JSON become tutorial objects while the fields are read, so the types
    // have to be registered before VisitFields runs.
    void SetUp() override {
        RegisterTutorialTypes();
        std::ifstream file(ContentDirectory() / "configs" / "TutorialsConfig.json");
        // A fatal failure in SetUp also keeps the test body from running, so no test goes on with
        // an empty config.
        ASSERT_TRUE(file) << "the tutorials config is missing";
        asset = nlohmann::json::parse(file);
        // Only the "data" member describes the config; "type" and "labels" sit beside it in the
        // asset and are checked from the kept JSON.
        auto reader = engine::FieldVisitor::Reader(asset.at("data"), "asset 'configs/TutorialsConfig'");
        config.VisitFields(reader);
    }
    // A null Script gives false for any T, since dynamic_cast of a null pointer is null. A class
    // derived from T counts as T.
    template <class T>
    static bool Is(const TutorialConfig& entry) {
        return dynamic_cast<const T*>(entry.Script.get()) != nullptr;
    }

    nlohmann::json asset;
    TutorialsConfig config;
};

TEST_F(TutorialsContentTest, EveryTutorialHasAClassATextAndTheObjectItIsAbout) {
    EXPECT_EQ(asset.at("type"), "TutorialsConfig");
    EXPECT_EQ(asset.at("labels"), nlohmann::json::array({"configs"}));
    // Walks the enum rather than the config, so an id added to the enum without an entry fails
    // here. The ASSERTs leave the whole test, so ids after the first missing one are not reached.
    for (TutorialId id : engine::EnumValues<TutorialId>()) {
        SCOPED_TRACE(engine::ToString(id));
        ASSERT_TRUE(config.Contains(id));
        const TutorialConfig& entry = config.GetConfig(id);
        EXPECT_EQ(entry.Id, id);
        ASSERT_NE(entry.Script, nullptr);
        EXPECT_FALSE(entry.Description.empty());
        // Each group of classes is held to the one id it works with. An entry of another class,
        // such as ZoomTutorial, enters none of the three branches and may leave these ids at None.
        if (Is<CharacterUnboxingTutorial>(entry) || Is<BuildingUpgradeTutorial>(entry) || Is<WorkerIncomeTutorial>(entry)) {
            EXPECT_NE(entry.BuildingId, BuildingId::None);
        }
        if (Is<GlobalUpgradeTutorial>(entry) || Is<BuyBuildingTutorial>(entry) || Is<UnlockAreaTutorial>(entry)) {
            EXPECT_NE(entry.GlobalUpgradeId, GlobalUpgradeId::None);
        }
        if (Is<SpeedUpBoosterTutorial>(entry)) {
            EXPECT_NE(entry.BoosterId, BoosterId::None);
        }
    }
}

// A cycle in the blocking lists would keep every tutorial on it from ever beginning.
TEST_F(TutorialsContentTest, TheBlockingListsNameListedTutorialsWithoutACycle) {
    // operator[] creates a 0 for an id not met yet, which serves as the third state, unvisited.
    std::map<TutorialId, int> state;  // 1 visiting, 2 done
    std::function<bool(TutorialId)> acyclic = [&](TutorialId id) {
        // Meeting an id that is still being visited means the path has returned to it. With A
        // blocked by B and B by A, the call for A marks A, the call for B marks B, and the second
        // call for A finds 1 and returns false.
        if (state[id] == 1) return false;
        if (state[id] == 2) return true;
        state[id] = 1;
        for (TutorialId blocking : config.GetConfig(id).BlockingTutorials) {
            // Contains comes first, so the recursive call looks up only listed ids. A failed id
            // stays at 1, so other tutorials that lead to it are reported too.
            if (!config.Contains(blocking) || !acyclic(blocking)) return false;
        }
        state[id] = 2;
        return true;
    };
    for (auto& [id, entry] : config.Configs) EXPECT_TRUE(acyclic(id)) << engine::ToString(id);
}

// The shipped tutorials against the shipped map, upgrades and boosters.
class TutorialTargetsTest : public ::testing::Test {
protected:
    // The locator is initialized before a service is asked for, and the configs are loaded before
    // their pointers are fetched. The fixture keeps plain pointers and frees none of them.
    TutorialTargetsTest() {
        hierarchy = BuildServicesHierarchy(world.CreateActiveScene("Initial"));
        hierarchy.locator->Initialize(hierarchy.machine);
        auto* configs = hierarchy.locator->GetService<IConfigsProvider>();
        configs->LoadConfigsNow();
        tutorials = configs->GetConfig<TutorialsConfig>();
        map = configs->GetConfig<MapConfig>();
        upgrades = configs->GetConfig<GlobalUpgradesConfig>();
        boosters = configs->GetConfig<BoostersConfig>();
    }
    template <class T>
    static bool Is(const TutorialConfig& entry) {
        return dynamic_cast<const T*>(entry.Script.get()) != nullptr;
    }
    // None stands for both an area without a config and an area without offices.
    BuildingId FirstOfficeOf(AreaId area) const {
        const AreaConfig* config = map->GetConfig(area);
        return config && !config->CharactersFactoriesConfigs.empty() ? config->CharactersFactoriesConfigs[0].BuildingId
                                                                      : BuildingId::None;
    }
    // The office a purchase tutorial opens: the unlocked office, or the first office of the bought area.
    BuildingId Opens(TutorialId id) const {
        // The upgrade's kind and the tutorial's class must agree. A GlobalUpgradeTutorial entry
        // gives None even if its upgrade unlocks an office, and an unknown upgrade fails both
        // casts and gives None as well.
        const TutorialConfig& entry = tutorials->GetConfig(id);
        const GlobalUpgradeConfig* upgrade = upgrades->GetConfig(entry.GlobalUpgradeId);
        if (auto* office = dynamic_cast<const GlobalUpgradeBuildingUnlockConfig*>(upgrade);
            office && Is<BuyBuildingTutorial>(entry))
            return office->BuildingId;
        if (auto* area = dynamic_cast<const GlobalUpgradeAreaUnlockConfig*>(upgrade); area && Is<UnlockAreaTutorial>(entry))
            return FirstOfficeOf(area->AreaId);
        return BuildingId::None;
    }
    // The office most recently opened once the tutorial's blocking list is done.
    BuildingId Newest(TutorialId id) const {
        // Goes through the list in order and takes the first office found, looking at an entry's
        // own purchase before its predecessors. If C waits for B, B opens nothing and B waits for
        // A, which opens X, then Newest(C) skips B's purchase, asks Newest(B) and returns X.
        for (TutorialId blocking : tutorials->GetConfig(id).BlockingTutorials) {
            if (BuildingId opened = Opens(blocking); opened != BuildingId::None) return opened;
            // FirstOffice is also the answer when nothing was found, so it does not end the search
            // and the next blocking entry gets its turn.
            if (BuildingId earlier = Newest(blocking); earlier != FirstOffice()) return earlier;
        }
        return FirstOffice();
    }
    // Every office open by then: the first area's first office and what the purchases opened.
    std::set<BuildingId> Open(TutorialId id) const {
        // Collects over the whole graph behind the tutorial, but leaves out the tutorial's own
        // purchase. If A opens X, B waits for A and opens Y, and C waits for B, then Open(B) is
        // the first office and X, and Open(C) adds Y.
        std::set<BuildingId> open{FirstOffice()};
        for (TutorialId blocking : tutorials->GetConfig(id).BlockingTutorials) {
            open.merge(Open(blocking));
            if (BuildingId opened = Opens(blocking); opened != BuildingId::None) open.insert(opened);
        }
        return open;
    }
    // Needs at least one area in the map, since front() of an empty list is undefined.
    BuildingId FirstOffice() const { return FirstOfficeOf(map->Configs.front().Id); }

    // Declared before the hierarchy so that it is destroyed after it: the hierarchy is built on a
    // scene of this world.
    TestWorld world;
    ServicesHierarchy hierarchy;
    TutorialsConfig* tutorials = nullptr;
    MapConfig* map = nullptr;
    GlobalUpgradesConfig* upgrades = nullptr;
    BoostersConfig* boosters = nullptr;
};

TEST_F(TutorialTargetsTest, EachTutorialPointsAtWhatItsPurchasesHaveOpenedByThen) {
    // None is the marker for "nothing opened", so the comparisons below mean something only if the
    // first office is a real one.
    ASSERT_NE(FirstOffice(), BuildingId::None);
    for (const auto& [id, entry] : tutorials->Configs) {
        SCOPED_TRACE(engine::ToString(id));
        if (Is<CharacterUnboxingTutorial>(entry)) {
            // Its worker waits in the box of the office that has just opened, not of one opened long before.
            EXPECT_EQ(engine::ToString(entry.BuildingId), engine::ToString(Newest(id)));
        } else if (Is<BuildingUpgradeTutorial>(entry) || Is<WorkerIncomeTutorial>(entry)) {
            // Any office opened so far will do here, unlike the unboxing case, which needs the
            // newest.
            EXPECT_TRUE(Open(id).contains(entry.BuildingId)) << engine::ToString(entry.BuildingId) << " is not open yet";
        } else if (Is<GlobalUpgradeTutorial>(entry)) {
            EXPECT_NE(upgrades->GetConfig(entry.GlobalUpgradeId), nullptr);
        } else if (Is<BuyBuildingTutorial>(entry)) {
            // Opens yields None when the upgrade is not an office unlock, so one lookup covers
            // both a wrong kind of upgrade and an office the map lacks.
            EXPECT_NE(map->GetUpgradeableBuildingConfig(Opens(id)), nullptr) << "not an office-unlock upgrade";
        } else if (Is<UnlockAreaTutorial>(entry)) {
            auto* area = dynamic_cast<const GlobalUpgradeAreaUnlockConfig*>(upgrades->GetConfig(entry.GlobalUpgradeId));
            ASSERT_NE(area, nullptr) << "not an area-unlock upgrade";
            EXPECT_NE(map->GetPreviousAreaConfig(area->AreaId), AreaId::None) << "the first area has nothing to clear before it";
        } else if (Is<SpeedUpBoosterTutorial>(entry)) {
            EXPECT_TRUE(boosters->Contains(entry.BoosterId));
        }
    }
}

// The mask and the tap hand are shared and nobody reserves them: every two tutorials that point
// with them must run one after the other. The tiers explanation waits for a free mask; the
// gesture hints have overlays of their own.
TEST_F(TutorialsContentTest, TutorialsThatPointWithTheMaskRunOneAfterAnother) {
    std::vector<TutorialId> pointing;
    for (auto& [id, entry] : config.Configs)
        if (!Is<MoveTutorial>(entry) && !Is<ZoomTutorial>(entry) && !Is<TiersExplanationTutorial>(entry))
            pointing.push_back(id);
    // Whether `later` begins only once `earlier` is completed.
    std::function<bool(TutorialId, TutorialId, std::set<TutorialId>&)> waitsFor =
        [&](TutorialId later, TutorialId earlier, std::set<TutorialId>& seen) {
            // An id already explored in this search cannot give a new answer, so blockers shared
            // by several paths are walked once and the recursion ends.
            if (!seen.insert(later).second) return false;
            for (TutorialId blocking : config.GetConfig(later).BlockingTutorials)
                if (blocking == earlier || waitsFor(blocking, earlier, seen)) return true;
            return false;
        };
    for (std::size_t i = 0; i < pointing.size(); ++i) {
        for (std::size_t j = i + 1; j < pointing.size(); ++j) {
            // Each direction gets its own fresh set, because what was seen on the way to one
            // target says nothing about another. With C waiting for B and B for A, the pair C and
            // A passes: B is not A, but waitsFor(B, A) finds it.
            std::set<TutorialId> seenForward, seenBackward;
            EXPECT_TRUE(waitsFor(pointing[i], pointing[j], seenForward) || waitsFor(pointing[j], pointing[i], seenBackward))
                << engine::ToString(pointing[i]) << " and " << engine::ToString(pointing[j]) << " may point at once";
        }
    }
}

TEST(TutorialConfigTest, AnUnknownClassNameIsRefusedWhenTheConfigIsRead) {
    // With the real classes registered, the name is refused because it is not among them, not
    // because the list is empty.
    RegisterTutorialTypes();
    const nlohmann::json data = {{"Id", 3}, {"Script", "NoSuchTutorial"}};
    auto reader = engine::FieldVisitor::Reader(data, "entry");
    TutorialConfig entry;
    EXPECT_THROW(entry.VisitFields(reader), engine::FieldError);
}

}  // namespace
}  // namespace lawn::test
