/*
 * Checks the row that shows a price, or a list of strings, as one item per entry, each cloned from
 * a template. The fixture builds that template in a scene of its own, injects the currency configs
 * and points the view at an empty content object. Each test then fills the view and reads the
 * items back through Items(), looking at their texts, icons, sizes and colours. Items belong to
 * the latest fill, since filling first clears the content.
 */
#include "game/ui/layout/AdaptivePriceView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/currencies/Price.h"
#include "game/ui/layout/AdaptivePriceViewItem.h"
#include "game/ui/layout/FitToChildrenSize.h"
#include "game/ui/layout/FitToTextSize.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

class AdaptivePriceViewTest : public test::WidgetTest {
protected:
    AdaptivePriceViewTest() {
        // Only Bills gets a config entry and an icon; Experience is left without one on purpose,
        // to show that a missing entry gives an item with no sprite.
        configs.currencies.Configs.Add(CurrencyId::Bills, CurrencyConfig{});
        configs.currencies.Configs.Get(CurrencyId::Bills).Icon = &billsIcon;
        BuildTemplate();
        engine::RectTransform* rect = Root("Price", {300.0f, 60.0f});
        content = Child(*rect, "Content");
        view = rect->sceneObject().AddComponent<AdaptivePriceView>();
        view->itemTemplate = templateRoot;
        view->content = content;
        test::InjectInto(*view, static_cast<IConfigsProvider*>(&configs));
    }

    // An icon and a label under a root that fits them, kept out of the loaded scene.
    void BuildTemplate() {
        templateRoot = holder.CreateRoot("PriceItem");
        engine::RectTransform& rect = engine::RectTransform::Ensure(*templateRoot);
        auto* item = templateRoot->AddComponent<AdaptivePriceViewItem>();
        templateRoot->AddComponent<FitToChildrenSize>();
        engine::SceneObject* icon = templateRoot->CreateChild("Icon");
        engine::RectTransform::Ensure(*icon).SetSizeDelta({30.0f, 30.0f});
        item->icon = icon->AddComponent<engine::Image>();
        engine::SceneObject* text = templateRoot->CreateChild("Text");
        // Far larger than any text used here, so a label narrower than 400 proves that
        // FitToTextSize has run on the clone.
        engine::RectTransform::Ensure(*text).SetSizeDelta({400.0f, 100.0f});
        item->text = text->AddComponent<engine::Label>();
        // Without wrapping the text stays on one line and its width grows with its length, which
        // the size test depends on.
        item->text->enableWordWrapping = false;
        text->AddComponent<FitToTextSize>();
        (void)rect;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (AdaptivePriceViewItem* item : view->Items()) texts.push_back(item->text->text());
        return texts;
    }
    static Price BillsAndExperience() { return Price{Currency(CurrencyId::Bills, 12500), Currency(CurrencyId::Experience, 20)}; }

    engine::Scene holder{"templates"};
    engine::SceneObject* templateRoot = nullptr;
    engine::Sprite billsIcon;
    test::CurrenciesConfigsStub configs;
    engine::RectTransform* content = nullptr;
    AdaptivePriceView* view = nullptr;
};

TEST_F(AdaptivePriceViewTest, ExperienceIsShownOnlyWhereTheConfigOrTheCallAsksForIt) {
    // The config hides experience at first, so of the two currencies only the bills appear, with
    // 12500 shortened to 12.5K.
    view->Fill(BillsAndExperience());
    EXPECT_EQ(Texts(), std::vector<std::string>{"12.5K"});
    EXPECT_EQ(view->Items()[0]->icon->sprite(), &billsIcon);

    // The icon moves into the text as a sprite tag, while experience stays hidden as before.
    view->FillNoIcon(BillsAndExperience());
    EXPECT_EQ(Texts(), std::vector<std::string>{"<sprite=0>12.5K"});

    // This call shows experience although the config still hides it.
    view->FillNoIconWithExperience(BillsAndExperience());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"<sprite=0>12.5K", "<sprite=3>20"}));

    configs.currencies.HideExperienceInViews = false;
    view->Fill(BillsAndExperience());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"12.5K", "20"}));
    EXPECT_EQ(view->Items()[1]->icon->sprite(), nullptr);  // no config entry, no icon
}

TEST_F(AdaptivePriceViewTest, ClearTakesEveryChildOfTheContentAlsoOnesTheTemplatePlacedThere) {
    // Placed in the content by hand, not by the view, so it is missing from Items() but must still
    // go when the view clears.
    Child(*content, "Decoration");
    view->Fill(std::vector<std::string>{"a", "b"});
    ASSERT_EQ(view->Items().size(), 2u);
    // Items() is checked at once, but the children are counted after a frame, by when removed
    // objects have left the hierarchy.
    Frame();
    EXPECT_EQ(content->sceneObject().ChildCount(), 2u);  // the decoration went with the first Clear

    view->Clear();
    EXPECT_TRUE(view->Items().empty());
    Frame();
    EXPECT_EQ(content->sceneObject().ChildCount(), 0u);
}

TEST_F(AdaptivePriceViewTest, ItemsFitTheirTextAndTakeTheTextColour) {
    view->Fill(std::vector<std::string>{"12", "123456"});
    const auto& items = view->Items();
    ASSERT_EQ(items.size(), 2u);
    // No frame is run between Fill() and these reads, so the labels have to be fitted by the time
    // Fill() returns.
    float shortWidth = items[0]->text->rectTransform()->sizeDelta().x;
    float longWidth = items[1]->text->rectTransform()->sizeDelta().x;
    EXPECT_GT(longWidth, shortWidth);
    EXPECT_LT(longWidth, 400.0f);
    // The item's own rectangle spans its icon and its refitted label.
    EXPECT_GE(engine::RectTransform::Of(items[1]->sceneObject())->sizeDelta().x, longWidth);

    view->SetTextColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    for (AdaptivePriceViewItem* item : items) EXPECT_TRUE(item->text->color().Equals(engine::Color(1.0f, 0.0f, 0.0f, 1.0f)));
}

}  // namespace
}  // namespace lawn
