/*
 * Adds a progress bar to the idle button and fills it from a level count; without a bar the call
 * does nothing.
 */
#include "game/progression/idle/IdleButtonProgress.h"

#include <string>

#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"
#include "game/ui/views/ProgressBar.h"

namespace lawn {

void IdleButtonProgress::DescribeType(engine::TypeBuilder<IdleButtonProgress>& type) {
    type.Base<IdleButton>().Factory();
}

void IdleButtonProgress::VisitFields(engine::FieldVisitor& visitor) {
    IdleButton::VisitFields(visitor);
    visitor.Field("progressBar", progressBar);
}

void IdleButtonProgress::SetProgress(int current, int max) {
    if (!progressBar) return;
    progressBar->SetText(std::to_string(current) + " / " + std::to_string(max));
    // The text keeps the raw numbers while the fill is clamped: 3 of 10 fills 0.3, and 12 of 10
    // reads "12 / 10" with a fill of 1.
    const float fill = max > 0 ? static_cast<float>(engine::Mathf::Clamp(current, 0, max)) / static_cast<float>(max) : 0.0f;
    progressBar->UpdateFillNow(fill);
}

}  // namespace lawn
