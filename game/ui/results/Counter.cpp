#include "game/ui/results/Counter.h"

#include <cmath>
#include <memory>

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"

namespace lawn {

void Counter::DescribeType(engine::TypeBuilder<Counter>& type) { type.Base<engine::Component>().Factory(); }

void Counter::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("format", format);
    visitor.Required("label", label);
    visitor.Field("value", value);
}

void Counter::SetCountQuiet(int newValue) {
    value = newValue;
    Show(newValue);
}

void Counter::SetCount(int newValue, float duration) {
    int oldValue = value;
    value = newValue;
    engine::Tweens::Kill(this);
    // Shared because both lambdas outlive this call and must see the same running number.
    auto number = std::make_shared<double>(oldValue);
    engine::Tweens::To([number] { return *number; },
                       [this, number](double step) {
                           *number = step;
                           Show(step);
                       },
                       static_cast<double>(newValue), duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .SetId(this);
}

void Counter::Show(double number) {
    if (!label) return;
    // Whole numbers only: the count steps 0, 1, 2... rather than showing fractions.
    std::string digits = std::to_string(static_cast<long long>(std::floor(number)));
    std::string shown = format;
    // Searching resumes after the inserted digits, so repeated marks are filled too: "{0}/{0}"
    // with 12 becomes "12/12".
    for (std::size_t at = shown.find("{0}"); at != std::string::npos; at = shown.find("{0}", at + digits.size()))
        shown.replace(at, 3, digits);
    label->SetText(shown);
}

void Counter::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace lawn
