// Render kinds carried by data: textures, materials, meshes and sprites as assets, and
// components of a template pointing at them.
#include "engine/render/RenderAssets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RenderTestSupport.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Instantiate.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"

namespace engine::testing {
namespace {

// Two rows of two, bottom row first, so index 3 is pixel (1, 1). All four differ, alpha included,
// so a flipped row or a changed alpha shows up.
const Color32 kLeaf[] = {{10, 200, 30, 255}, {0, 0, 0, 0}, {255, 255, 255, 255}, {1, 2, 3, 4}};

// Writes a small content folder for each test and sets up a loader over it. The files refer to one
// another: the template to mesh, material and sprite, and the last two to the same image.
class RenderAssetsTest : public EngineTest {
protected:
    TempDir content;
    void SetUp() override {
        // Type names in the files, such as Sprite or MeshFilter, are looked up in the registry, so
        // the types have to be registered before anything loads.
        RegisterRenderTypes();
        // Encoded bottom row first to match the order of the array, so the loaded texture can be
        // compared with it index by index.
        auto png = EncodePng(2, 2, kLeaf, engine::RowOrder::BottomFirst);
        content.Write("sprites/leaf.png", std::string(png.begin(), png.end()));
        content.Write("sprites/broken.png", "not an image");
        // No rectangle is given, so the sprite falls back to the whole image; at 2 pixels per
        // unit, the 2 by 2 image is one unit wide and high.
        content.Write("sprites/leaf.json", R"({"type": "Sprite", "data": {"texture": {"$asset": "sprites/leaf.png"},
            "pivot": [0.5, 0], "pixelsPerUnit": 2}})");
        content.Write("materials/grass.json", R"({"type": "Material", "data": {"shader": "Lawn/Grass",
            "colors": [{"name": "_Color", "value": [0, 1, 0, 1]}],
            "textures": [{"name": "_MainTex", "value": {"$asset": "sprites/leaf.png"}}]}})");
        content.Write("meshes/plane.json", R"({"type": "Mesh", "data": {
            "vertices": [[-5, 0, -5], [5, 0, -5], [5, 0, 5], [-5, 0, 5]], "triangles": [0, 2, 1, 0, 3, 2]}})");
        // One vertex but indices up to 2, so loading has to fail.
        content.Write("meshes/bad.json", R"({"type": "Mesh", "data": {"vertices": [[0, 0, 0]], "triangles": [0, 1, 2]}})");
        // References here leave off the .json ending, while the image references above carry
        // theirs; both forms have to resolve.
        content.Write("templates/Grass.json", R"({"type": "Template", "root": {"name": "Grass", "components": [
            {"type": "MeshFilter", "fields": {"mesh": {"$asset": "meshes/plane"}}},
            {"type": "MeshRenderer", "fields": {"material": {"$asset": "materials/grass"}, "sortingOrder": 2}},
            {"type": "Paint.PaintableTexture", "fields": {"textureWidth": 64, "textureHeight": 32, "texturePropertyName": "_MaskTex"}},
            {"type": "SpriteRenderer", "fields": {"sprite": {"$asset": "sprites/leaf"}, "color": [1, 0, 0, 1]}}]}})");
        database = std::make_unique<AssetDatabase>(content.Path());
        loader = std::make_unique<AssetLoader>(*database);
        // Adds the render kinds to this loader; done here so that each test can load images and
        // meshes straight away.
        RegisterRenderAssetLoaders(*loader);
    }
    // Declared before the loader, so it is destroyed after it; the loader is built on a reference
    // to this database.
    std::unique_ptr<AssetDatabase> database;
    std::unique_ptr<AssetLoader> loader;
};

TEST_F(RenderAssetsTest, EveryKindIsCreatedByNameAndItsFieldsRoundTrip) {
    auto& registry = TypeRegistry::Instance();
    for (const char* kind : {"MeshFilter", "MeshRenderer", "SpriteRenderer", "LineRenderer", "TrailRenderer", "ParticleSystem",
                             "ParticleSystemRenderer", "Camera", "Paint.PaintableTexture", "Paint.DecalBrush"}) {
        SCOPED_TRACE(kind);
        // Created by name alone, as a template would do it, so a kind missing from the registry
        // shows up here.
        auto original = registry.Create<Component>(kind);
        nlohmann::json data;
        auto writer = FieldVisitor::Writer(data, kind);
        original->VisitFields(writer);
        auto copy = registry.Create<Component>(kind);
        auto reader = FieldVisitor::Reader(data, kind);
        // Checks only that the reader accepts what the writer produced; the values themselves are
        // not compared.
        EXPECT_NO_THROW(copy->VisitFields(reader));
    }
    // These kinds are assets rather than components, so they are created through the other base
    // class.
    for (const char* kind : {"Material", "Mesh", "Sprite", "ComputeProgram"}) EXPECT_NE(registry.Create<ScriptableObject>(kind), nullptr) << kind;
}

TEST_F(RenderAssetsTest, ImagesLoadAsTexturesAndBadOnesFail) {
    AsyncLoad leaf = loader->LoadSync("sprites/leaf.png");
    auto* texture = leaf.ResultAs<Texture2D>();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    // Covers row order and all four channels, including the pixels that are fully or nearly
    // transparent.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texture->GetPixels32()[static_cast<std::size_t>(i)], kLeaf[i]);
    EXPECT_FALSE(loader->LoadSync("sprites/broken.png").Succeeded());
    // The file is found without its ending, and fails on its indices, not on its name.
    EXPECT_FALSE(loader->LoadSync("meshes/bad").Succeeded());
}

TEST_F(RenderAssetsTest, TemplateComponentsPointAtTheirAssets) {
    AsyncLoad load = loader->LoadSync("templates/Grass");
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    auto* root = load.ResultAs<SceneObject>();
    auto* renderer = root->GetComponent<MeshRenderer>();
    Material* material = renderer->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader, "Lawn/Grass");
    EXPECT_EQ(renderer->sortingOrder, 2);
    Texture* leaf = material->mainTexture();
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->GetPixel(1, 1), kLeaf[3]);
    // The plane's corners run from -5 to 5, hence a width of 10.
    EXPECT_EQ(root->GetComponent<MeshFilter>()->sharedMesh()->bounds().Size().x, 10.0f);
    Sprite* sprite = root->GetComponent<SpriteRenderer>()->sprite();
    ASSERT_NE(sprite, nullptr);
    // Material and sprite name the same image, and both must end up with one and the same texture
    // object rather than a copy each.
    EXPECT_EQ(sprite->texture(), leaf);
    EXPECT_EQ(sprite->rect().width, 2.0f);  // no rect given: the whole texture
    // Two pixels at 2 pixels per unit.
    EXPECT_EQ(sprite->bounds().Size().y, 1.0f);

    // A live copy paints on its own texture through its own material instance.
    SceneObject* grass = Instantiate(*root);
    auto* paintable = grass->GetComponent<PaintableTexture>();
    RenderTexture* mask = paintable->texture();
    EXPECT_EQ(mask->width(), 64);
    EXPECT_EQ(mask->height(), 32);
    auto* copyRenderer = grass->GetComponent<MeshRenderer>();
    EXPECT_TRUE(copyRenderer->HasMaterialInstance());
    // The mask goes in under the property name given in the template's fields, on the copy's
    // material instance.
    EXPECT_EQ(copyRenderer->sharedMaterial()->GetTexture("_MaskTex"), mask);
    // The loaded material stays untouched; if the mask landed here, every object using this asset
    // would show the same paint.
    EXPECT_FALSE(material->HasProperty("_MaskTex"));
}

}  // namespace
}  // namespace engine::testing
