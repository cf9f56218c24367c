/*
 * Tests how a progress bar turns a value from 0 to 1 into anchors, fill amount and scale for each
 * of its types, at once or animated. MakeBar builds a new bar for each call and points the
 * fixture's fields at its parts, so the checks read whatever bar was made last.
 */
#include "game/ui/views/ProgressBar.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

using Type = ProgressBar::Type;
using Direction = ProgressBar::Direction;
using engine::Vector2;

class ProgressBarTest : public test::WidgetTest {
protected:
    // Calling it twice in one test leaves the earlier bar in the scene but no longer reachable
    // through area, fillRect and image.
    ProgressBar* MakeBar(Type type, Direction direction, bool fixSmallValueScale = false) {
        area = Root("Bar", {200.0f, 20.0f});
        fillRect = Child(*area, "Fill");
        // Uneven anchors that match no edge of the area, so the tests can tell which of them a bar
        // type rewrites and which it leaves alone.
        fillRect->SetAnchorMin({0.2f, 0.1f});
        fillRect->SetAnchorMax({0.8f, 0.9f});
        image = fillRect->sceneObject().AddComponent<engine::Image>();
        image->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
        auto* bar = area->sceneObject().AddComponent<ProgressBar>();
        bar->type = type;
        bar->direction = direction;
        bar->fixSmallValueScale = fixSmallValueScale;
        bar->fill = image;
        return bar;
    }

    engine::RectTransform* area = nullptr;
    engine::RectTransform* fillRect = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(ProgressBarTest, EachKindShowsTheValueItsOwnWay) {
    // The expected state of the fill at value 0.5 for one type and direction.
    struct Case {
        Type type;
        Direction direction;
        Vector2 anchorMin, anchorMax;
        float fillAmount;
        int fillOrigin;
    };
    // The radial row keeps the anchors MakeBar has set, unlike the others: sliced bars replace the
    // horizontal anchors and filled bars all four.
    const Case cases[] = {
        // Sliced bars move the free anchor and keep the pinned one at the bar's edge.
        {Type::Sliced, Direction::LeftToRight, {0.0f, 0.1f}, {0.5f, 0.9f}, 1.0f, 0},
        {Type::Sliced, Direction::RightToLeft, {0.5f, 0.1f}, {1.0f, 0.9f}, 1.0f, 0},
        // Filled bars stretch over the area and only the fill amount moves.
        {Type::Filled, Direction::LeftToRight, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.5f, 0},
        {Type::Filled, Direction::RightToLeft, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.5f, 1},
        {Type::Filled360, Direction::LeftToRight, {0.2f, 0.1f}, {0.8f, 0.9f}, 0.5f, 0},
    };
    for (const Case& c : cases) {
        // Labels a failure with the type as tens and the direction as units.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.direction));
        ProgressBar* bar = MakeBar(c.type, c.direction);
        bar->UpdateFillNow(0.5f);
        EXPECT_FLOAT_EQ(bar->NormalizedValue(), 0.5f);
        EXPECT_EQ(fillRect->anchorMin(), c.anchorMin);
        EXPECT_EQ(fillRect->anchorMax(), c.anchorMax);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.fillAmount);
        EXPECT_EQ(image->fillOrigin, c.fillOrigin);
        EXPECT_EQ(image->type, c.type == Type::Sliced ? engine::Image::Type::Sliced
                               : c.type == Type::Filled ? engine::Image::Type::Filled
                                                        : engine::Image::Type::Simple);
    }
}

TEST_F(ProgressBarTest, RadialBarsRunClockwiseOnlyRightToLeft) {
    // The comma operator makes the bar and updates it before image is read, so image is the one
    // just made. The inner parentheses keep the macro from taking the comma as an argument
    // separator.
    EXPECT_TRUE((MakeBar(Type::Filled360, Direction::RightToLeft)->UpdateFillNow(0.3f), image->fillClockwise));
    EXPECT_FALSE((MakeBar(Type::Filled360, Direction::LeftToRight)->UpdateFillNow(0.3f), image->fillClockwise));
}

