/*
 * Checks that ConfigsProvider loads every config carrying the "configs" label and hands each out
 * by its class, and that the two config containers find their entries. The fixture registers two
 * small fruit configs, injects an AssetsProvider into the provider under test and leaves writing
 * content to the tests. Each loading test writes its files, calls Open and then loads through one
 * of three forms: immediate, callback or task. A look-up before the map is filled, or for a class
 * it does not hold, throws KeyNotFoundError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Errors.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/configs/ConfigsContainerDictionary.h"
#include "game/core/configs/ConfigsContainerList.h"
#include "game/core/configs/ConfigsProvider.h"
#include "game/core/configs/GameConfig.h"
#include "tests/game/core/assets/AssetsTestSupport.h"

namespace lawn {
namespace {

using testing::CallConstruct;

// The JSON below names its keys by these numbers, so keyData 2 is Pear.
enum class FruitId : std::int32_t { None = 0, Apple = 1, Pear = 2 };

struct FruitEntry {
    std::string Name;
    std::int32_t Price = 0;
    // The strings are the keys used in the JSON entries; a name that differs from the file would
    // leave its field unread.
    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("Name", Name);
        visitor.Field("Price", Price);
    }
};

// A named class of its own rather than an alias, because the provider keys configs by exact class
// and the registry needs a type to name.
class FruitsConfig : public ConfigsContainerDictionary<FruitEntry, FruitId> {};
class FruitListConfig : public ConfigsContainerList<FruitEntry> {};

class ConfigsProviderTest : public testing::AssetsFixture {
protected:
    // The types have to be registered before a load, since files name them by these strings. The
    // provider receives its AssetsProvider through Construct, called by hand here in place of a
    // service locator.
    ConfigsProviderTest() {
        auto& types = engine::TypeRegistry::Instance();
        types.Register<FruitsConfig>("TestFruitsConfig").Base<engine::ScriptableObject>().Factory();
        types.Register<FruitListConfig>("TestFruitListConfig").Base<engine::ScriptableObject>().Factory();
        CallConstruct(provider, {&assets});
    }

    void WriteConfigs() {
        // Copies the real game config from the source tree, so the test also checks its actual
        // values; changing those means updating the expectations.
        Write("configs/game.json", ReadContentFile("configs/game.json"));
        // Keys and values are parallel arrays matched by position: 1 goes with apple, 2 with pear
        // at price 5.
        Write("configs/fruits.json", R"({"type": "TestFruitsConfig", "labels": ["configs"], "data": {"Configs": {
            "keyData": [1, 2], "valueData": [{"Name": "apple", "Price": 3}, {"Name": "pear", "Price": 5}]}}})");
        Write("configs/fruitList.json", R"({"type": "TestFruitListConfig", "labels": ["configs"],
            "data": {"Configs": [{"Name": "plum"}]}})");
        // Carries the label but is no config: skipped.
        Write("templates/Labelled.json", R"({"type": "Template", "labels": ["configs"], "root": {"name": "x"}})");
    }

    // A file that cannot be opened yields an empty string rather than an error, so a wrong path
    // shows up later, when the config is loaded or looked up.
    static std::string ReadContentFile(const std::string& relative) {
        std::ifstream in(std::filesystem::path(LAWN_SOURCE_DIR) / "content" / relative);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Declared before provider, which is given its address, so that it is built first and
    // destroyed last.
    AssetsProvider assets;
    ConfigsProvider provider;
};

TEST_F(ConfigsProviderTest, LoadsEveryConfigOfTheLabelByItsClass) {
    WriteConfigs();
    Open(1);
    provider.LoadConfigsNow();

    auto* game = provider.GetConfig<GameConfig>();
    EXPECT_EQ(game->City.AssetGUID(), "templates/City");
    EXPECT_EQ(game->CameraTarget.AssetGUID(), "templates/CameraTarget");
    EXPECT_EQ(game->TutorialMask.AssetGUID(), "templates/TutorialMask");
    EXPECT_EQ(game->TutorialTap.AssetGUID(), "templates/TutorialTap");
    EXPECT_EQ(game->TutorialMove.AssetGUID(), "templates/TutorialMove");
    EXPECT_EQ(game->TutorialZoom.AssetGUID(), "templates/TutorialZoom");
    EXPECT_EQ(game->IntroSceneUI.AssetGUID(), "templates/IntroSceneUI");
    EXPECT_EQ(game->BuildingsLayer, 256);
    EXPECT_EQ(game->CharactersLayer, 512);
    EXPECT_EQ(game->BoostersLayer, 1024);

    auto* fruits = provider.GetConfig<FruitsConfig>();
    EXPECT_EQ(fruits->GetConfig(FruitId::Pear).Price, 5);
    // The look-up by runtime type and the templated one must lead to the same object.
    EXPECT_EQ(provider.GetConfig(typeid(FruitListConfig)), provider.GetConfig<FruitListConfig>());
}

TEST_F(ConfigsProviderTest, OnlyTheExactClassIsAKey) {
    WriteConfigs();
    Open(0);
    provider.LoadConfigsNow();
    using Container = ConfigsContainerDictionary<FruitEntry, FruitId>;
    // FruitsConfig derives from this container, yet asking for the base fails: the map compares
    // exact types and does not walk the inheritance chain.
    EXPECT_THROW(provider.GetConfig<Container>(), engine::KeyNotFoundError);
    EXPECT_THROW(provider.GetConfig<engine::ScriptableObject>(), engine::KeyNotFoundError);
}

TEST_F(ConfigsProviderTest, ASecondConfigOfOneClassEndsTheLoad) {
    WriteConfigs();
    // Has the same class as configs/game.json, so the second insertion meets an occupied key and
    // the load throws instead of letting one config replace the other.
    Write("configs/gameAgain.json", R"({"type": "GameConfig", "labels": ["configs"]})");
    Open(0);
    EXPECT_THROW(provider.LoadConfigsNow(), engine::ArgumentError);
}

TEST_F(ConfigsProviderTest, WithoutConfigsEveryLookUpFails) {
    Open(0);
    // Finding nothing under the label is logged but does not throw; the error reaches the caller
    // only at the first look-up.
    provider.LoadConfigsNow();
    EXPECT_TRUE(log.Contains("Failed to load assets with label: configs", engine::LogLevel::Error));
    EXPECT_THROW(provider.GetConfig<GameConfig>(), engine::KeyNotFoundError);
}

TEST_F(ConfigsProviderTest, TheOtherLoadFormsFillTheSameMap) {
    WriteConfigs();
    Open(1);
    bool done = false;
    provider.LoadConfigs([&] { done = true; });
    // With a latency of one frame the map is still empty right after the call, so callers must
    // wait for the callback before they look anything up.
    EXPECT_THROW(provider.GetConfig<GameConfig>(), engine::KeyNotFoundError);
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_NE(provider.GetConfig<GameConfig>(), nullptr);

    // Loading again into a filled provider succeeds: the classes already present do not count as
    // duplicates, unlike two configs of one class within a single load.
    auto task = provider.LoadConfigs();
    Frames(3);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_NE(provider.GetConfig<FruitsConfig>(), nullptr);
}

TEST(ConfigsContainersTest, DictionaryAndListLookUps) {
    FruitsConfig fruits;
    fruits.Configs.Add(FruitId::Apple, FruitEntry{"apple", 3});
    // Must stay a reference: the check by entry below depends on the address of the element inside
    // the container.
    const FruitEntry& apple = fruits.GetConfig(FruitId::Apple);
    EXPECT_TRUE(fruits.Contains(FruitId::Apple));
    EXPECT_FALSE(fruits.Contains(FruitId::Pear));
    EXPECT_THROW(fruits.GetConfig(FruitId::Pear), engine::KeyNotFoundError);
    EXPECT_TRUE(fruits.Contains(apple));
    FruitEntry copy = apple;
    // The copy has equal fields but another address, so Contains compares identity and not
    // content.
    EXPECT_FALSE(fruits.Contains(copy));
    // Adding under a taken key throws rather than overwriting, even when the new entry differs
    // from the stored one.
    EXPECT_THROW(fruits.Configs.Add(FruitId::Apple, FruitEntry{}), engine::ArgumentError);

    FruitListConfig list;
    list.Configs.push_back(FruitEntry{"plum", 1});
    EXPECT_TRUE(list.Contains(list.Configs[0]));
    EXPECT_FALSE(list.Contains(copy));
}

}  // namespace
}  // namespace lawn
