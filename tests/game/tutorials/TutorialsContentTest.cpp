/*
 * Checks the tutorials config asset against the code that reads it. For each test the fixture
 * parses the JSON into a raw document and then reads a TutorialsConfig from its data part, so both
 * the asset's outer fields and the typed entries can be examined. One test walks the tutorial ids,
 * another searches the blocking lists for cycles, and the last reads a small inline entry whose
 * class name is not registered.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/tutorials/BuildingUpgradeTutorial.h"
#include "game/tutorials/BuyBuildingTutorial.h"
#include "game/tutorials/CharacterUnboxingTutorial.h"
#include "game/tutorials/GlobalUpgradeTutorial.h"
#include "game/tutorials/SpeedUpBoosterTutorial.h"
#include "game/tutorials/TutorialTypes.h"
#include "game/tutorials/TutorialsConfig.h"
#include "game/tutorials/UnlockAreaTutorial.h"
#include "game/tutorials/WorkerIncomeTutorial.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn::test {
namespace {

class TutorialsContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration has to come before the read, because reading an entry turns its Script name
        // into an object of that class and a name that is not registered throws.
        RegisterTutorialTypes();
        std::ifstream file(ContentDirectory() / "configs" / "TutorialsConfig.json");
        ASSERT_TRUE(file) << "the tutorials config is missing";
        asset = nlohmann::json::parse(file);
        auto reader = engine::FieldVisitor::Reader(asset.at("data"), "asset 'configs/TutorialsConfig'");
        config.VisitFields(reader);
    }
    template <class T>
    static bool Is(const TutorialConfig& entry) {
        // An entry without a script gives false, since dynamic_cast of a null pointer yields null.
        return dynamic_cast<const T*>(entry.Script.get()) != nullptr;
    }

    nlohmann::json asset;
    TutorialsConfig config;
};

TEST_F(TutorialsContentTest, EveryTutorialHasAClassATextAndTheObjectItIsAbout) {
    EXPECT_EQ(asset.at("type"), "TutorialsConfig");
    EXPECT_EQ(asset.at("labels"), nlohmann::json::array({"configs"}));
    // The loop runs over the enum and not over the config, so an id that was added to the enum
    // without a config entry fails here.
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
    // An id not met before reads as 0, because operator[] inserts a zero. If A is blocked by B and
    // B by A, the walk sets A to 1, then B to 1, and finds A at 1 again, which is a cycle.
    std::map<TutorialId, int> state;  // 1 visiting, 2 done
    std::function<bool(TutorialId)> acyclic = [&](TutorialId id) {
        if (state[id] == 1) return false;
        if (state[id] == 2) return true;
        state[id] = 1;
        for (TutorialId blocking : config.GetConfig(id).BlockingTutorials) {
            if (!config.Contains(blocking) || !acyclic(blocking)) return false;
        }
        // A failed walk returns before this line and leaves its ids at 1, so one cycle can be
        // reported under several ids.
        state[id] = 2;
        return true;
    };
    for (auto& [id, entry] : config.Configs) EXPECT_TRUE(acyclic(id)) << engine::ToString(id);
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
