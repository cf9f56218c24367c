#include "game/city/InputController.h"

namespace lawn {

void InputController::DescribeType(engine::TypeBuilder<InputController>& type) {
    type.Base<engine::Component>().Factory();
}

}  // namespace lawn
