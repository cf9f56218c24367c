/*
 * Hands the hand-set layout values to a visitor by name, straight from the private fields, so
 * values read in replace them without a range check.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/types/FieldVisitor.h"

namespace engine {

void LayoutElement::VisitFields(FieldVisitor& visitor) {
    visitor.Field("ignoreLayout", ignoreLayout_);
    visitor.Field("minWidth", minWidth_);
    visitor.Field("minHeight", minHeight_);
    visitor.Field("preferredWidth", preferredWidth_);
    visitor.Field("preferredHeight", preferredHeight_);
    visitor.Field("flexibleWidth", flexibleWidth_);
    visitor.Field("flexibleHeight", flexibleHeight_);
    visitor.Field("layoutPriority", layoutPriority_);
}

}  // namespace engine
