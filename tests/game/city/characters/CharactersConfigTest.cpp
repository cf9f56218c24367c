/*
 * Loads character configs from JSON written into a test asset store and checks lookup by kind, the
 * random owner draw and the checks made on load. The fixture registers two config kinds and writes
 * their entries; TryLoad then adds the root config around a given owner list, opens the store and
 * loads it synchronously. Load wraps TryLoad for tests that need a valid config, while the
 * rejection test reads the error that stays in the load member. The last test feeds the shipped
 * content through the same path.
 */
#include "game/city/characters/CharactersConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/core/Errors.h"
#include "engine/render/RenderAssets.h"
#include "engine/random/Random.h"
#include "game/city/characters/CharacterTypes.h"
#include "tests/game/core/assets/AssetsTestSupport.h"

namespace lawn {
namespace {

// A kind with a field of its own, so a test can tell that the derived type was built and filled,
// not just its base.
class MowerKindConfig : public CharacterConfig {
public:
    static void DescribeType(engine::TypeBuilder<MowerKindConfig>& type) {
        type.Base<CharacterConfig>().Factory();
    }
    void VisitFields(engine::FieldVisitor& visitor) override {
        // Reads the inherited fields, Template among them. Without this call just Tier would be
        // filled from the JSON.
        CharacterConfig::VisitFields(visitor);
        visitor.Field("Tier", Tier);
    }
    int Tier = 0;
};

// Adds no data: it differs from the mower kind by type alone, which is what the cast check in
// GetConfig needs.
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
        // These names have to match the "type" strings in the JSON below, and have to be known
        // before a load meets them.
        types.Describe<MowerKindConfig>("TestMowerKindConfig");
        types.Describe<OwnerKindConfig>("TestOwnerKindConfig");
        Write("characters/small.json", R"({"type": "TestMowerKindConfig", "data": {
            "Template": {"$asset": "templates/SmallMower"}, "Tier": 2}})");
        Write("characters/owner.json", R"({"type": "TestOwnerKindConfig", "data": {}})");
        Write("owners/first.json", R"({"type": "LawnOwnerConfig", "data": {"ShowDelay": 1.5,
            "StartVisibilityDuration": [3, 5], "StartTexts": ["Hello!"]}})");
        Write("owners/second.json", R"({"type": "LawnOwnerConfig", "data": {"StartTexts": ["Hi!"],
            "SuccessTexts": ["Thanks!"]}})");
        Write("owners/third.json", R"({"type": "LawnOwnerConfig", "data": {"StartTexts": ["Hey.", "Oh, hello."]}})");
        // Has no StartTexts, for the case where the load must be refused because of a listed
        // owner, not the list itself.
        Write("owners/mute.json", R"({"type": "LawnOwnerConfig", "data": {"SuccessTexts": ["Thanks!"]}})");
    }

    // The load of the characters config with this owner list; its error is in load.Error().
    bool TryLoad(const std::string& owners) {
        // The two arrays pair up by position: key 1 gets the small mower, key 5 the owner, and key
        // 2 is present with a null value. An absent key is a different case, and GetConfig treats
        // the two differently.
        Write("configs/characters.json", R"({"type": "CharactersConfig", "data": {
            "Configs": {"keyData": [1, 5, 2], "valueData": [
                {"$asset": "characters/small"}, {"$asset": "characters/owner"}, null]},
            "LawnOwnersConfigs": )" + owners + "}}");
        Open(0);
        load = loader->LoadSync("configs/characters");
        return load.Succeeded();
    }

    // Throws on a failed load, so a broken setup ends the test with the load's message instead of
    // a null dereference further on.
    CharactersConfig& Load(const std::string& owners = kTwoOwners) {
        if (!TryLoad(owners)) throw engine::InvalidOperationError("the characters config did not load: " + load.Error());
        return *load.ResultAs<CharactersConfig>();
    }

    static constexpr const char* kTwoOwners = R"([{"$asset": "owners/first"}, {"$asset": "owners/second"}])";

    // Returns the whole file as text. A file that can't be opened gives an empty string, so the
    // failure shows up at the load.
    static std::string ReadShipped() {
        std::ifstream in(std::filesystem::path(LAWN_SOURCE_DIR) / "content" / "configs" / "CharactersConfig.json");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::AsyncLoad load;
};

