/*
 * Registers the mower panel's type on top of the fader's and binds its three widgets, all
 * required, after the fader's own fields.
 */
#include "game/city/mowers/LawnMowerView.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void LawnMowerView::DescribeType(engine::TypeBuilder<LawnMowerView>& type) {
    type.Base<CanvasGroupFader>().Factory();
}

void LawnMowerView::VisitFields(engine::FieldVisitor& visitor) {
    CanvasGroupFader::VisitFields(visitor);
    visitor.Required("ProgressBar", ProgressBar);
    visitor.Required("TierIcon", TierIcon);
    visitor.Required("IncomeText", IncomeText);
}

}  // namespace lawn
