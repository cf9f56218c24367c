#pragma once

namespace lawn {

void RegisterPlayerUpgradesTypes();

}  // namespace lawn
