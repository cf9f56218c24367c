/*
 * Extends the standard button's visited fields with an icon; the base fields come first and the
 * click behaviour stays the base's.
 */
#include "game/ui/buttons/SettingsCasualButton.h"

#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"

namespace lawn {

void SettingsCasualButton::DescribeType(engine::TypeBuilder<SettingsCasualButton>& type) {
    type.Base<HyperCasualButton>().Factory();
}

void SettingsCasualButton::VisitFields(engine::FieldVisitor& visitor) {
    HyperCasualButton::VisitFields(visitor);
    visitor.Field("IconField", IconField);
}

}  // namespace lawn
