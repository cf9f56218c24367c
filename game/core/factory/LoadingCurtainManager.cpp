/*
 * Registers the manager as a component the engine can create and binds its curtain as a required
 * field.
 */
#include "game/core/factory/LoadingCurtainManager.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void LoadingCurtainManager::DescribeType(engine::TypeBuilder<LoadingCurtainManager>& type) {
    type.Base<engine::Component>().Factory();
}

void LoadingCurtainManager::VisitFields(engine::FieldVisitor& visitor) { visitor.Required("loadingCurtain", loadingCurtain); }

}  // namespace lawn
