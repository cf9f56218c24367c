/*
 * Describes the adapter to the type system as a component with a factory.
 */
#include "game/progression/idle/IdleAdapter.h"

namespace lawn {

void IdleAdapter::DescribeType(engine::TypeBuilder<IdleAdapter>& type) { type.Base<engine::Component>().Factory(); }

}  // namespace lawn
