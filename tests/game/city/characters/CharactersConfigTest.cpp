#include "game/city/characters/CharactersConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/core/Errors.h"
#include "engine/random/Random.h"
#include "game/city/characters/CharacterTypes.h"
#include "tests/game/core/assets/AssetsTestSupport.h"

namespace lawn {
namespace {

class MowerKindConfig : public CharacterConfig {
public:
    static void DescribeType(engine::TypeBuilder<MowerKindConfig>& type) {
        type.Base<CharacterConfig>().Factory();
    }
    void VisitFields(engine::FieldVisitor& visitor) override {
        CharacterConfig::VisitFields(visitor);
        visitor.Field("Tier", Tier);
    }
    int Tier = 0;
};

class OwnerKindConfig : public CharacterConfig {
public:
    static void DescribeType(engine::TypeBuilder<OwnerKindConfig>& type) {
        type.Base<CharacterConfig>().Factory();
    }
};

class CharactersConfigTest : public testing::AssetsFixture {
protected:
    CharactersConfigTest() {
        auto& types = engine::TypeRegistry::Instance();
        types.Describe<MowerKindConfig>("TestMowerKindConfig");
        types.Describe<OwnerKindConfig>("TestOwnerKindConfig");
        Write("characters/small.json", R"({"type": "TestMowerKindConfig", "data": {
            "Template": {"$asset": "templates/SmallMower"}, "Tier": 2}})");
        Write("characters/owner.json", R"({"type": "TestOwnerKindConfig", "data": {}})");
        Write("owners/first.json", R"({"type": "LawnOwnerConfig", "data": {"ShowDelay": 1.5,
            "StartVisibilityDuration": [3, 5], "StartTexts": ["Hello!"]}})");
        Write("owners/second.json", R"({"type": "LawnOwnerConfig", "data": {"SuccessTexts": ["Thanks!"]}})");
        Write("owners/third.json", R"({"type": "LawnOwnerConfig", "data": {}})");
    }

    CharactersConfig& Load(const std::string& owners) {
        Write("configs/characters.json", R"({"type": "CharactersConfig", "data": {
            "Configs": {"keyData": [1, 5, 2], "valueData": [
                {"$asset": "characters/small"}, {"$asset": "characters/owner"}, null]},
            "LawnOwnersConfigs": )" + owners + "}}");
        Open(0);
        load = loader->LoadSync("configs/characters");
        auto* config = load.ResultAs<CharactersConfig>();
        if (!config) throw engine::InvalidOperationError("the characters config did not load");
        return *config;
    }

    static std::string ReadShipped() {
        std::ifstream in(std::filesystem::path(LAWN_SOURCE_DIR) / "content" / "configs" / "CharactersConfig.json");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::AsyncLoad load;
};

TEST_F(CharactersConfigTest, GetConfigChecksTheKindOfTheEntry) {
    CharactersConfig& config = Load("[]");
    MowerKindConfig* small = config.GetConfig<MowerKindConfig>(CharacterId::SmallLawnMower);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->Tier, 2);
    EXPECT_EQ(small->Template.id, "templates/SmallMower");
    EXPECT_NE(config.GetConfig<CharacterConfig>(CharacterId::LawnOwner), nullptr);
    EXPECT_THROW(config.GetConfig<MowerKindConfig>(CharacterId::LawnOwner), engine::InvalidCastError);
    EXPECT_EQ(config.GetConfig<MowerKindConfig>(CharacterId::BasketLawnMower), nullptr);
    EXPECT_THROW(config.GetConfig<MowerKindConfig>(CharacterId::RidingLawnMower), engine::KeyNotFoundError);
}

TEST_F(CharactersConfigTest, TheRandomOwnerIsNeverTheFirst) {
    CharactersConfig& config =
        Load(R"([{"$asset": "owners/first"}, {"$asset": "owners/second"}, {"$asset": "owners/third"}])");
    ASSERT_EQ(config.LawnOwnersConfigs.size(), 3u);
    LawnOwnerConfig* first = config.LawnOwnersConfigs[0];
    EXPECT_EQ(first->ShowDelay, 1.5f);
    EXPECT_EQ(first->GetRandomStartText(), "Hello!");
    EXPECT_FALSE(first->IsSuccessSet());
    EXPECT_TRUE(config.LawnOwnersConfigs[1]->IsSuccessSet());
    EXPECT_THROW(first->GetRandomSuccessText(), engine::ArgumentOutOfRangeError);
    for (int i = 0; i < 20; ++i) {
        float seconds = first->GetRandomStartVisibilityDuration();
        EXPECT_GE(seconds, 3.0f);
        EXPECT_LE(seconds, 5.0f);
    }

    engine::Random::InitState(7);
    std::set<LawnOwnerConfig*> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(config.GetRandomLawnOwnerConfig());
    EXPECT_EQ(drawn, (std::set<LawnOwnerConfig*>{config.LawnOwnersConfigs[1], config.LawnOwnersConfigs[2]}));
}

TEST_F(CharactersConfigTest, TheRandomOwnerNeedsAtLeastTwoEntries) {
    for (const char* owners : {"[]", R"([{"$asset": "owners/first"}])"}) {
        SCOPED_TRACE(owners);
        CharactersConfig& config = Load(owners);
        EXPECT_THROW(config.GetRandomLawnOwnerConfig(), engine::ArgumentOutOfRangeError);
        load = {};
        installed.reset();
        loader.reset();
    }
}

TEST_F(CharactersConfigTest, TheShippedConfigLoads) {
    Write("configs/characters.json", ReadShipped());
    // The entries it points at, as shipped.
    const auto shipped = std::filesystem::path(LAWN_SOURCE_DIR) / "content" / "configs" / "mowers";
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        std::ifstream in(entry.path());
        Write("configs/mowers/" + entry.path().filename().string(),
              {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    Open(0);
    load = loader->LoadSync("configs/characters");
    auto* config = load.ResultAs<CharactersConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->Contains(CharacterId::SmallLawnMower));
    EXPECT_FALSE(config->Contains(CharacterId::LawnOwner));
}

}  // namespace
}  // namespace lawn
