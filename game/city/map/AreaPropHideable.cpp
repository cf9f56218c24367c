/*
 * Switches a prop's whole scene object on or off with the area's state. It is inactive only in the
 * state that hideType names, and each call sets it afresh, so a prop hidden in one state returns
 * in the next.
 */
#include "game/city/map/AreaPropHideable.h"

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void AreaPropHideable::DescribeType(engine::TypeBuilder<AreaPropHideable>& type) {
    type.Base<AreaProp>().Factory();
}

void AreaPropHideable::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("hideType", hideType); }

void AreaPropHideable::SetLocked() { sceneObject().SetActive(hideType != HideType::HideWhenLocked); }

void AreaPropHideable::SetUnlocked() { sceneObject().SetActive(hideType != HideType::HideWhenUnlocked); }

void AreaPropHideable::SetBought() { sceneObject().SetActive(hideType != HideType::HideWhenBought); }

}  // namespace lawn
