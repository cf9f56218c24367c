#include "game/ui/views/ProgressBar.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void ProgressBar::DescribeType(engine::TypeBuilder<ProgressBar>& type) { type.Base<engine::Component>().Factory(); }

void ProgressBar::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("fill", fill); }

void ProgressBar::UpdateFillNow(float value) {
    normalizedValue = value;
    if (engine::Image* image = fill.Get()) image->SetFillAmount(value);
}

}  // namespace lawn
