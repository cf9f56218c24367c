/*
 * Places an arrow along a bar and writes the matching percentage. The three presets draw a random
 * value from their range and pass it to SetPercent.
 */
#include "game/ui/results/BetterThanBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/random/Random.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

namespace {

// The percentage shown: truncated, and 0 for a value that is no number.
int WholePercent(float value) {
    // For example 0.756 gives 75. The clamp keeps the value within int, since converting a float
    // beyond its range is undefined.
    float percent = value * 100.0f;
    if (!std::isfinite(percent)) return 0;
    return static_cast<int>(std::clamp(std::trunc(percent), -1.0e9f, 1.0e9f));
}

}  // namespace

void BetterThanBar::DescribeType(engine::TypeBuilder<BetterThanBar>& type) { type.Base<engine::Component>().Factory(); }

void BetterThanBar::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("bar", bar);
    visitor.Field("arrow", arrow);
    visitor.Field("text", text);
}

void BetterThanBar::SetPercent(float value) {
    if (bar && arrow) {
        float width = bar->rect().width;
        float along = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
        // Measured from the bar's middle: at width 200 a value of 0.75 gives 150 - 100 = 50. Only
        // the arrow is clamped, so 1.5 puts it at the end while the text says 150%.
        arrow->SetAnchoredPosition({along * width - width / 2.0f, arrow->anchoredPosition().y});
    }
    if (text) {
        // NaN compares false and takes the second colour.
        std::string colour = value > 0.4f ? "64DD17" : "FF6D00";
        text->SetText("BETTER THAN <color=#" + colour + "><b>" + std::to_string(WholePercent(value)) + "%</b></color>");
    }
}

void BetterThanBar::SetGood() { SetPercent(engine::Random::Range(0.75f, 0.99f)); }

void BetterThanBar::SetDecent() { SetPercent(engine::Random::Range(0.4f, 0.6f)); }

void BetterThanBar::SetBad() { SetPercent(engine::Random::Range(0.2f, 0.45f)); }

}  // namespace lawn
