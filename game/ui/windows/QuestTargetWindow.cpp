/*
 * Registers the window on top of the common window base and adds the Next button as a required
 * field to the base's own.
 */
#include "game/ui/windows/QuestTargetWindow.h"

#include "engine/types/FieldVisitor.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void QuestTargetWindow::DescribeType(engine::TypeBuilder<QuestTargetWindow>& type) {
    type.Base<UIWindow>().Factory();
}

void QuestTargetWindow::VisitFields(engine::FieldVisitor& visitor) {
    UIWindow::VisitFields(visitor);
    visitor.Required("NextButton", NextButton);
}

}  // namespace lawn
