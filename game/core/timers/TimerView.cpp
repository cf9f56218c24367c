/*
 * Writes a time in seconds to a label as text.
 */
#include "game/core/timers/TimerView.h"

#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/core/utils/DateTimeExtensions.h"

namespace lawn {

void TimerView::DescribeType(engine::TypeBuilder<TimerView>& type) { type.Base<engine::Component>().Factory(); }

void TimerView::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("timeTextField", timeTextField); }

void TimerView::SetTime(float timeInSeconds) {
    // The Ref is resolved on each call, so without a label the update is skipped.
    if (engine::Label* label = timeTextField.Get()) label->SetText(DateTimeExtensions::SecondsToTimeString(timeInSeconds));
}

}  // namespace lawn
