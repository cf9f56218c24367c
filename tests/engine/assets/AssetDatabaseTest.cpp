/*
 * Checks how an AssetDatabase turns the files under a content root into entries, and how it
 * answers lookups by id, scene name and label. The tests build it over the source tree's fixtures
 * or over files written to a TempContent beforehand. A bad root or a clash between files is
 * reported by an exception from the constructor, while a file that cannot be understood still gets
 * an entry that carries its problem.
 */
#include "engine/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "engine/core/Errors.h"
#include "engine/log/Log.h"

namespace engine::testing {
namespace {

TEST(AssetDatabaseTest, IndexesIdsTypesAndLabelsOfTheFixtures) {
    AssetDatabase database(FixturesRoot());
    const AssetEntry* game = database.Find("configs/game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->type, "TestConfig");
    EXPECT_EQ(game->labels, std::vector<std::string>{"configs"});

    const AssetEntry* sprite = database.Find("sprites/dot.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->type, "Texture");
    EXPECT_TRUE(sprite->labels.empty());

    const AssetEntry* scene = database.FindScene("Main");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->id, "scenes/Main");
    // Scenes are looked up by name here, so passing the scene's id finds nothing.
    EXPECT_EQ(database.FindScene("scenes/Main"), nullptr);
    EXPECT_EQ(database.Find("nothing"), nullptr);
}

TEST(AssetDatabaseTest, LabelsResolveSortedByIdWhateverThePaths) {
    TempContent content;
    // An explicit "id" replaces the one derived from the path, so z.json sorts first as a/first,
    // while m/x.json has none and becomes m/x.
    content.Write("z.json", R"({"id": "a/first", "type": "TestConfig", "labels": ["L"]})");
    content.Write("m/x.json", R"({"type": "TestConfig", "labels": ["L", "other"]})");
    content.Write("a.json", R"({"id": "b/second", "type": "TestConfig", "labels": ["L"]})");
    content.Write("c.json", R"({"id": "a/unlabelled", "type": "TestConfig"})");
    AssetDatabase database(content.Root());
    EXPECT_EQ(database.ResolveLabel("L"), (std::vector<std::string>{"a/first", "b/second", "m/x"}));
    EXPECT_EQ(database.ResolveLabel("other"), std::vector<std::string>{"m/x"});
    // Labels are case-sensitive, and an unknown one gives an empty list, not an error.
    EXPECT_TRUE(database.ResolveLabel("l").empty());
}

TEST(AssetDatabaseTest, DuplicatesAreAnErrorNamingBothFiles) {
    struct Case {
        const char* first;
        const char* second;
    };
    // The first pair clashes on the id although the types differ. The second pair has distinct
    // ids, one and two, and clashes on the scene name.
    const Case cases[] = {
        {R"({"id": "same", "type": "TestConfig"})", R"({"id": "same", "type": "Template"})"},
        {R"({"type": "Scene", "name": "Main"})", R"({"type": "Scene", "name": "Main"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        TempContent content;
        content.Write("one.json", c.first);
        content.Write("two.json", c.second);
        try {
            AssetDatabase database(content.Root());
            // Reached when the constructor did not throw; it records the failure and lets the next
            // case run.
            ADD_FAILURE() << "no error";
        } catch (const ArgumentError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("one.json"), std::string::npos) << message;
            EXPECT_NE(message.find("two.json"), std::string::npos) << message;
        }
    }
}

TEST(AssetDatabaseTest, UnreadableFilesAreIndexedWithTheirProblemAndAnswerNoLabel) {
    LogCapture log;
    TempContent content;
    // The labels come before the point where the JSON breaks off, yet they must not be picked up.
    content.Write("broken.json", R"({"type": "TestConfig", "labels": ["configs"], )");
    content.Write("untyped.json", R"({"labels": ["configs"]})");
    // Lies in a folder starting with a dot and is not indexed, hence a count of 2 below.
    content.Write(".hidden/skip.json", "{}");
    AssetDatabase database(content.Root());
    ASSERT_NE(database.Find("broken"), nullptr);
    EXPECT_FALSE(database.Find("broken")->indexError.empty());
    EXPECT_NE(database.Find("untyped")->indexError.find("\"type\""), std::string::npos);
    EXPECT_TRUE(database.ResolveLabel("configs").empty());
    EXPECT_EQ(database.Count(), 2u);
    EXPECT_TRUE(log.Contains("broken", LogLevel::Error));
}

TEST(AssetDatabaseTest, MissingRootIsAnError) {
    EXPECT_THROW(AssetDatabase(FixturesRoot() / "no-such-folder"), ArgumentError);
}

}  // namespace
}  // namespace engine::testing