TEST_F(ProgressBarTest, SmallValuesFlattenASlicedBarInsteadOfNarrowingIt) {
    ProgressBar* bar = MakeBar(Type::Sliced, Direction::LeftToRight, true);
    bar->UpdateFillNow(0.035f);
    // Halfway between the 0.5 used for an empty bar and full height, while the width scale stays
    // at 1.
    EXPECT_FLOAT_EQ(fillRect->localScale().y, 0.75f);
    EXPECT_FLOAT_EQ(fillRect->localScale().x, 1.0f);
    bar->UpdateFillNow(0.0f);
    EXPECT_FLOAT_EQ(fillRect->localScale().y, 0.5f);
    bar->UpdateFillNow(0.5f);
    // A larger value brings the full height back, so flattening must be undone and not just left
    // out.
    EXPECT_FLOAT_EQ(fillRect->localScale().y, 1.0f);

    ProgressBar* filled = MakeBar(Type::Filled, Direction::LeftToRight, true);
    filled->UpdateFillNow(0.035f);
    // fillRect belongs to the new bar by now. The setting is on there as well, but has no effect
    // on a filled bar.
    EXPECT_FLOAT_EQ(fillRect->localScale().y, 1.0f);
}

// Follows two overlapping animations of one second each: the fill itself and a shorter pop in
// colour and scale that accompanies it.
TEST_F(ProgressBarTest, AnimatedFillRunsInUnscaledTimeAndASecondCallStartsWhereTheFirstGot) {
    ProgressBar* bar = MakeBar(Type::Filled, Direction::LeftToRight);
    bar->fillDuration = 1.0f;
    bar->highlightColor = engine::Color(1.0f, 0.0f, 1.0f, 1.0f);
    PauseGameTime();
    bar->UpdateFillAnimated(1.0f);
    RunFor(0.5);
    float reached = bar->NormalizedValue();
    // Wide bounds around the middle, so the test does not depend on the exact easing curve.
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 0.8f);
    EXPECT_FLOAT_EQ(image->fillAmount(), reached);

    RunFor(0.3);  // the pop is over: colour and scale are back
    EXPECT_TRUE(image->color().Equals(engine::Color(0.0f, 1.0f, 0.0f, 1.0f)));
    // The first fill is still running here, 0.8 seconds into its one second.
    float before = bar->NormalizedValue();
    bar->UpdateFillAnimated(0.0f);
    // One tiny frame, so the value has hardly moved from where the second call picked it up. A
    // restart from 0 or a jump to the first target of 1 would miss the 0.01 tolerance.
    Frame(0.001);
    EXPECT_NEAR(bar->NormalizedValue(), before, 0.01f);
    RunFor(0.1);
    EXPECT_GT(area->localScale().x, 1.0f);  // the pop starts again
    // Red is 0 in the bar's own colour and 1 in the highlight, so above 0.5 the image is nearer to
    // the highlight.
    EXPECT_GT(image->color().r, 0.5f);
    // With the 0.101 seconds already run this exceeds the fill duration, so both fill and pop have
    // ended.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(bar->NormalizedValue(), 0.0f);
    EXPECT_FLOAT_EQ(area->localScale().x, 1.0f);
}

TEST_F(ProgressBarTest, TextReadsAndWritesTheLabel) {
    ProgressBar* bar = MakeBar(Type::Sliced, Direction::LeftToRight);
    // With no label assigned reading gives an empty string and writing does nothing, so a bar can
    // do without one.
    EXPECT_EQ(bar->Text(), "");
    bar->SetText("ignored without a label");
    bar->text = Child(*area, "Label")->sceneObject().AddComponent<engine::Label>();
    bar->SetText("3/5");
    EXPECT_EQ(bar->text->text(), "3/5");
    EXPECT_EQ(bar->Text(), "3/5");
}

}  // namespace
}  // namespace lawn
