/*
 * Checks that the show/hide kinds can be made by name through the type registry and that a cloned
 * fader is complete and independent. The fixture registers the render and show/hide types first,
 * since both lookups by name and the sprites used in the clone test belong to them.
 */
#include "game/ui/showhide/ShowHideTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/showhide/SpriteRenderersFader.h"
#include "tests/game/ui/showhide/ShowHideTestSupport.h"

namespace lawn {
namespace {

class ShowHideTypesTest : public testing::ShowHideFixture {
protected:
    // Runs anew for each test while the registry is one shared instance, so both registrations
    // have to bear being repeated.
    ShowHideTypesTest() {
        engine::RegisterRenderTypes();
        RegisterShowHideTypes();
    }
};

TEST_F(ShowHideTypesTest, EveryKindIsMadeByNameAsAShowerHider) {
    auto& types = engine::TypeRegistry::Instance();
    for (std::string name : {"CanvasGroupFader", "GameObjectShower", "ImageFader", "RendererFader", "SpriteRendererFader",
                             "SpriteRenderersFader"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(types.Create<ShowerHider>(name), nullptr);
        EXPECT_EQ(types.BaseOf(*types.Find(name))->name, "ShowerHider");
    }
    // The base is known to the registry as a parent type, yet asking for an instance of it is an
    // error.
    EXPECT_THROW(types.Create("ShowerHider"), engine::InvalidOperationError);
}

TEST_F(ShowHideTypesTest, AClonedFaderKeepsItsSettingsAndFadesItsOwnRenderers) {
    auto* original = Root("Template", false);
    auto* fader = original->AddComponent<SpriteRenderersFader>();
    fader->hideOnAwake = true;
    fader->showAlwaysFromZero = true;
    fader->defaultDuration = 0.5f;
    for (int i = 0; i < 2; ++i)
        fader->spriteRenderers.emplace_back(original->CreateChild("Sprite")->AddComponent<engine::SpriteRenderer>());

    // The template is inactive, so its settings are copied before any hide on awake could run on
    // it.
    auto* clone = engine::Instantiate(*fader);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->hideOnAwake);
    EXPECT_TRUE(clone->showAlwaysFromZero);
    EXPECT_FLOAT_EQ(clone->Duration(), 0.5f);
    ASSERT_EQ(clone->spriteRenderers.size(), 2u);
    // References to the template's children must come out as references to the clone's children,
    // index by index; otherwise the clone would fade the template's sprites.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(clone->spriteRenderers[i].Get(), clone->sceneObject().GetChild(i)->GetComponent<engine::SpriteRenderer>());
}

}  // namespace
}  // namespace lawn
