// Content files the loader cannot walk safely: so deeply nested that building them would run out
// of stack. They are refused as unreadable, with the reason, like any other broken file.
#include <gtest/gtest.h>

#include <string>

#include "AssetTestSupport.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/log/Log.h"

namespace engine::testing {
namespace {

std::string NestedTemplate(int depth) {
    std::string tree;
    for (int i = 0; i < depth; ++i) tree += R"({"name": "Level", "children": [)";
    tree += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) tree += "]}";
    return R"({"type": "Template", "root": )" + tree + "}";
}

TEST(ContentBoundsTest, ATemplateNestedBeyondTheLimitIsRefusedAndOneWithinItLoads) {
    RegisterTestTypes();
    TempContent content;
    content.Write("deep.json", NestedTemplate(40000));
    content.Write("shallow.json", NestedTemplate(40));
    LogCapture log;
    AssetDatabase database(content.Root());
    AssetLoader loader(database);
    AsyncLoad deep = loader.LoadSync("deep");
    EXPECT_FALSE(deep.Succeeded());
    EXPECT_NE(deep.Error().find("nested more than 128"), std::string::npos) << deep.Error();
    EXPECT_TRUE(loader.LoadSync("shallow").Succeeded());
}

}  // namespace
}  // namespace engine::testing
