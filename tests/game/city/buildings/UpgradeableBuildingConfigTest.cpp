// An office config's bands of levels, and its rules as config data holds them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/buildings/UpgradeableBuildingConfig.h"

namespace lawn {
namespace {

// The bands carry no rewards and keep the order given, which must be ascending because each band
// starts where the one before it ends.
UpgradeableBuildingConfig Bands(std::vector<int> toLevels) {
    UpgradeableBuildingConfig config;
    for (int to : toLevels) config.UpgradesGroups.push_back(UpgradeGroup{to, {}});
    return config;
}

TEST(UpgradeableBuildingConfigTest, FindsTheBandOfALevel) {
    UpgradeableBuildingConfig config = Bands({5, 10, 25});
    struct Case {
        int level;
        int group;  // ToLevel of GetUpgradeGroup
        int from;
        int fullyUpgraded;
    };
    // A band's ToLevel already counts as the start of the next one: level 5 lies in the band to
    // 10, from 5, with one band completed. From the last ToLevel on, the lookup falls back to the
    // first band (25 and 40 both give 5, from 1) while the completed count stays at 3, so ask
    // IsFullyUpgraded before using the band.
    for (const Case& c : {Case{1, 5, 1, 0}, Case{4, 5, 1, 0}, Case{5, 10, 5, 1}, Case{9, 10, 5, 1}, Case{10, 25, 10, 2},
                          Case{24, 25, 10, 2}, Case{25, 5, 1, 3}, Case{40, 5, 1, 3}}) {
        SCOPED_TRACE(c.level);
        const UpgradeGroup& group = config.GetUpgradeGroup(c.level);
        EXPECT_EQ(group.ToLevel, c.group);
        // A band stores only its end; its start is the ToLevel of the band before it, or 1 for the
        // first.
        EXPECT_EQ(config.GetFromLevel(group), c.from);
        EXPECT_EQ(config.GetFullyUpgradedGroupsCount(c.level), c.fullyUpgraded);
    }
    EXPECT_EQ(config.GetMaxLevel(), 25);
    EXPECT_EQ(config.GetPreviousUpgradeGroup(config.UpgradesGroups[0]), nullptr);
    // The result is the address of the element inside the config, so it holds only while
    // UpgradesGroups is not resized.
    EXPECT_EQ(config.GetPreviousUpgradeGroup(config.UpgradesGroups[2]), &config.UpgradesGroups[1]);
    EXPECT_FALSE(config.IsFullyUpgraded(24));
    EXPECT_TRUE(config.IsFullyUpgraded(25));
}

TEST(UpgradeableBuildingConfigTest, WithoutBandsTheMaxLevelIsOneAndThereIsNoBand) {
    // A config made in code may lack bands; it is reading an office that refuses this, as the last
    // test shows.
    UpgradeableBuildingConfig config;
    EXPECT_EQ(config.GetMaxLevel(), 1);
    EXPECT_TRUE(config.IsFullyUpgraded(1));
    EXPECT_EQ(config.GetFullyUpgradedGroupsCount(3), 0);
    // The fallback to the first band has nothing to return here, so the lookup throws instead.
    EXPECT_THROW(config.GetUpgradeGroup(1), engine::ArgumentOutOfRangeError);
}

TEST(UpgradeableBuildingConfigTest, ReadsAndWritesItsBandsRulesAndWorkerKinds) {
    nlohmann::json data = nlohmann::json::parse(R"({
        "BuildingId": 3, "BuildingName": "Office", "CharacterIds": [3, 6],
        "UpgradesGroups": [{"ToLevel": 5, "Rewards": [{"Type": 1}]},
                           {"ToLevel": 10, "Rewards": [{"Type": 0, "Price": {"Currencies": [{"Id": 0, "Amount": 250}]}}]}],
        "Price": {"rules": [{"Type": 4, "ValueMin": {"Currencies": [{"Id": 0, "Amount": 20}]}, "Multiplier": 2.0,
                             "LevelOffset": 1.0, "ToLevel": 10}], "MaxLevel": 10},
        "Income": {"rules": [{"Type": 1, "ValueMin": {"Currencies": [{"Id": 0, "Amount": 2}]},
                              "ValueMax": {"Currencies": [{"Id": 0, "Amount": 20}]}, "ToLevel": 10}]}})");
    CharactersFactoryConfig config;
    engine::FieldVisitor reader = engine::FieldVisitor::Reader(data, "office");
    config.VisitFields(reader);
    // Ids are stored as the numbers of their enums, so renumbering an enum would change what
    // existing data means.
    EXPECT_EQ(config.BuildingId, BuildingId::LawnMowersOffice3);
    EXPECT_EQ(config.CharacterIds, (std::vector<CharacterId>{CharacterId::CartLawnMower, CharacterId::CartLawnMower2}));
    ASSERT_EQ(config.UpgradesGroups.size(), 2u);
    EXPECT_EQ(config.UpgradesGroups[0].Rewards[0].Type, RewardType::Character);
    EXPECT_EQ(config.UpgradesGroups[1].Rewards[0].Price.Find(CurrencyId::Bills)->Amount(), 250u);
    EXPECT_EQ(config.Price.Evaluate(4).Find(CurrencyId::Bills)->Amount(), 160u);
    EXPECT_EQ(config.Price.MaxLevel, 10);
    // The income rule reaches its ValueMax, 20, at its ToLevel, 10; the copy below is checked at
    // the other end, where level 1 gives ValueMin, 2.
    EXPECT_EQ(config.Income.Evaluate(10).Find(CurrencyId::Bills)->Amount(), 20u);

