/*
 * Registers the mower's panel as a kind of fader and lists its bar, icon and label after the
 * fader's own fields.
 */
#include "game/city/mowers/LawnMowerView.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void LawnMowerView::DescribeType(engine::TypeBuilder<LawnMowerView>& type) {
    type.Base<CanvasGroupFader>().Factory();
}

void LawnMowerView::VisitFields(engine::FieldVisitor& visitor) {
    CanvasGroupFader::VisitFields(visitor);
    visitor.Field("ProgressBar", ProgressBar);
    visitor.Field("TierIcon", TierIcon);
    visitor.Field("IncomeText", IncomeText);
}

}  // namespace lawn
