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
    void SetUp() override {
        RegisterTutorialTypes();
        std::ifstream file(ContentDirectory() / "configs" / "TutorialsConfig.json");
        ASSERT_TRUE(file) << "the tutorials config is missing";
        asset = nlohmann::json::parse(file);
        auto reader = engine::FieldVisitor::Reader(asset.at("data"), "asset 'configs/TutorialsConfig'");
        config.VisitFields(reader);
    }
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
    for (TutorialId id : engine::EnumValues<TutorialId>()) {
        SCOPED_TRACE(engine::ToString(id));
        ASSERT_TRUE(config.Contains(id));
        const TutorialConfig& entry = config.GetConfig(id);
        EXPECT_EQ(entry.Id, id);
        ASSERT_NE(entry.Script, nullptr);
        EXPECT_FALSE(entry.Description.empty());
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
    std::map<TutorialId, int> state;  // 1 visiting, 2 done
    std::function<bool(TutorialId)> acyclic = [&](TutorialId id) {
        if (state[id] == 1) return false;
        if (state[id] == 2) return true;
        state[id] = 1;
        for (TutorialId blocking : config.GetConfig(id).BlockingTutorials) {
            if (!config.Contains(blocking) || !acyclic(blocking)) return false;
        }
        state[id] = 2;
        return true;
    };
    for (auto& [id, entry] : config.Configs) EXPECT_TRUE(acyclic(id)) << engine::ToString(id);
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
            if (!seen.insert(later).second) return false;
            for (TutorialId blocking : config.GetConfig(later).BlockingTutorials)
                if (blocking == earlier || waitsFor(blocking, earlier, seen)) return true;
            return false;
        };
    for (std::size_t i = 0; i < pointing.size(); ++i) {
        for (std::size_t j = i + 1; j < pointing.size(); ++j) {
            std::set<TutorialId> seenForward, seenBackward;
            EXPECT_TRUE(waitsFor(pointing[i], pointing[j], seenForward) || waitsFor(pointing[j], pointing[i], seenBackward))
                << engine::ToString(pointing[i]) << " and " << engine::ToString(pointing[j]) << " may point at once";
        }
    }
}

TEST(TutorialConfigTest, AnUnknownClassNameIsRefusedWhenTheConfigIsRead) {
    RegisterTutorialTypes();
    const nlohmann::json data = {{"Id", 3}, {"Script", "NoSuchTutorial"}};
    auto reader = engine::FieldVisitor::Reader(data, "entry");
    TutorialConfig entry;
    EXPECT_THROW(entry.VisitFields(reader), engine::FieldError);
}

}  // namespace
}  // namespace lawn::test
