/*
 * Puts together an idle button with its price view, level label and progress bar, then checks what
 * each call shows on them. The fixture links the widgets by hand, and the tests read the texts,
 * the fill value and the icon state back from those same widgets.
 */
#include "game/progression/idle/IdleButtonProgress.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/counters/CurrencyView.h"
#include "game/ui/views/ProgressBar.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

class IdleButtonTest : public test::WidgetTest {
protected:
    IdleButtonTest() {
        engine::RectTransform* root = Root("IdleButton", {200.0f, 80.0f});
        button = root->sceneObject().AddComponent<IdleButtonProgress>();

        engine::RectTransform* price = Child(*root, "Price");
        priceLabel = Child(*price, "Text")->sceneObject().AddComponent<engine::Label>();
        priceIcon = Child(*price, "Icon")->sceneObject().AddComponent<engine::Image>();
        auto* view = price->sceneObject().AddComponent<CurrencyView>();
        view->textField = priceLabel;
        view->icon = priceIcon;
        button->priceView = view;

        button->levelText = Child(*root, "Level")->sceneObject().AddComponent<engine::Label>();

        engine::RectTransform* bar = Child(*root, "Bar");
        fill = Child(*bar, "Fill")->sceneObject().AddComponent<engine::Image>();
        barLabel = Child(*bar, "Text")->sceneObject().AddComponent<engine::Label>();
        button->progressBar = bar->sceneObject().AddComponent<ProgressBar>();
        button->progressBar->fill = fill;
        button->progressBar->text = barLabel;
        button->progressBar->type = ProgressBar::Type::Filled;
    }

    // These point at components that belong to the scene objects, so the fixture does not delete
    // them.
    IdleButtonProgress* button = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Image* priceIcon = nullptr;
    engine::Image* fill = nullptr;
    engine::Label* barLabel = nullptr;
};

TEST_F(IdleButtonTest, SetProgressShowsTheCountAndAClampedFill) {
    // The text keeps the raw numbers while the fill is limited to 0 to 1: 12 of 10 would be 1.2
    // and becomes 1, and -2 of 10 becomes 0. A maximum of 0 gives an empty bar instead of a
    // division by zero.
    const struct {
        int current, max;
        const char* text;
        float fill;
    } cases[] = {{3, 10, "3 / 10", 0.3f}, {12, 10, "12 / 10", 1.0f}, {-2, 10, "-2 / 10", 0.0f}, {0, 0, "0 / 0", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        button->SetProgress(c.current, c.max);
        EXPECT_EQ(barLabel->text(), c.text);
        EXPECT_FLOAT_EQ(button->progressBar->NormalizedValue(), c.fill);
    }
}

TEST_F(IdleButtonTest, PriceLevelAndMaxStatesShowOnTheirWidgets) {
    button->UpdateLevel("LVL 4");
    EXPECT_EQ(button->levelText->text(), "LVL 4");

    // Thousands are shortened: 12500 / 1000 is shown as 12.5K.
    button->UpdatePrice(12500);
    EXPECT_EQ(priceLabel->text(), "12.5K");

    button->SetMax();
    EXPECT_EQ(priceLabel->text(), "MAX");
    EXPECT_FALSE(priceIcon->enabled());
    button->SetNormal();
    EXPECT_TRUE(priceIcon->enabled());
    // Must follow SetNormal. Straight after SetMax the icon would already be off and the check
    // would prove nothing.
    button->HideCurrencyIcon();
    EXPECT_FALSE(priceIcon->enabled());
}

}  // namespace
}  // namespace lawn
