#include "game/city/CameraAgent.h"

namespace lawn {

void CameraAgent::DescribeType(engine::TypeBuilder<CameraAgent>& type) { type.Base<engine::Component>().Factory(); }

}  // namespace lawn
