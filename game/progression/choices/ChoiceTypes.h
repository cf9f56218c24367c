#pragma once

namespace lawn {

// The choices and the direction indicators that lead to choice givers.
void RegisterChoiceTypes();

}  // namespace lawn
