/*
 * Checks which graphics are collected for drawing, in what order, and with what clipping and
 * colour. Two overlay canvases are filled with a mix of visible, masked and transparent graphics,
 * and the resulting items are compared by name and then by mesh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIRenderList.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

class UIRenderListTest : public uitest::UITest {};

std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.graphic->sceneObject().name);
    return names;
}

TEST_F(UIRenderListTest, CanvasesDrawBackToFrontWithGroupAlphaAndClipping) {
    // The front canvas is made first but has the higher order, so order of creation alone would
    // give the wrong list.
    Canvas* front = MakeOverlayCanvas("front", 1);
    Canvas* back = MakeOverlayCanvas("back", 0);
    RectTransform* over = MakeRect(RectOf(*front), "over");
    over->sceneObject().AddComponent<Image>()->SetColor(Color(1, 0, 0, 1));
    // Group alpha multiplies into the vertex colours: 1 * 0.5.
    over->sceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);

    RectTransform* window = MakeRect(RectOf(*back), "window", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}});
    window->sceneObject().AddComponent<Image>();
    // The window's own image is left out of the list, but its rect still clips what is inside.
    window->sceneObject().AddComponent<Mask>()->showMaskGraphic = false;
    RectTransform* inside = MakeRect(*window, "inside");
    inside->sceneObject().AddComponent<Label>()->SetText("Hi");
    RectTransform* hidden = MakeRect(*window, "hidden");
    // A graphic with zero alpha is not collected.
    hidden->sceneObject().AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));

    auto items = CollectUIDrawItems();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"inside", "over"}));
    const UIDrawItem& text = items[0];
    EXPECT_TRUE(text.clipped);
    EXPECT_TRUE(text.clipRect == Rect(10, 20, 100, 50));
    EXPECT_EQ(text.mesh.glyphs.size(), 2u);
    const UIDrawItem& red = items[1];
    EXPECT_FALSE(red.clipped);
    EXPECT_TRUE(red.mesh.vertices[0].color.Equals(Color(1, 0, 0, 0.5f)));
    // Overlay positions are screen pixels: a 100 x 100 square about the middle of the screen.
    EXPECT_TRUE(red.mesh.vertices[0].position.Equals({350, 250, 0}));
}

}  // namespace
}  // namespace engine
