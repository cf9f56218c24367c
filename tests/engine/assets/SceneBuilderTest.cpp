/*
 * Runs scene loads through a builder that creates scenes from asset data, once with the fixture
 * files and once with content written by the test. Each test first calls Install to connect the
 * engine's scene manager to a loader, then starts asynchronous loads and runs frames until they
 * finish. Results are read from the operation, the active scene, the log and the journal of
 * lifecycle calls.
 */
#include "engine/assets/SceneBuilder.h"

#include <gtest/gtest.h>

#include <optional>

#include "AssetTestSupport.h"
#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

class SceneBuilderTest : public ::testing::Test {
protected:
    SceneBuilderTest() {
        RegisterTestTypes();
        Journal().clear();
    }
    // The installed builder works with the loader, which is destroyed before the engine because it
    // is declared later. Clearing the builder here, before any member goes, keeps the engine from
    // holding one whose loader is gone.
    ~SceneBuilderTest() override { engine.sceneManager().SetSceneBuilder({}); }

    // The database has to be created first, since the loader is built from it.
    void Install(const std::filesystem::path& root) {
        database.emplace(root);
        loader.emplace(*database);
        InstallSceneBuilder(engine.sceneManager(), *loader);
    }

    LogCapture log;
    Engine engine;
    std::optional<AssetDatabase> database;
    std::optional<AssetLoader> loader;
};

TEST_F(SceneBuilderTest, SceneIsBuiltFromItsDataAndWakesInHierarchyOrder) {
    Install(FixturesRoot());
    auto operation = engine.sceneManager().LoadSceneAsync("Main");
    engine.RunFrames(2);
    ASSERT_TRUE(operation->isDone);
    ASSERT_FALSE(operation->failed);
    Scene& main = engine.sceneManager().GetActiveScene();
    EXPECT_EQ(main.name, "Main");
    std::vector<std::string> roots;
    for (auto* root : main.Roots()) roots.push_back(root->name);
    EXPECT_EQ(roots, (std::vector<std::string>{"Bootstrap", "City", "Hidden"}));
    EXPECT_FALSE(main.FindRoot("Hidden")->activeSelf());
    // A reference across roots is resolved before any Awake; a disabled component wakes without
    // being enabled; the inactive root gets nothing.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"boot.Awake->City", "boot.OnEnable", "bootOff.Awake",
                                                   "services.Awake", "services.OnEnable", "city.Awake",
                                                   "city.OnEnable"}));
    // The scene asset is needed only while building; once the scene stands, no reference to it
    // remains.
    EXPECT_EQ(loader->ReferenceCount("scenes/Main"), 0);
}

TEST_F(SceneBuilderTest, UnknownOrBrokenScenesFailTheLoadAndSayWhy) {
    TempContent content;
    // Root A is valid and only B holds the unresolvable reference, yet the load fails as a whole
    // and wakes nothing.
    content.Write("scenes/Bad.json", R"({"type": "Scene", "name": "Bad",
        "roots": [{"name": "A"}, {"name": "B", "components": [{"type": "TestRecorder",
                   "fields": {"target": {"$ref": "nowhere"}}}]}]})");
    Install(content.Root());
    Scene& before = engine.sceneManager().GetActiveScene();

    auto unknown = engine.sceneManager().LoadSceneAsync("Nowhere");
    auto bad = engine.sceneManager().LoadSceneAsync("Bad");
    engine.RunFrames(2);
    EXPECT_TRUE(unknown->failed);
    EXPECT_TRUE(bad->failed);
    // Compares addresses, so the very same scene must still be active after both failures.
    EXPECT_EQ(&engine.sceneManager().GetActiveScene(), &before);
    EXPECT_TRUE(log.Contains("no scene asset is named 'Nowhere'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("field 'target': no object with local id \"nowhere\"", LogLevel::Error));
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace engine::testing
