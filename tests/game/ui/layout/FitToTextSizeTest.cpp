/*
 * Checks the component that sizes a rectangle to its label's text plus the margins. Make() builds
 * a label of 500 x 300 with the fitter on it, and the tests compare the fitted size with the text
 * bounds they measure themselves, either after a direct UpdateSize() or after frames with
 * autoUpdate on.
 */
#include "game/ui/layout/FitToTextSize.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

using Orientation = FitToTextSize::OrientationType;
using engine::Vector2;

class FitToTextSizeTest : public test::WidgetTest {
protected:
    FitToTextSize* Make(Orientation orientation, const std::string& text) {
        rect = Root("Label", {500.0f, 300.0f});
        label = rect->sceneObject().AddComponent<engine::Label>();
        label->enableWordWrapping = false;
        // Four different values, so a mixed-up side shows: the width gains 1 + 3 = 4 and the
        // height 2 + 4 = 6.
        label->margin = engine::Vector4(1.0f, 2.0f, 3.0f, 4.0f);
        label->SetText(text);
        auto* fit = rect->sceneObject().AddComponent<FitToTextSize>();
        fit->orientation = orientation;
        return fit;
    }
    Vector2 TextSize() const {
        // The bounds come from the generated text mesh, which has to be brought up to date before
        // they are read.
        label->ForceMeshUpdate();
        engine::Vector3 size = label->textBounds().Size();
        return {size.x, size.y};
    }

    engine::RectTransform* rect = nullptr;
    engine::Label* label = nullptr;
};

TEST_F(FitToTextSizeTest, EachOrientationTakesTheTextSizeWithTheMarginsOnItsOwnAxes) {
    for (Orientation orientation : {Orientation::Both, Orientation::Horizontal, Orientation::Vertical}) {
        SCOPED_TRACE(static_cast<int>(orientation));
        FitToTextSize* fit = Make(orientation, "Hello");
        Vector2 text = TextSize();
        ASSERT_GT(text.x, 0.0f);
        fit->UpdateSize();
        // An axis outside the orientation keeps its starting size: Vertical leaves the width at
        // 500, Horizontal the height at 300.
        Vector2 expected(orientation == Orientation::Vertical ? 500.0f : text.x + 4.0f,
                         orientation == Orientation::Horizontal ? 300.0f : text.y + 6.0f);
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, expected.x);
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, expected.y);
    }
}

TEST_F(FitToTextSizeTest, AnEmptyLabelKeepsItsSize) {
    Make(Orientation::Both, "")->UpdateSize();
    EXPECT_EQ(rect->sizeDelta(), Vector2(500.0f, 300.0f));
}

TEST_F(FitToTextSizeTest, AutoUpdateRefitsWhenTheTextChanges) {
    FitToTextSize* fit = Make(Orientation::Horizontal, "Hi");
    // UpdateSize() is never called here; the frames alone have to fit "Hi" first and the longer
    // text after it.
    fit->autoUpdate = true;
    Frame();
    float shortWidth = rect->sizeDelta().x;
    label->SetText("Hello there");
    Frame();
    EXPECT_GT(rect->sizeDelta().x, shortWidth);
}

}  // namespace
}  // namespace lawn
