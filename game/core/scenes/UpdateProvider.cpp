/*
 * Raises the update event once per engine Update, skipping the call without subscribers.
 */
#include "game/core/scenes/UpdateProvider.h"

namespace lawn {

void UpdateProvider::DescribeType(engine::TypeBuilder<UpdateProvider>& type) {
    type.Base<engine::Component>().Factory();
}

void UpdateProvider::Update() {
    if (onUpdate.HasSubscribers()) onUpdate.Invoke();
}

}  // namespace lawn
