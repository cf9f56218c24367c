/*
 * Checks a label that counts towards a target over a set time: the stored count changes as soon as
 * SetCount is called, while the label catches up frame by frame.
 */
#include "game/ui/results/Counter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "tests/game/ui/views/WidgetTestSupport.h"

namespace lawn {
namespace {

class CounterTest : public test::WidgetTest {
protected:
    CounterTest() {
        engine::RectTransform* rect = Root("Counter");
        counter = rect->sceneObject().AddComponent<Counter>();
        counter->label = rect->sceneObject().AddComponent<engine::Label>();
    }
    std::string Shown() const { return counter->label->text(); }

    Counter* counter = nullptr;
};

TEST_F(CounterTest, CountsThroughWholeNumbersInGameTimeToTheTarget) {
    counter->format = "#{0} ({0})";
    counter->SetCountQuiet(0);
    EXPECT_EQ(Shown(), "#0 (0)");
    counter->SetCount(10, 1.0f);
    EXPECT_EQ(counter->GetCount(), 10);
    std::vector<std::string> seen;
    // 60 frames of 0.02 s make 1.2 s, enough for the 1 s count to finish. A text is recorded when
    // it differs from the last one, so 0 to 10 leaves 11 entries.
    for (int i = 0; i < 60; ++i) {
        Frame(0.02);
        if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
    }
    EXPECT_EQ(seen.front(), "#0 (0)");
    EXPECT_EQ(seen.back(), "#10 (10)");
    EXPECT_EQ(seen.size(), 11u);  // every whole number on the way, no fractions

    PauseGameTime();
    counter->SetCount(20, 1.0f);
    // Game time stands still, so two more seconds leave the label on the old number.
    RunFor(2.0);
    EXPECT_EQ(Shown(), "#10 (10)");
}

TEST_F(CounterTest, ANewCountStartsFromTheStoredTargetNotFromTheLabel) {
    counter->SetCountQuiet(0);
    counter->SetCount(100, 1.0f);
    RunFor(0.3);
    counter->SetCount(200, 1.0f);
    Frame(0.001);
    // The first count was cut off at 0.3 s, yet the label jumps to its target of 100 and goes on
    // from there.
    EXPECT_EQ(Shown(), "100");
    RunFor(1.1);
    EXPECT_EQ(Shown(), "200");
}

}  // namespace
}  // namespace lawn
