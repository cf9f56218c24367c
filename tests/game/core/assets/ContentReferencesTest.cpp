// Every shipped scene, template and config fills the references its classes declare required.
// Templates are checked as the game gets them, cloned from the loaded template, so the ones that
// only spawn in play (lawn owners, effects, flying texts, indicators) are covered too.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioAssets.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// The registry is searched by the object's dynamic type, so a derived component is reported under
// its own registered name. A type the registry does not know falls back on the implementation's
// type name, and the report line is still written.
std::string TypeName(const engine::Object& object) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(typeid(object));
    return info ? info->name : typeid(object).name();
}

class ContentReferencesTest : public ::testing::Test {
protected:
    // The types and the render and audio loaders must be registered before the first load. The
    // body runs after the members are built, so the loader already exists here.
    ContentReferencesTest() {
        RegisterGameTypes();
        engine::RegisterRenderAssetLoaders(loader);
        engine::RegisterAudioAssetLoaders(loader);
    }

    // One line per empty required field of the tree's components: where, which component, which field.
    void CheckTree(const std::string& source, engine::SceneObject& object, const std::string& path) {
        // Roots are checked with an empty path, which keeps a leading slash out: a root "Canvas"
        // with a child "Icon" gives "Canvas", then "Canvas/Icon".
        const std::string here = path.empty() ? object.name : path + "/" + object.name;
        for (const auto& component : object.Components())
            for (const std::string& field : engine::FindEmptyRequiredFields(*component))
                empty.push_back(source + ": object '" + here + "': " + TypeName(*component) + "." + field);
        // Parents are checked before their children, so the report follows the tree from the top
        // down.
        for (std::size_t i = 0; i < object.ChildCount(); ++i) CheckTree(source, *object.GetChild(i), here);
    }

    engine::Engine engine;
    // Must stay above the loader, which is built from it; members are destroyed in reverse order,
    // so the loader goes first.
    engine::AssetDatabase content{test::ContentDirectory()};
    engine::AssetLoader loader{content};
    engine::Scene holder{"content check"};  // never loaded: nothing wakes
    std::vector<std::string> empty;
};

TEST_F(ContentReferencesTest, EveryShippedComponentAndConfigHasTheReferencesItRequires) {
    int scenes = 0, templates = 0, configs = 0;
    // An entry that is no scene, no template and no JSON of a registered type is passed over and
    // not counted.
    for (const engine::AssetEntry* entry : content.All()) {
        if (entry->type == "Scene") {
            engine::AsyncLoad load = loader.LoadSync(entry->id);
            auto* scene = load.ResultAs<engine::SceneAsset>();
            ASSERT_NE(scene, nullptr) << entry->id << ": " << load.Error();
            engine::Scene built(scene->sceneName());
            // The scene is built into a local one that is never loaded and ends with this
            // iteration, whereas template clones gather in the shared holder.
            scene->BuildInto(built, &loader.PersistentResolver());
            for (engine::SceneObject* root : built.Roots()) CheckTree("scene '" + entry->id + "'", *root, "");
            ++scenes;
        } else if (entry->type == "Template") {
            engine::AsyncLoad load = loader.LoadSync(entry->id);
            auto* root = load.ResultAs<engine::SceneObject>();
            ASSERT_NE(root, nullptr) << entry->id << ": " << load.Error();
            engine::SceneObject* clone = engine::Instantiate(*root, holder);
            CheckTree("template '" + entry->id + "'", *clone, "");
            ++templates;
        } else if (entry->IsJson() && engine::TypeRegistry::Instance().Find(entry->type)) {
            engine::AsyncLoad load = loader.LoadSync(entry->id);
            auto* config = load.ResultAs<engine::ScriptableObject>();
            ASSERT_NE(config, nullptr) << entry->id << ": " << load.Error();
            for (const std::string& field : engine::FindEmptyRequiredFields(*config))
                empty.push_back("config '" + entry->id + "': " + entry->type + "." + field);
            ++configs;
        }
    }
    // The counts keep the test from passing on nothing: without entries the list of empty fields
    // would be empty too. The number of scenes is exact, so shipping another scene means changing
    // it here.
    EXPECT_EQ(scenes, 2);
    EXPECT_GT(templates, 20);
    EXPECT_GT(configs, 10);
    std::string report;
    // Empty fields are collected over all the content and reported together, so one run names each
    // of them.
    for (const std::string& line : empty) report += "\n  " + line + " is empty";
    EXPECT_TRUE(empty.empty()) << empty.size() << " required references are empty:" << report;
}

}  // namespace
}  // namespace lawn
