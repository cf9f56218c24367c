#pragma once

namespace lawn {

void RegisterIdleTypes();

}  // namespace lawn