TEST_F(CharactersConfigTest, GetConfigChecksTheKindOfTheEntry) {
    CharactersConfig& config = Load();
    // The lookup has three ways to miss: a null entry returns null, an entry of another kind
    // throws InvalidCastError, and a key that isn't in the dictionary throws KeyNotFoundError.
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
    // This owner has no success lines, so there is no index to draw. IsSuccessSet is the check to
    // make before asking for one.
    EXPECT_THROW(first->GetRandomSuccessText(), engine::ArgumentOutOfRangeError);
    for (int i = 0; i < 20; ++i) {
        float seconds = first->GetRandomStartVisibilityDuration();
        EXPECT_GE(seconds, 3.0f);
        EXPECT_LE(seconds, 5.0f);
    }

    // The fixed seed makes the 60 draws repeatable. Comparing the whole set proves two things: the
    // first owner was not drawn, and both of the others were.
    engine::Random::InitState(7);
    std::set<LawnOwnerConfig*> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(config.GetRandomLawnOwnerConfig());
    EXPECT_EQ(drawn, (std::set<LawnOwnerConfig*>{config.LawnOwnersConfigs[1], config.LawnOwnersConfigs[2]}));
}

// The random draw never takes the first entry and the first appearance draws a start line, so
// both lists are checked when the configs load; the error names the config at fault.
TEST_F(CharactersConfigTest, OwnerListsThatWouldBeIndexedOutOfRangeAreRejectedOnLoad) {
    struct Case {
        const char* owners;
        const char* error;
    } cases[] = {
        {"[]", "CharactersConfig 'characters': LawnOwnersConfigs needs at least 2 entries, got 0."},
        {R"([{"$asset": "owners/first"}])", "CharactersConfig 'characters': LawnOwnersConfigs needs at least 2 entries, got 1."},
        {R"([{"$asset": "owners/first"}, null])", "CharactersConfig 'characters': LawnOwnersConfigs entry 1 is empty."},
        {R"([{"$asset": "owners/first"}, {"$asset": "owners/mute"}])",
         "LawnOwnerConfig 'mute': StartTexts must hold at least one line."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owners);
        engine::LogCapture log;
        EXPECT_FALSE(TryLoad(c.owners));
        EXPECT_NE(load.Error().find(c.error), std::string::npos) << load.Error();
        EXPECT_TRUE(log.Contains(c.error));
        // The load came from the loader, so it is let go before the loader is. The next TryLoad
        // opens the store afresh with the new owner list.
        load = {};
        installed.reset();
        loader.reset();
    }
    // A good list loads after four refused ones, so no error carries over. Its result also
    // supplies the owner used below.
    EXPECT_TRUE(TryLoad(kTwoOwners)) << load.Error();

    // Built in code rather than loaded, a short list still fails at the draw.
    CharactersConfig unchecked;
    // One entry at index 0, which the draw skips, leaves nothing to pick. The entry is borrowed
    // from the loaded config, so load has to stay filled until the draw.
    unchecked.LawnOwnersConfigs = {load.ResultAs<CharactersConfig>()->LawnOwnersConfigs[0]};
    EXPECT_THROW(unchecked.GetRandomLawnOwnerConfig(), engine::ArgumentOutOfRangeError);
}

TEST_F(CharactersConfigTest, TheShippedConfigLoads) {
    Write("configs/characters.json", ReadShipped());
    // The entries it points at, as shipped.
    const auto shipped = std::filesystem::path(LAWN_SOURCE_DIR) / "content" / "configs";
    // Files keep their path relative to content, because the references inside the shipped config
    // are resolved by that path.
    for (const char* folder : {"configs/mowers", "configs/owners", "sprites/ui"})
        for (const auto& entry : std::filesystem::directory_iterator(shipped.parent_path() / folder)) {
            // Binary mode matters for the PNGs: text mode may translate line endings on some
            // platforms and damage them.
            std::ifstream in(entry.path(), std::ios::binary);
            Write(std::string(folder) + "/" + entry.path().filename().string(),
                  {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        }
    Open(0);
    // Needs the loader that Open sets up, and has to come before the load that reads the icons.
    engine::RegisterRenderAssetLoaders(*loader);  // the icons are PNG textures
    load = loader->LoadSync("configs/characters");
    auto* config = load.ResultAs<CharactersConfig>();
    ASSERT_NE(config, nullptr) << load.Error();
    EXPECT_TRUE(config->Contains(CharacterId::SmallLawnMower));
    // Owners are listed in LawnOwnersConfigs, not under a character id.
    EXPECT_FALSE(config->Contains(CharacterId::LawnOwner));
    ASSERT_GE(config->LawnOwnersConfigs.size(), 2u);
    for (const LawnOwnerConfig* owner : config->LawnOwnersConfigs) {
        EXPECT_FALSE(owner->GetRandomStartText().empty());
        EXPECT_TRUE(owner->IsSuccessSet());
    }
}

}  // namespace
}  // namespace lawn
