/*
 * Checks UI components at the two ends of their life: creation by registered name and by cloning,
 * and tweens that write to them until they are destroyed. The first test fills an object tree with
 * values, clones it and reads the values from the clone. The second runs the engine for part of a
 * tween, destroys the target and lets time go on.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

class UITypesTest : public uitest::UITest {};

TEST_F(UITypesTest, ComponentsAreCreatedByNameAndClonedWithTheirFields) {
    for (const char* name :
         {"RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "GraphicRaycaster", "EventSystem", "Image",
          "RawImage", "Label", "Mask", "RectMask2D", "Button", "ScrollRect", "LayoutElement", "ContentSizeFitter",
          "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup"})
        EXPECT_NE(TypeRegistry::Instance().Create(name), nullptr) << name;

    RectTransform* root = MakeRoot("popup");
    auto* column = root->sceneObject().AddComponent<VerticalLayoutGroup>();
    // The four sides differ, so a clone that mixed them up would show: bottom must come back as 4.
    column->padding = RectOffset{1, 2, 3, 4};
    column->spacing = 6.0f;
    column->childAlignment = TextAnchor::LowerRight;
    RectTransform* content = MakeRect(*root, "content");
    auto* image = content->sceneObject().AddComponent<Image>();
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Vertical;
    image->SetFillAmount(0.25f);
    image->SetColor(Color(0.5f, 0.25f, 1, 1));
    auto* label = content->sceneObject().AddComponent<Label>();
    label->SetText("<color=red>Hi</color>");
    label->SetFontSize(31.0f);
    label->margin = Vector4(1, 2, 3, 4);
    auto* scroll = root->sceneObject().AddComponent<ScrollRect>();
    // The scroll view on the root refers to a child of the same tree. A plain copy of this pointer
    // would leave the clone scrolling the original's content.
    scroll->SetContent(content);
    auto* button = content->sceneObject().AddComponent<Button>();
    button->colors.pressedColor = Color(0, 0, 1, 1);

    SceneObject* copy = Instantiate(root->sceneObject(), nullptr, false);
    auto* copiedColumn = copy->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(copiedColumn->padding.bottom, 4);
    EXPECT_EQ(copiedColumn->spacing, 6.0f);
    EXPECT_EQ(copiedColumn->childAlignment, TextAnchor::LowerRight);
    // "content" is the root's single child, so the clone's counterpart is child 0.
    SceneObject* copiedContent = copy->GetChild(0);
    auto* copiedImage = copiedContent->GetComponent<Image>();
    EXPECT_EQ(copiedImage->fillMethod, Image::FillMethod::Vertical);
    EXPECT_EQ(copiedImage->fillAmount(), 0.25f);
    EXPECT_TRUE(copiedImage->color().Equals(Color(0.5f, 0.25f, 1, 1)));
    auto* copiedLabel = copiedContent->GetComponent<Label>();
    EXPECT_EQ(copiedLabel->text(), "<color=red>Hi</color>");
    EXPECT_EQ(copiedLabel->fontSize(), 31.0f);
    EXPECT_TRUE(Vector4(copiedLabel->margin) == Vector4(1, 2, 3, 4));
    // References inside the tree point at the copy's own objects.
    EXPECT_EQ(copy->GetComponent<ScrollRect>()->content(), RectTransform::Of(*copiedContent));
    EXPECT_TRUE(copiedContent->GetComponent<Button>()->colors.pressedColor.Equals(Color(0, 0, 1, 1)));
}

TEST_F(UITypesTest, UITweensMoveTheirValuesAndDieWithTheirTarget) {
    RectTransform* rect = MakeRoot("moving");
    auto* image = rect->sceneObject().AddComponent<Image>();
    TweenAnchorPos(*rect, {100, 50}, 1.0f).SetEase(Ease::Linear);
    TweenFade(*image, 0.0f, 1.0f).SetEase(Ease::Linear);
    // Two steps of 0.25 s reach the middle of both linear one-second tweens: x goes from 0 to 50
    // of 100, alpha from 1 to 0.5. Red stays at 1 because a fade changes alpha alone.
    engine.RunFor(0.5, 0.25);
    EXPECT_NEAR(rect->anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-3f);
    EXPECT_EQ(image->color().r, 1.0f);
    // Both tweens still have half a second to go here, and the next run lasts past their end. It
    // has no expectation of its own: the test passes if the run completes without touching the
    // destroyed components.
    DestroyImmediate(&rect->sceneObject());
    engine.RunFor(1.0, 0.25);  // nothing left to write to
}

}  // namespace
}  // namespace engine
