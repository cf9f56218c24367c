/*
 * Tests that the inverted mask draws with a changed copy of its material. The stencil comparison
 * is set on the copy, while shader and other properties come from the material assigned.
 */
#include "game/ui/views/InvertedMaskUI.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

using InvertedMaskUITest = test::WidgetTest;

TEST_F(InvertedMaskUITest, DrawsWithACopyThatPassesOnlyWhereTheStencilIsNotSet) {
    auto* image = Root("Hole")->sceneObject().AddComponent<InvertedMaskUI>();
    engine::Material* drawn = image->materialForRendering();
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_StencilComp"), 6.0f);

    engine::Material own("UI/Tinted");
    own.SetFloat("_Softness", 0.5f);
    image->SetMaterial(&own);
    drawn = image->materialForRendering();
    EXPECT_NE(drawn, &own);
    EXPECT_EQ(drawn->shader, "UI/Tinted");
    EXPECT_FLOAT_EQ(drawn->GetFloat("_Softness"), 0.5f);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_StencilComp"), 6.0f);
    // The assigned material must stay untouched, as others may draw with it too.
    EXPECT_FALSE(own.HasProperty("_StencilComp"));
}

}  // namespace
}  // namespace lawn
