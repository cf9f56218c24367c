/*
 * Builds a row of icons from a template and checks how UpdateItems spreads an amount over them,
 * which tier's sprite they carry and which icon pops.
 */
#include "game/ui/results/CollectableProgressBar.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/results/CollectableProgressBarItem.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

class CollectableProgressBarTest : public test::WidgetTest {
protected:
    CollectableProgressBarTest() {
        // The template lives in a scene of its own, so it does not count among the bar's children.
        engine::SceneObject* star = holder.CreateRoot("Star");
        engine::RectTransform::Ensure(*star);
        auto* item = star->AddComponent<CollectableProgressBarItem>();
        engine::SceneObject* icon = star->CreateChild("Icon");
        engine::RectTransform::Ensure(*icon);
        item->icon = icon->AddComponent<engine::Image>();

        engine::RectTransform* rect = Root("Stars");
        Child(*rect, "Leftover");
        bar = rect->sceneObject().AddComponent<CollectableProgressBar>();
        bar->itemTemplate = star;
        bar->sprites = {&bronze, &silver};
        // The template and the sprites have to be set before this call, which makes the items from
        // them.
        bar->CreateItems();
    }
    // Counts active icon objects, because an item that is not collected stays in Items() and
    // merely hides its icon.
    int Shown() const {
        int shown = 0;
        for (CollectableProgressBarItem* item : bar->Items()) shown += item->icon->sceneObject().activeSelf() ? 1 : 0;
        return shown;
    }

    engine::Scene holder{"templates"};
    engine::Sprite bronze, silver;
    CollectableProgressBar* bar = nullptr;
};

TEST_F(CollectableProgressBarTest, CreatesEmptyItemsInPlaceOfEveryChild) {
    ASSERT_EQ(bar->Items().size(), 5u);
    EXPECT_EQ(Shown(), 0);
    // Leftover was a child before CreateItems; after one frame it is gone, leaving five children
    // and not six.
    Frame();
    EXPECT_EQ(bar->sceneObject().ChildCount(), 5u);
}

TEST_F(CollectableProgressBarTest, AmountsPastTheMaximumWrapAroundWithTheNextTiersSprite) {
    // 7 is a full round of five plus 2, so the first two icons move on to the second sprite and
    // the other three keep the first.
    bar->UpdateItems(7);
    EXPECT_EQ(Shown(), 5);
    const auto& items = bar->Items();
    EXPECT_EQ(items[0]->icon->sprite(), &silver);
    EXPECT_EQ(items[1]->icon->sprite(), &silver);
    EXPECT_EQ(items[2]->icon->sprite(), &bronze);
    EXPECT_EQ(bar->CollectedItems().size(), 5u);

    // The red tint shows that UpdateItems also resets the colour to white, even on an item that
    // the amount of 3 leaves hidden.
    items[4]->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    bar->UpdateItems(3);
    EXPECT_EQ(Shown(), 3);
    EXPECT_TRUE(items[4]->icon->color().Equals(engine::Color::White()));

    bar->UpdateItems(12);  // a third round keeps the last sprite there is
    EXPECT_EQ(items[0]->icon->sprite(), &silver);
}

TEST_F(CollectableProgressBarTest, ThePopupOfTheLastCollectedItemSwellsAndSettles) {
    bar->UpdateItems(2);
    bar->PopupLastCollected();
    engine::Transform& popped = bar->Items()[1]->transform();
    RunFor(0.15);
    EXPECT_GT(popped.localScale().x, 1.2f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(popped.localScale().x, 1.0f);
}

}  // namespace
}  // namespace lawn
