/*
 * Checks how nested canvas groups combine alpha, interaction and raycast blocking down a
 * hierarchy. The fixture puts a group on the top and bottom of a three-level chain and leaves the
 * middle object plain, so a lookup from the inner group has to walk past an object without one.
 * The tests change the two groups and read the combined result through the inner group or through
 * static functions that take a scene object.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

class CanvasGroupTest : public ::testing::Test {
protected:
    CanvasGroupTest() {
        auto& scene = engine.sceneManager().LoadScene("ui");
        auto* root = scene.CreateRoot("panel");
        outer = root->AddComponent<CanvasGroup>();
        auto* middle = root->CreateChild("plain");
        inner = middle->CreateChild("button")->AddComponent<CanvasGroup>();
    }

    Engine engine;
    CanvasGroup* outer = nullptr;
    CanvasGroup* inner = nullptr;
};

TEST_F(CanvasGroupTest, NestedGroupsMultiplyAndAnyGroupCanSwitchInputOff) {
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(inner->EffectiveAlpha(), 0.25f);

    // Interaction and raycast blocking are separate flags: switching the first off leaves the
    // second on.
    outer->interactable = false;
    EXPECT_FALSE(inner->IsInteractableInHierarchy());
    EXPECT_TRUE(inner->BlocksRaycastsInHierarchy());
    outer->blocksRaycasts = false;
    EXPECT_FALSE(inner->BlocksRaycastsInHierarchy());
}

TEST_F(CanvasGroupTest, IgnoringParentsCutsTheChain) {
    outer->SetAlpha(0.0f);
    outer->interactable = false;
    inner->ignoreParentGroups = true;
    // The inner alpha was never changed, so 1 rather than 0 shows that the outer alpha is left
    // out.
    EXPECT_FLOAT_EQ(inner->EffectiveAlpha(), 1.0f);
    EXPECT_TRUE(inner->IsInteractableInHierarchy());
}

TEST_F(CanvasGroupTest, ObjectsBelowGroupsInheritThemAndDisabledGroupsDoNotCount) {
    SceneObject& leaf = *inner->sceneObject().CreateChild("label");
    SceneObject& outside = *engine.sceneManager().GetActiveScene().CreateRoot("outside");
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.4f);
    inner->blocksRaycasts = false;
    // 0.5 * 0.4 = 0.2, though the leaf has no group itself.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(leaf), 0.2f);
    EXPECT_FALSE(CanvasGroup::GroupsBlockRaycasts(leaf));
    EXPECT_TRUE(CanvasGroup::GroupsAllowInteraction(leaf));
    // With no group above it, an object gets the neutral values: alpha 1 and raycasts blocked.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(outside), 1.0f);
    EXPECT_TRUE(CanvasGroup::GroupsBlockRaycasts(outside));

    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::GroupsBlockRaycasts(leaf));
    outer->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(leaf), 1.0f);
}

TEST_F(CanvasGroupTest, AlphaStaysWithinZeroAndOne) {
    outer->SetAlpha(2.0f);
    EXPECT_EQ(outer->alpha(), 1.0f);
    outer->SetAlpha(-0.5f);
    EXPECT_EQ(outer->alpha(), 0.0f);
    outer->SetAlpha(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(outer->alpha(), 0.0f);
}

}  // namespace
}  // namespace engine