    nlohmann::json written;
    engine::FieldVisitor writer = engine::FieldVisitor::Writer(written, "office");
    // The same VisitFields reads and writes, so the written data must be enough to rebuild the
    // config. The copy is compared by the values it computes, not by its text, which leaves the
    // layout of the JSON free.
    config.VisitFields(writer);
    CharactersFactoryConfig copy;
    engine::FieldVisitor again = engine::FieldVisitor::Reader(written, "office");
    copy.VisitFields(again);
    EXPECT_EQ(copy.Price.Evaluate(4).Find(CurrencyId::Bills)->Amount(), 160u);
    EXPECT_EQ(copy.Income.Evaluate(1).Find(CurrencyId::Bills)->Amount(), 2u);
    EXPECT_EQ(copy.CharacterIds, config.CharacterIds);
}

// The first band and the first worker kind are taken without a test, so reading an office
// without either fails, naming the office.
TEST(UpgradeableBuildingConfigTest, AnOfficeWithoutBandsOrWorkerKindsIsRejectedWhenRead) {
    // The first case leaves the bands out altogether and the second holds an empty list of kinds;
    // both are refused. The last, with one band and one kind, is the smallest office accepted,
    // marked by a null error.
    struct Case {
        const char* office;
        const char* error;
    } cases[] = {
        {R"({"BuildingId": 2, "BuildingName": "Clip Joint", "CharacterIds": [1]})",
         "CharactersFactoryConfig 'Clip Joint' (LawnMowersOffice2): UpgradesGroups must hold at least one group."},
        {R"({"BuildingId": 2, "BuildingName": "Clip Joint", "UpgradesGroups": [{"ToLevel": 5}], "CharacterIds": []})",
         "CharactersFactoryConfig 'Clip Joint' (LawnMowersOffice2): CharacterIds must hold at least one worker kind."},
        {R"({"BuildingId": 2, "BuildingName": "Clip Joint", "UpgradesGroups": [{"ToLevel": 5}], "CharacterIds": [1]})",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.office);
        // Each office is wrapped in a list so that it is read as an element of a vector; the error
        // must still name the office from inside it.
        nlohmann::json data = nlohmann::json::parse(std::string(R"({"offices": [)") + c.office + "]}");
        std::vector<CharactersFactoryConfig> offices;
        engine::FieldVisitor reader = engine::FieldVisitor::Reader(data, "area");
        if (!c.error) {
            reader.Field("offices", offices);
            EXPECT_EQ(offices.size(), 1u);
            continue;
        }
        try {
            reader.Field("offices", offices);
            // Reached only when the read did not throw, so a faulty office that slips through
            // fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ArgumentOutOfRangeError& error) {
            // Only a part of the message is compared, so the reader may add text around it.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace lawn
