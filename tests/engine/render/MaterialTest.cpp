/*
 * Checks who owns a material and how its properties are stored. Renderers point at a shared
 * material until one asks for its own through material(), which makes an instance that the
 * renderer then owns and frees. The property tests work on a material alone: reading by kind,
 * replacing a value, texture offsets, and writing fields out and reading them back.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RenderTestSupport.h"
#include "engine/core/Errors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/types/FieldVisitor.h"

namespace engine::testing {
namespace {

class MaterialTest : public EngineTest {
protected:
    Material shared{"Lawn/Grass"};
    void SetUp() override {
        shared.name = "Grass";
        shared.SetColor("_Color", Color::Red());
    }
    MeshRenderer* NewRenderer(const char* name) {
        auto* renderer = scene().CreateRoot(name)->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(&shared);
        return renderer;
    }
};

TEST_F(MaterialTest, InstanceIsMadeOnceAndChangesReachOnlyItsRenderer) {
    MeshRenderer* a = NewRenderer("a");
    MeshRenderer* b = NewRenderer("b");
    EXPECT_EQ(a->sharedMaterial(), &shared);
    EXPECT_FALSE(a->HasMaterialInstance());

    // The first call copies the shared material and puts the copy in its place, so later calls,
    // and sharedMaterial too, return that same instance.
    Material* instance = a->material();
    EXPECT_NE(instance, &shared);
    EXPECT_EQ(a->material(), instance);
    EXPECT_EQ(a->sharedMaterial(), instance);
    EXPECT_EQ(instance->name, "Grass (Instance)");
    EXPECT_EQ(instance->shader, "Lawn/Grass");

    instance->SetColor("_Color", Color::Blue());
    // The copy holds its own property values, so painting it blue leaves the shared one red and
    // the other renderer unaffected.
    EXPECT_TRUE(shared.color().Equals(Color::Red()));
    EXPECT_EQ(b->sharedMaterial(), &shared);
    EXPECT_FALSE(b->HasMaterialInstance());
}

TEST_F(MaterialTest, InstanceIsFreedWithItsRendererOrOnReassignment) {
    MeshRenderer* renderer = NewRenderer("a");
    // The reference tests false once its material has been destroyed, which is how the test sees
    // the instance being freed.
    Ref<Material> first(renderer->material());
    Material other("Other");
    renderer->SetSharedMaterial(renderer->material());  // its own instance: kept
    EXPECT_TRUE(first);
    // Assigning a different material ends the instance's life, while the new one is only pointed
    // at.
    renderer->SetSharedMaterial(&other);
    EXPECT_FALSE(first);
    EXPECT_EQ(renderer->sharedMaterial(), &other);

    // This instance is made from the other material. Destroying the object must free the instance
    // alone, since neither source material belongs to the renderer.
    Ref<Material> second(renderer->material());
    DestroyImmediate(&renderer->sceneObject());
    EXPECT_FALSE(second);
    EXPECT_TRUE(other.IsAlive());
    EXPECT_TRUE(shared.IsAlive());
}

TEST_F(MaterialTest, RendererWithoutMaterialGetsAnEmptyInstance) {
    auto* renderer = scene().CreateRoot("bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
    // With nothing to copy, the caller still gets a usable material rather than null.
    Material* m = renderer->material();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->PropertyNames().size(), 0u);
}

TEST(MaterialPropertiesTest, KindsDefaultsAndReplacement) {
    Material m("s");
    Texture2D texture(1, 1);
    m.SetFloat("_Glossiness", 0.25f);
    m.SetVector("_Offset", Vector4(1, 2, 3, 4));
    m.SetTexture("_MainTex", &texture);
    m.SetColor("_Color", Color(0.1f, 0.2f, 0.3f, 0.4f));

    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.25f);
    EXPECT_TRUE(m.GetColor("_Offset").Equals(Color(1, 2, 3, 4)));  // vectors read as colours
    EXPECT_EQ(m.GetTexture("_MainTex"), &texture);
    // Reading with the wrong getter does not throw or convert, whereas PropertyType below throws
    // for an unknown name.
    EXPECT_EQ(m.GetFloat("_Color"), 0.0f);  // another kind reads as the default
    EXPECT_TRUE(m.GetColor("_Missing").Equals(Color::Clear()));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_THROW(m.PropertyType("_Missing"), KeyNotFoundError);

    std::uint64_t v = m.version();
    m.SetFloat("_Offset", 2.0f);  // replaces the kind, keeps the place
    EXPECT_GT(m.version(), v);
    EXPECT_EQ(m.PropertyType("_Offset"), MaterialPropertyType::Float);
    // Names keep the order in which they were first set, even for a property whose kind has
    // changed.
    EXPECT_EQ(m.PropertyNames(), (std::vector<std::string>{"_Glossiness", "_Offset", "_MainTex", "_Color"}));
}

TEST(MaterialPropertiesTest, TextureOffsetKeepsTheScale) {
    Material m("s");
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0, 0));
    m.SetTextureOffset("_MainTex", Vector2(0.5f, -2.0f));
    // The texture's name plus _ST holds scale in x and y and offset in z and w. Setting an offset
    // with no such vector yet has to fill in a scale of 1, or the texture would collapse.
    EXPECT_EQ(m.GetVector("_MainTex_ST"), Vector4(1, 1, 0.5f, -2.0f));
    m.SetVector("_MainTex_ST", Vector4(2, 3, 0, 0));
    m.SetTextureOffset("_MainTex", Vector2(4, 5));
    // Only z and w change: scale (2, 3) stays and offset (0, 0) becomes (4, 5).
    EXPECT_EQ(m.GetVector("_MainTex_ST"), Vector4(2, 3, 4, 5));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(4, 5));
}

TEST(MaterialPropertiesTest, FieldsRoundTrip) {
    Material m("Lawn/Grass");
    m.SetColor("_Color", Color(0.5f, 0.25f, 1.0f, 1.0f));
    m.SetColor("_GroundColor", Color::Green());
    m.SetFloat("_Cutoff", 0.75f);
    m.SetVector("_Wind", Vector4(1, 0, 0, 2));

    // Writer and reader go through the same VisitFields, so a field it leaves out would be lost
    // from the copy.
    nlohmann::json data;
    auto writer = FieldVisitor::Writer(data, "material");
    m.VisitFields(writer);
    Material copy;
    auto reader = FieldVisitor::Reader(data, "material");
    copy.VisitFields(reader);

    EXPECT_EQ(copy.shader, "Lawn/Grass");
    EXPECT_TRUE(copy.GetColor("_Color").Equals(Color(0.5f, 0.25f, 1.0f, 1.0f)));
    EXPECT_TRUE(copy.GetColor("_GroundColor").Equals(Color::Green()));
    EXPECT_EQ(copy.GetFloat("_Cutoff"), 0.75f);
    // Colours and vectors both hold four numbers, so the kind itself has to survive the trip.
    EXPECT_EQ(copy.PropertyType("_Wind"), MaterialPropertyType::Vector);
}

}  // namespace
}  // namespace engine::testing
