/*
 * Switches a toggle at once or animated and compares handle position, fill scale, fill visibility
 * and label as one string. Animated switches change the label immediately, while handle and fill
 * move over the following frames. A switch may be interrupted by its opposite, so the tests also
 * cover what the interrupted one leaves behind.
 */
#include "game/ui/buttons/Toggle.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/buttons/ButtonTestSupport.h"

namespace lawn {
namespace {

class ToggleTest : public test::ButtonFixture {
protected:
    ToggleTest() {
        engine::RectTransform* rect = MakeButtonObject();
        fill = MakeRect(*rect, "Fill")->sceneObject().AddComponent<engine::Image>();
        // The handle starts at x -50, the off position, and State reports 50 when on. The uneven
        // height 7 reveals a switch that overwrites y along with x.
        handle = MakeRect(*rect, "Handle", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, 7}, {40, 40}});
        label = handle->sceneObject().AddComponent<engine::Label>();
        toggle = rect->sceneObject().AddComponent<Toggle>();
        toggle->fill = fill;
        toggle->handle = handle;
        toggle->handleText = label;
        rect->sceneObject().SetActive(true);
    }

    // Handle x, fill x scale, fill shown, label, in one line.
    std::string State() const {
        // The cast cuts the fraction of x, and three characters of the scale keep one decimal:
        // "1.000000" becomes "1.0".
        return std::to_string(static_cast<int>(handle->anchoredPosition().x)) + " " +
               std::to_string(fill->transform().localScale().x).substr(0, 3) + " " +
               (fill->sceneObject().activeSelf() ? "shown" : "hidden") + " " + label->text();
    }

    engine::Image* fill = nullptr;
    engine::RectTransform* handle = nullptr;
    engine::Label* label = nullptr;
    Toggle* toggle = nullptr;
};

TEST_F(ToggleTest, SwitchesAtOnceOrAnimatedAndKeepsTheHandleHeight) {
    toggle->ToggleOnNow();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(State(), "50 1.0 shown ON");
    toggle->ToggleOffNow();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(State(), "-50 0.0 hidden OFF");
    EXPECT_FLOAT_EQ(handle->anchoredPosition().y, 7.0f);

    toggle->ToggleOpposite();
    EXPECT_EQ(State(), "-50 0.0 shown ON");  // the fill shows as the switch starts
    Run(0.25);
    EXPECT_EQ(State(), "50 1.0 shown ON");
    toggle->ToggleOpposite();
    Run(0.1);
    // 0.1 s into switching off the fill is still shrinking, so it must stay visible; it is hidden
    // only once the switch has ended.
    EXPECT_TRUE(fill->sceneObject().activeSelf());
    Run(0.15);
    EXPECT_EQ(State(), "-50 0.0 hidden OFF");
}

TEST_F(ToggleTest, SwitchingBackStopsTheRunningSwitch) {
    struct Case {
        const char* name;
        void (*back)(Toggle&);
    };
    const Case cases[] = {
        {"animated", [](Toggle& t) { t.ToggleOn(); }},
        {"at once", [](Toggle& t) { t.ToggleOnNow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toggle->ToggleOnNow();
        // The off switch is interrupted after 0.05 s. Were it still alive, it would move the
        // handle back to -50 and hide the fill during the 0.3 s that follow, which is longer than
        // a whole switch.
        toggle->ToggleOff();
        Run(0.05);
        c.back(*toggle);
        Run(0.3);
        EXPECT_EQ(State(), "50 1.0 shown ON");
    }
}

TEST_F(ToggleTest, RunsInGameTimeAndNeverFlipsItselfOnAClick) {
    toggle->ToggleOffNow();
    engine.time().SetTimeScale(0.0f);
    toggle->ToggleOn();
    Run(0.3);
    // With time stopped the label and the fill's visibility change, but nothing moves. The switch
    // is held, not lost, and finishes once the time scale is back at 1.
    EXPECT_EQ(State(), "-50 0.0 shown ON");
    engine.time().SetTimeScale(1.0f);
    Run(0.3);
    EXPECT_EQ(State(), "50 1.0 shown ON");

    int clicks = 0;
    auto token = toggle->OnClickUp.Subscribe([&] { ++clicks; });
    device->Tap(0, kCenter);
    Frames(3);
    // The click reaches the subscriber but the toggle stays on, so flipping is left to whoever
    // listens.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toggle->IsOn());
}

}  // namespace
}  // namespace lawn
