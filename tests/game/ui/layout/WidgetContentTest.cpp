// The widget item templates of the game's content, spawned by the widgets that use them.
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/Price.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/ui/layout/AdaptivePriceView.h"
#include "game/ui/layout/AdaptivePriceViewItem.h"
#include "game/ui/results/CollectableProgressBar.h"
#include "game/ui/results/CollectableProgressBarItem.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

class WidgetContentTest : public ::testing::Test {
protected:
    WidgetContentTest() {
        scene = &world.CreateActiveScene("Initial");
        hierarchy = test::BuildServicesHierarchy(*scene);
        // The locator is initialised before it is asked for the configs, and the configs are
        // loaded here so that they are ready before a test fills a price view.
        hierarchy.locator->Initialize(hierarchy.machine);
        configs = hierarchy.locator->GetService<IConfigsProvider>();
        configs->LoadConfigsNow();
    }
    engine::SceneObject* Template(const std::string& id) {
        engine::AsyncLoad load = engine::Assets::RequireLoader().LoadSync(id);
        // This is an EXPECT because the ASSERT macros need a function returning void; after a
        // failed load the test therefore runs on and still asks for the result.
        EXPECT_TRUE(load.Succeeded()) << load.Error();
        return load.ResultAs<engine::SceneObject>();
    }
    engine::RectTransform* Panel(const std::string& name) {
        return &engine::RectTransform::Ensure(*scene->CreateRoot(name));
    }

    // A price view on a panel of its own, spawning the given item template.
    AdaptivePriceView* PriceView(const std::string& itemTemplate) {
        engine::RectTransform* panel = Panel("Price");
        auto* view = panel->sceneObject().AddComponent<AdaptivePriceView>();
        view->itemTemplate = Template(itemTemplate);
        view->content = panel;
        test::InjectInto(*view, configs);
        return view;
    }

    test::TestWorld world;
    engine::Scene* scene = nullptr;
    test::ServicesHierarchy hierarchy;
    IConfigsProvider* configs = nullptr;
};

TEST_F(WidgetContentTest, APriceItemShowsTheCurrencyIconAndSpansItsRefittedAmount) {
    AdaptivePriceView* view = PriceView("templates/ui/AdaptivePriceViewItem");
    view->Fill(Price{Currency(CurrencyId::Bills, 1500), Currency(CurrencyId::Gems, 120000)});
    ASSERT_EQ(view->Items().size(), 2u);
    for (AdaptivePriceViewItem* item : view->Items()) {
        // These are ASSERTs because the lines below and after the loop go through the icon
        // pointer.
        ASSERT_NE(item->icon, nullptr);
        ASSERT_NE(item->icon->sprite(), nullptr);
        engine::RectTransform* text = item->text->rectTransform();
        // The item has to end where its text ends: its width is the text's offset plus the text's
        // width. A text 60 wide at offset 40 would need an item 100 wide.
        float itemWidth = engine::RectTransform::Of(item->sceneObject())->sizeDelta().x;
        EXPECT_NEAR(itemWidth, text->anchoredPosition().x + text->sizeDelta().x, 1e-3f);
    }
    // Items keep the order of the price, so index 1 is the Gems entry, and its 120000 is shortened
    // to 120K.
    EXPECT_EQ(view->Items()[1]->text->text(), "120K");
    EXPECT_NE(view->Items()[0]->icon->sprite(), view->Items()[1]->icon->sprite());
}

TEST_F(WidgetContentTest, APriceTextItemShowsTheCurrencyOnceInItsText) {
    AdaptivePriceView* view = PriceView("templates/ui/AdaptivePriceViewTextItem");
    view->FillNoIcon(Price{Currency(CurrencyId::Bills, 1500)});
    ASSERT_EQ(view->Items().size(), 1u);
    const AdaptivePriceViewItem& item = *view->Items()[0];
    // The text template has no icon and no image below it; the currency appears as the sprite tag
    // in front of the amount, and 1500 is written out in full.
    EXPECT_EQ(item.icon, nullptr);
    EXPECT_TRUE(item.sceneObject().GetComponentsInChildren<engine::Image>().empty());
    EXPECT_EQ(item.text->text(), "<sprite=0>1500");
}

TEST_F(WidgetContentTest, AStarItemShowsItsIconOnlyWhenCollected) {
    engine::RectTransform* panel = Panel("Stars");
    auto* bar = panel->sceneObject().AddComponent<CollectableProgressBar>();
    bar->itemTemplate = Template("templates/ui/CollectableProgressBarItem");
    bar->CreateItems();
    bar->UpdateItems(2);
    ASSERT_EQ(bar->Items().size(), 5u);
    // With two collected, indices 0 and 1 count as filled, so index 1 is the last icon shown and
    // index 2 the first one hidden. The hidden one still has its sprite: the state lies in the
    // active flag of the icon's object.
    EXPECT_TRUE(bar->Items()[1]->icon->sceneObject().activeSelf());
    EXPECT_FALSE(bar->Items()[2]->icon->sceneObject().activeSelf());
    EXPECT_NE(bar->Items()[2]->icon->sprite(), nullptr);
}

}  // namespace
}  // namespace lawn
